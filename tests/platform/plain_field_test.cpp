// A single-line field edits as a plain Qt field does: the same keys on the field and on a
// plain QLineEdit that holds the same rule (its mask, or one line) and, for these texts of
// Latin letters, the same maximum length leave, step by step, the same text, cursor and
// selection. Undo and Redo are not compared: Qt's own history gives back, after some Redo,
// states the field never held (undo_history_test.cpp works them out by hand).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/edit_field.h"
#include "platform/line_validator.h"
#include "platform/mask_validator.h"
#include "single_line_field.h"
#include "support/key_steps.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRight;
using testsupport::kSelectAll;
using testsupport::kSelectLeft;
using testsupport::kSelectRight;
using testsupport::Pasted;
using testsupport::Step;
using testsupport::Typed;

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
     {Typed("Rossi"), kHome, kSelectRight, Typed("R"), Typed("X")}},
    {"TypedPastTheLimit", "", 5, {Typed("Rossi Mario")}},
    {"PasteCutAtTheEnd",
     "",
     30,
     {Typed("Rossi"), kEnd, Pasted(" Mario Giuseppe Antonio Francesco"), Typed("x")}},
    {"PasteCutInTheMiddle",
     "",
     30,
     {Typed("Rossi Pavia"), kHome, kRight, kRight, kRight, kRight, kRight, kRight,
      Pasted("Maria Teresa via Roma 12 Milano"), Typed("x")}},
    {"PasteCutOverASelectionMadeLeftwards",
     "",
     30,
     {Typed("Rossi Mario"), kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft,
      Pasted("Marco Aurelio Antonio Bianchi Verdi"), Typed("x")}},
    {"PasteCutThenTyped", "", 12, {Typed("ab"), Pasted("cdefghijklmnop"), kHome, Typed("z")}},
};

// A plain QLineEdit below the field, with the same rule and maximum length.
QLineEdit* PlainBelow(QLineEdit* field, const char* mask, int limit) {
    auto* plain = new QLineEdit(field->parentWidget());
    plain->setGeometry(10, 40, 300, 22);
    if (*mask) {
        plain->setValidator(new platform::MaskValidator(mask, plain));
    } else {
        plain->setValidator(new platform::LineValidator(plain));
    }
    if (limit > 0) {
        plain->setMaxLength(limit);
    }
    plain->show();
    return plain;
}

class PlainFieldTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainFieldTest, SameKeysLeaveTheSameTextCursorAndSelection) {
    const PlainCase& row = GetParam();
    std::unique_ptr<TestWindow> window;
    QLineEdit* field = OpenField(window, row.mask, row.limit);
    ASSERT_NE(field, nullptr);
    QLineEdit* plain = PlainBelow(field, row.mask, row.limit);

    EXPECT_EQ(Walk(field, row.steps), Walk(plain, row.steps));
}

// An input method's commit whose replacement begins before the text ("y", the cursor after
// it, " " ESC "b" replacing 2 characters from 2 before the cursor): the field keeps, within
// the text, what a plain field keeps, and Qt has nothing to warn of.
TEST(InputMethodTest, ReplacementFromBeforeTheTextStaysWithinIt) {
    std::unique_ptr<TestWindow> window;
    QLineEdit* field = OpenField(window, "", 30);
    ASSERT_NE(field, nullptr);
    QLineEdit* plain = PlainBelow(field, "", 30);

    const testsupport::CapturedMessages warnings;
    for (QLineEdit* line : {field, plain}) {
        line->setFocus();
        QTest::keyClicks(line, "y");
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral(" \x1b"
                                              "b"),
                               -2, 2);
        QApplication::sendEvent(line, &commit);
    }

    EXPECT_EQ(SeenIn(field), (Seen{" by", 2, -1, ""}));
    EXPECT_EQ(SeenIn(field), SeenIn(plain));
    EXPECT_EQ(warnings.Texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, PlainFieldTest, testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platformtest
