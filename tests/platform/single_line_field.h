#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/key_steps.h"
#include "test_window.h"

class QLineEdit;

namespace platformtest {

// What the user sees of a single-line field after a step.
struct Seen {
    std::string text;
    int cursor;
    int selection_start;  // -1 without a selection
    std::string selected;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os);

Seen SeenIn(const QLineEdit* line);

// Opens a window holding the single-line field "Campo" of the mask and limit given; gives the
// field's line.
QLineEdit* OpenField(std::unique_ptr<TestWindow>& window, const char* mask, int limit);

// Does the steps in the line with the keyboard focus; gives what the user sees after each.
std::vector<Seen> Walk(QLineEdit* line, const std::vector<testsupport::Step>& steps);

}  // namespace platformtest
