// Undo and Redo in a single-line field, worked out by hand: each gives back exactly the text,
// cursor and selection the field held before or after the step, whatever Qt's own history
// would give; and the right-click menu offers Undo and Redo only when there is a step to take.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/edit_field.h"
#include "single_line_field.h"
#include "support/key_steps.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRedo;
using testsupport::kRight;
using testsupport::kSelectRight;
using testsupport::kSelectWordLeft;
using testsupport::kShiftRedo;
using testsupport::kUndo;
using testsupport::kWordLeft;
using testsupport::Pasted;
using testsupport::Step;
using testsupport::Typed;

// Nothing selected, the cursor at `cursor`.
Seen Shows(const char* text, int cursor) {
    return {text, cursor, -1, ""};
}
// `selected` selected from `start`, the cursor at `cursor` (the start or the end).
Seen ShowsSelected(const char* text, int cursor, int start, const char* selected) {
    return {text, cursor, start, selected};
}

struct StepsCase {
    const char* name;
    const char* mask;
    int limit;
    std::vector<Step> steps;
    std::vector<Seen> seen;  // after each step
};

void PrintTo(const StepsCase& row, std::ostream* os) {
    *os << row.name;
}

const char kCut30[] = "Rossi Mario Giuseppe Antonio F";
const char kMiddle30[] = "Rossi Maria Teresa via RoPavia";

const StepsCase kStepsCases[] = {
    // The "R" typed over itself changes no letter, but is typing over a selection: the step
    // with the "X" after it gives the selection back.
    {"LetterTypedOverItself",
     "",
     30,
     {Typed("Rossi"), kHome, kSelectRight, Typed("R"), Typed("X"), kUndo, kUndo, kRedo, kRedo},
     {Shows("Rossi", 5), Shows("Rossi", 0), ShowsSelected("Rossi", 1, 0, "R"), Shows("Rossi", 1),
      Shows("RXossi", 2), ShowsSelected("Rossi", 1, 0, "R"), Shows("", 0), Shows("Rossi", 5),
      Shows("RXossi", 2)}},
    // The point typed over the comma leaves the text as it was: no step of its own.
    {"PointTypedOverTheComma",
     "999.99",
     0,
     {Typed("3,3"), kHome, kRight, kSelectRight, Typed("."), Typed("4"), kUndo, kUndo, kRedo,
      kRedo},
     {Shows("3,3", 3), Shows("3,3", 0), Shows("3,3", 1), ShowsSelected("3,3", 2, 1, ","),
      Shows("3,3", 2), Shows("3,43", 3), Shows("3,3", 2), Shows("", 0), Shows("3,3", 3),
      Shows("3,43", 3)}},
    {"TypedPastTheLimit",
     "",
     5,
     {Typed("Rossi Mario"), kUndo, kRedo},
     {Shows("Rossi", 5), Shows("", 0), Shows("Rossi", 5)}},
    {"PasteCutAtTheEnd",
     "",
     30,
     {Typed("Rossi"), kEnd, Pasted(" Mario Giuseppe Antonio Francesco"), kUndo, kRedo, kUndo,
      kShiftRedo, Typed("x"), kUndo, kUndo, kRedo, kRedo},
     {Shows("Rossi", 5), Shows("Rossi", 5), Shows(kCut30, 30), Shows("Rossi", 5), Shows(kCut30, 30),
      Shows("Rossi", 5), Shows(kCut30, 30), Shows(kCut30, 30), Shows("Rossi", 5), Shows("", 0),
      Shows("Rossi", 5), Shows(kCut30, 30)}},
    {"PasteCutInTheMiddle",
     "",
     30,
     {Typed("Rossi Pavia"), kWordLeft, Pasted("Maria Teresa via Roma 12 Milano"), Typed("x"), kUndo,
      kRedo, kUndo, kUndo},
     {Shows("Rossi Pavia", 11), Shows("Rossi Pavia", 6), Shows(kMiddle30, 25), Shows(kMiddle30, 25),
      Shows("Rossi Pavia", 6), Shows(kMiddle30, 25), Shows("Rossi Pavia", 6), Shows("", 0)}},
    {"PasteCutOverASelectionMadeLeftwards",
     "",
     30,
     {Typed("Rossi Mario"), kSelectWordLeft, Pasted("Marco Aurelio Antonio Bianchi Verdi"), kUndo,
      Typed("x"), kUndo, kRedo},
     {Shows("Rossi Mario", 11), ShowsSelected("Rossi Mario", 6, 6, "Mario"),
      Shows("Rossi Marco Aurelio Antonio Bi", 30), ShowsSelected("Rossi Mario", 6, 6, "Mario"),
      Shows("Rossi x", 7), ShowsSelected("Rossi Mario", 6, 6, "Mario"), Shows("Rossi x", 7)}},
    {"PasteCutThenTypedThenUndone",
     "",
     12,
     {Typed("ab"), Pasted("cdefghijklmnop"), kHome, Typed("z"), kUndo, kUndo, kUndo, kRedo, kRedo},
     {Shows("ab", 2), Shows("abcdefghijkl", 12), Shows("abcdefghijkl", 0), Shows("abcdefghijkl", 0),
      Shows("ab", 2), Shows("", 0), Shows("", 0), Shows("ab", 2), Shows("abcdefghijkl", 12)}},
};

class UndoStepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(UndoStepsTest, EachStepShowsWhatWasWorkedOutByHand) {
    const StepsCase& row = GetParam();
    ASSERT_EQ(row.steps.size(), row.seen.size());
    std::unique_ptr<TestWindow> window;
    QLineEdit* line = OpenField(window, row.mask, row.limit);
    ASSERT_NE(line, nullptr);

    EXPECT_EQ(Walk(line, row.steps), row.seen);
}

INSTANTIATE_TEST_SUITE_P(Table, UndoStepsTest, testing::ValuesIn(kStepsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the right-click menu offers Undo and Redo after the steps.
struct OfferedCase {
    const char* name;
    std::vector<Step> steps;
    bool undo;
    bool redo;
};

void PrintTo(const OfferedCase& row, std::ostream* os) {
    *os << row.name;
}

const OfferedCase kOfferedCases[] = {
    {"NothingDone", {}, false, false},
    {"Typed", {Typed("ab")}, true, false},
    {"TypedThenUndone", {Typed("ab"), kUndo}, false, true},
    {"TypedUndoneRedone", {Typed("ab"), kUndo, kRedo}, true, false},
    {"TwoStepsOneUndone", {Typed("ab"), kHome, Typed("c"), kUndo}, true, true},
    {"MovedOnly", {kHome, kEnd}, false, false},
};

class OfferedItemsTest : public testing::TestWithParam<OfferedCase> {};

TEST_P(OfferedItemsTest, UndoAndRedoAreEnabledOnlyWithAStepToTake) {
    const OfferedCase& row = GetParam();
    std::unique_ptr<TestWindow> window;
    QLineEdit* line = OpenField(window, "", 30);
    ASSERT_NE(line, nullptr);
    (void)Walk(line, row.steps);

    QMenu* menu = testsupport::RightClick(line);
    ASSERT_NE(menu, nullptr) << "no menu after a right-click";
    QAction* undo = testsupport::ItemShowing(*menu, "Ann&ulla");
    QAction* redo = testsupport::ItemShowing(*menu, "&Rifai");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->isEnabled(), row.undo);
    EXPECT_EQ(redo->isEnabled(), row.redo);
    QTest::keyClick(menu, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferedItemsTest, testing::ValuesIn(kOfferedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platformtest
