#pragma once

namespace platform {

class MenuItem;

// Follows the keyboard focus from now on, so that the editing commands know their field while
// the menu bar has the keyboard. Called once there are menus.
void FollowFocusForEditing();

// Whether the platform enables an item whose automatic enabling is on: the editing commands
// follow the focused text field (while the menu bar has the keyboard, the field that had the
// focus before it), every other item is enabled.
bool StandardCommandEnabled(const MenuItem& item);

// Carries out the platform's own command of an item no handler took: quit, or an editing
// command on the text field the editing items follow.
void RunStandardCommand(const MenuItem& item);

}  // namespace platform
