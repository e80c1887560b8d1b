// A single-line field edits as a plain Qt field does: the same keys on the field and on a
// plain QLineEdit that holds the same rule (its mask, or one line) and, for these texts of
// Latin letters, the same maximum length leave, step by step, the same text, cursor and
// selection. Undo is compared where the plain field keeps its history; it forgets it when its
// validator rewrites a text, which the field does not (paste_undo_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QLineEdit>

#include "platform/edit_field.h"
#include "platform/line_validator.h"
#include "platform/mask_validator.h"
#include "support/key_steps.h"
#include "test_window.h"

namespace platformtest {
namespace {

using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRedo;
using testsupport::kRight;
using testsupport::kSelectAll;
using testsupport::kSelectLeft;
using testsupport::kSelectRight;
using testsupport::kShiftRedo;
using testsupport::kUndo;
using testsupport::Pasted;
using testsupport::Step;
using testsupport::Typed;

// What the user sees of a field after a step.
struct Seen {
    std::string text;
    int cursor;
    int selection_start;  // -1 without a selection
    std::string selected;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os) {
    *os << '"' << seen.text << "\" cursor " << seen.cursor << ", selected \"" << seen.selected
        << "\" from " << seen.selection_start;
}

Seen SeenIn(const QLineEdit* line) {
    return {line->text().toStdString(), line->cursorPosition(), line->selectionStart(),
            line->selectedText().toStdString()};
}

struct PlainCase {
    const char* name;
    const char* mask;
    int limit;
    std::vector<Step> steps;
};

void PrintTo(const PlainCase& row, std::ostream* os) {
    *os << row.name;
}

const PlainCase kPlainCases[] = {
    {"PointTypedOverTheComma",
     "999.99",
     0,
     {kSelectAll, Typed("3,3"), kHome, kRight, kSelectRight, Typed("."), Typed("4")}},
    {"PointTypedAfterDigits", "999.99", 0, {Typed("12"), Typed("."), Typed("5"), Typed(".")}},
    {"PointPastedOverTheComma",
     "999.99",
     0,
     {Typed("3,3"), kHome, kRight, kSelectRight, Pasted("."), Typed("4")}},
    {"LineBreakPastedOverTheBlank",
     "",
     30,
     {Typed("Rossi Mario"), kHome, kRight, kRight, kRight, kRight, kRight, kSelectRight,
      Pasted("\n"), Typed("X")}},
    {"ControlCharacterPastedAtTheEnd", "", 30, {Typed("Rossi"), kEnd, Pasted("\a"), Typed("X")}},
    {"ControlCharacterPastedOverALetter",
     "",
     30,
     {Typed("Rossi"), kHome, kSelectRight, Pasted("\a"), Typed("X")}},
    {"CleanedPasteAtTheEnd", "", 30, {Typed("Rossi"), kEnd, Pasted("\aVerdi"), Typed("X")}},
    {"LetterTypedOverItself",
     "",
     30,
     {Typed("Rossi"), kHome, kSelectRight, Typed("R"), Typed("X"), kUndo, kUndo, kRedo}},
    {"TypedPastTheLimit", "", 5, {Typed("Rossi Mario"), kUndo, kRedo}},
    {"PasteCutAtTheEnd",
     "",
     30,
     {Typed("Rossi"), kEnd, Pasted(" Mario Giuseppe Antonio Francesco"), kUndo, kRedo, kUndo,
      kShiftRedo, Typed("x"), kUndo, kUndo, kRedo, kRedo}},
    {"PasteCutInTheMiddle",
     "",
     30,
     {Typed("Rossi Pavia"), kHome, kRight, kRight, kRight, kRight, kRight, kRight,
      Pasted("Maria Teresa via Roma 12 Milano"), Typed("x"), kUndo, kRedo, kUndo, kUndo}},
    {"PasteCutOverASelectionMadeLeftwards",
     "",
     30,
     {Typed("Rossi Mario"), kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft,
      Pasted("Marco Aurelio Antonio Bianchi Verdi"), kUndo, Typed("x"), kUndo, kRedo}},
    {"PasteCutThenTypedThenUndone",
     "",
     12,
     {Typed("ab"), Pasted("cdefghijklmnop"), kHome, Typed("z"), kUndo, kUndo, kUndo, kRedo}},
};

// Does the steps in the line with the keyboard focus; gives what the user sees after each.
std::vector<Seen> Walk(QLineEdit* line, const std::vector<Step>& steps) {
    line->setFocus();
    std::vector<Seen> seen;
    for (const Step& step : steps) {
        testsupport::Perform(line, {step});
        seen.push_back(SeenIn(line));
    }
    return seen;
}

class PlainFieldTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainFieldTest, SameKeysLeaveTheSameTextCursorAndSelection) {
    const PlainCase& row = GetParam();
    auto window = MakeWindow([&row](TestWindow& w) {
        w.Add<platform::EditField>(
            "Campo", At(10, 10, 300, 22) +
                         platform::PropertyList{{"Mask", row.mask}, {"LimitText", row.limit}});
    });
    auto* field = qobject_cast<QLineEdit*>(window->Get<platform::EditField>("Campo").Widget());
    ASSERT_NE(field, nullptr);

    auto* plain = new QLineEdit(field->parentWidget());
    plain->setGeometry(10, 40, 300, 22);
    if (*row.mask) {
        plain->setValidator(new platform::MaskValidator(row.mask, plain));
    } else {
        plain->setValidator(new platform::LineValidator(plain));
    }
    if (row.limit > 0) {
        plain->setMaxLength(row.limit);
    }
    plain->show();

    EXPECT_EQ(Walk(field, row.steps), Walk(plain, row.steps));
}

INSTANTIATE_TEST_SUITE_P(Table, PlainFieldTest, testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platformtest
