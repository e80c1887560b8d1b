#pragma once

namespace platform {
class Window;
}

namespace calc {

// Prints the result field's text through the printer dialog, in blocks 468 points wide and at
// most 720 high, one block a page from the page's top-left corner. Nothing happens when the
// user cancels the dialog.
void PrintReport(const platform::Window& form);

}  // namespace calc
