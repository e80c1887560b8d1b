// Keys on the main window's fields that must do what they do in a plain Qt field: coming back
// by Tab after the menu bar had the keyboard, an edit that the field's rule turns into the text
// it already holds, and Undo and Redo after a paste that the field cut or cleaned.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "support/key_steps.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRight;
using testsupport::kSelectAll;
using testsupport::kSelectRight;
using testsupport::kUndo;
using testsupport::Pasted;
using testsupport::Perform;
using testsupport::Step;
using testsupport::Typed;

class FieldEditingTest : public MainWindowTest {
  protected:
    // Clicks into the field, showing its page, and does the steps there.
    void Edit(platform::EditField& field, const std::vector<Step>& steps) {
        FocusOn(field);
        Perform(field.Widget(), steps);
    }
};

// "HP / cc" of the first car: "12" selected, Alt, a click into "Anno Prima Immatricolazione",
// Shift+Tab back: the field is selected whole again, so "99" replaces "1234".
TEST_F(FieldEditingTest, BackByTabAfterTheMenuBarTheFieldIsSelectedWhole) {
    platform::EditField& power = Field("HPAV", 0);
    Edit(power, {kSelectAll, Typed("1234"), kHome, kSelectRight, kSelectRight});
    ASSERT_EQ(qobject_cast<QLineEdit*>(power.Widget())->selectedText(), "12");

    testsupport::PressAlt(power.Widget());
    ASSERT_EQ(QApplication::focusWidget(), Main().Widget()->menuBar());
    testsupport::Click(Field("ImmatrAV", 0).Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), power.Widget());
    QTest::keyClicks(QApplication::focusWidget(), "99");

    EXPECT_EQ(power.Text(), "99");
    EXPECT_EQ(Field("ImmatrAV", 0).Text(), "");
}

// Keys whose edit the field's rule turns into the text it already holds: the cursor stands
// where the edit left it, and the next key goes in there.
struct SameTextCase {
    const char* name;
    const char* field;
    int index;
    std::vector<Step> steps;
    const char* expected;
};

const SameTextCase kSameTextCases[] = {
    // The point typed over the selected comma is the comma again; "4" follows it.
    {"PointOverTheComma",
     "PercAV",
     0,
     {kSelectAll, Typed("3,3"), kHome, kRight, kSelectRight, Typed(".4")},
     "3,43"},
    // The pasted line break is the blank again; "X" follows it.
    {"LineBreakOverTheBlank",
     "Contrib",
     platform::Control::kNoIndex,
     {kSelectAll, Typed("Rossi Mario"), kHome, kRight, kRight, kRight, kRight, kRight, kSelectRight,
      Pasted("\n"), Typed("X")},
     "Rossi XMario"},
};

TEST_F(FieldEditingTest, AnEditGivingTheSameTextMovesTheCursorOn) {
    for (const SameTextCase& c : kSameTextCases) {
        SCOPED_TRACE(c.name);
        platform::EditField& field =
            c.index == platform::Control::kNoIndex ? Field(c.field) : Field(c.field, c.index);
        Edit(field, c.steps);
        EXPECT_EQ(field.Text(), c.expected);
    }
}

// "Rossi", End, then a paste that the taxpayer's field cuts to its 30 characters or cleans of
// a control character: Ctrl+Z takes the whole paste back, Ctrl+Y and Ctrl+Shift+Z put it again.
struct PasteUndoCase {
    const char* name;
    const char* pasted;
    const char* kept;
};

const PasteUndoCase kPasteUndoCases[] = {
    {"CutToTheLimit", " Mario Giuseppe Antonio Francesco", "Rossi Mario Giuseppe Antonio F"},
    {"CleanedOfAControlCharacter", "\aVerdi", "RossiVerdi"},
};

TEST_F(FieldEditingTest, UndoTakesBackAPasteTheFieldCutOrCleaned) {
    platform::EditField& name = Field("Contrib");
    for (const PasteUndoCase& c : kPasteUndoCases) {
        SCOPED_TRACE(c.name);
        Edit(name, {kSelectAll, Typed("Rossi"), kEnd, Pasted(c.pasted)});
        EXPECT_EQ(name.Text(), c.kept);
        EXPECT_EQ(testsupport::UndoRedoTexts(qobject_cast<QLineEdit*>(name.Widget())),
                  (std::vector<std::string>{"Rossi", c.kept, "Rossi", c.kept}));
        // Further back, the typing is taken back like any other.
        Perform(name.Widget(), {kUndo, kUndo});
        EXPECT_EQ(name.Text(), "");
    }
}

}  // namespace
