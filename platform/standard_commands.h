#pragma once

namespace platform {

class MenuItem;

// Whether the platform enables an item whose automatic enabling is on: the editing commands
// follow the focused text field, every other item is enabled.
bool StandardCommandEnabled(const MenuItem& item);

// Carries out the platform's own command of an item no handler took: quit, or an editing
// command on the focused text field.
void RunStandardCommand(const MenuItem& item);

}  // namespace platform
