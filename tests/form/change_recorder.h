#pragma once

#include <memory>
#include <string>
#include <vector>

#include "form/row_state.h"

class Window1;

// Records, in the order they happen, the changes of the row's fields other than its type or
// location pop-up: a field's text, a box's tick, a pop-up's selection. Each change is noted
// as "Array(row)".
class ChangeRecorder {
  public:
    ChangeRecorder(Window1& window, const RowGroup& group, int row);

    const std::vector<std::string>& Changes() const { return *changes_; }

  private:
    // Shared with the handlers, which live as long as the window.
    std::shared_ptr<std::vector<std::string>> changes_ =
        std::make_shared<std::vector<std::string>>();
};
