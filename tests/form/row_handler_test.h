#pragma once

#include <string>

#include "form/row_state.h"
#include "support/main_window_fixture.h"

// The main window, driven row by row as a user fills the asset rows.
class RowHandlerTest : public MainWindowTest {
  protected:
    // Selects what the field holds and types over it, as a user replaces a share or months
    // value (emptying such a field first would make it clamp to zero).
    void Overtype(platform::EditField& field, const std::string& text);

    // Shows the group's page, then gives every field of the row a value as the user would:
    // a number typed in each data field (a different one per column), every enabled box
    // ticked, the last class picked in a list of classes, the share 50,00 and 6 months. The
    // type or location pop-up is left as it is.
    void FillRow(const RowGroup& group, int row);

    // The row's data field or box, whatever its kind.
    platform::Control& Element(const char* array, int row) {
        return Main().Get<platform::Control>(array, row);
    }
};
