// Undo and Redo in the main window's fields, by the keys and by the right-click menu's items:
// each step gives back exactly the text the field held before or after it, the selection with
// it, and the next key goes in where the cursor then stands.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/key_steps.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using testsupport::kBackspace;
using testsupport::kCut;
using testsupport::kDelete;
using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRedo;
using testsupport::kSelectAll;
using testsupport::kSelectLeft;
using testsupport::kShiftRedo;
using testsupport::kUndo;
using testsupport::Pasted;
using testsupport::Step;
using testsupport::Typed;

// A thing the user does in the field, and the text it leaves there.
struct Done {
    Step step;
    const char* text;
};

struct HistoryCase {
    const char* name;
    const char* field;
    int index;
    std::vector<Done> done;
};

void PrintTo(const HistoryCase& row, std::ostream* os) {
    *os << row.name;
}

constexpr int kSingle = platform::Control::kNoIndex;

const HistoryCase kHistoryCases[] = {
    // "HP / cc": "5" typed over the "2" selected leftwards, undone and redone; "7" follows it.
    {"TypedOverALeftwardSelectionRedoneThenTyped",
     "HPAV",
     0,
     {{Typed("12"), "12"},
      {kSelectLeft, "12"},
      {Typed("5"), "15"},
      {kUndo, "12"},
      {kRedo, "15"},
      {Typed("7"), "157"},
      {kUndo, "15"},
      {kUndo, "12"},
      {kUndo, ""},
      {kUndo, ""}}},
    // Undo gives "34" back selected leftwards, so Shift+Left takes in the "2" too; Redo of the
    // typing gives "1234" back with nothing selected, so BackSpace takes only the "4".
    {"UndoAndRedoGiveBackTheSelection",
     "HPAV",
     0,
     {{Typed("1234"), "1234"},
      {kSelectLeft, "1234"},
      {kSelectLeft, "1234"},
      {Typed("5"), "125"},
      {kUndo, "1234"},
      {kSelectLeft, "1234"},
      {Typed("9"), "19"},
      {kUndo, "1234"},
      {kUndo, ""},
      {kShiftRedo, "1234"},
      {kBackspace, "123"}}},
    // "% sost. spese" at "100,00": the point typed for the comma is a step of its own, and so
    // is the "5" after it.
    {"PointTypedForTheCommaRedoneThenTyped",
     "PercAV",
     0,
     {{kSelectAll, "100,00"},
      {Typed("12.5"), "12,5"},
      {kUndo, "12,"},
      {kUndo, "12"},
      {kRedo, "12,"},
      {Typed("5"), "12,5"},
      {kUndo, "12,"},
      {kUndo, "12"},
      {kUndo, "100,00"},
      {Typed("7"), "7"}}},
    // "Contribuente": a paste is a step of its own.
    {"PasteUndoneAndRedoneThenTyped",
     "Contrib",
     kSingle,
     {{Typed("Rossi"), "Rossi"},
      {kEnd, "Rossi"},
      {Pasted(" Mario "), "Rossi Mario "},
      {Typed("x"), "Rossi Mario x"},
      {kUndo, "Rossi Mario "},
      {kUndo, "Rossi"},
      {kShiftRedo, "Rossi Mario "},
      {Typed("y"), "Rossi Mario y"},
      {kUndo, "Rossi Mario "},
      {kUndo, "Rossi"},
      {kUndo, ""},
      {kRedo, "Rossi"},
      {kRedo, "Rossi Mario "},
      {kRedo, "Rossi Mario y"},
      {kRedo, "Rossi Mario y"}}},
    // Typing is one step, and BackSpace pressed again and again is one, until the cursor moves
    // or the one gives way to the other; after Redo the next key goes in where the redone
    // typing left the cursor.
    {"TypingAndDeletingAreStepsUntilTheCursorMoves",
     "Contrib",
     kSingle,
     {{Typed("Rossoo"), "Rossoo"},
      {kBackspace, "Rosso"},
      {kBackspace, "Ross"},
      {Typed("i"), "Rossi"},
      {kHome, "Rossi"},
      {Typed("Sig. "), "Sig. Rossi"},
      {kUndo, "Rossi"},
      {kUndo, "Ross"},
      {kUndo, "Rossoo"},
      {kUndo, ""},
      {kRedo, "Rossoo"},
      {kRedo, "Ross"},
      {kRedo, "Rossi"},
      {kRedo, "Sig. Rossi"},
      {Typed("G"), "Sig. GRossi"},
      {kUndo, "Sig. Rossi"}}},
    // Deleting a selection is a step of its own; a new edit after Undo leaves nothing to redo.
    {"DeletedSelectionIsOneStepAndANewEditDropsTheRedo",
     "Contrib",
     kSingle,
     {{Typed("Rossi Mario"), "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kSelectLeft, "Rossi Mario"},
      {kDelete, "Rossi"},
      {Typed("ni"), "Rossini"},
      {kUndo, "Rossi"},
      {kUndo, "Rossi Mario"},
      {Typed("a"), "Rossia"},
      {kRedo, "Rossia"},
      {kShiftRedo, "Rossia"},
      {kUndo, "Rossi Mario"},
      {kUndo, ""}}},
    // A cut is a step of its own, and gives back the part it took selected.
    {"CutIsOneStep",
     "HPAV",
     0,
     {{Typed("1234"), "1234"},
      {kSelectLeft, "1234"},
      {kSelectLeft, "1234"},
      {kCut, "12"},
      {Typed("5"), "125"},
      {kUndo, "12"},
      {kUndo, "1234"},
      {Typed("6"), "126"},
      {kUndo, "1234"},
      {kUndo, ""},
      {kRedo, "1234"}}},
};

// How the user asks for Undo and Redo.
enum class Through { Keys, ContextMenu };

void PrintTo(Through through, std::ostream* os) {
    *os << (through == Through::Keys ? "Keys" : "ContextMenu");
}

// Chooses the right-click menu's item for Undo (or Redo) as the user does: a disabled item
// does nothing, and Esc closes the menu.
void ChooseFromContextMenu(QWidget* field, bool undo) {
    QMenu* menu = testsupport::RightClick(field);
    ASSERT_NE(menu, nullptr) << "no menu after a right-click";
    QAction* item = testsupport::ItemShowing(*menu, undo ? "Ann&ulla" : "&Rifai");
    ASSERT_NE(item, nullptr);
    if (item->isEnabled()) {
        testsupport::ClickItem(item);
    } else {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}

class UndoHistoryTest : public MainWindowTest,
                        public testing::WithParamInterface<std::tuple<HistoryCase, Through>> {};

TEST_P(UndoHistoryTest, EachStepLeavesTheTextWorkedOutByHand) {
    const auto& [row, through] = GetParam();
    platform::EditField& field =
        row.index == kSingle ? Field(row.field) : Field(row.field, row.index);
    FocusOn(field);
    QWidget* line = field.Widget();
    for (const Done& done : row.done) {
        const bool undo = done.step == kUndo;
        const bool redo = done.step == kRedo || done.step == kShiftRedo;
        if (through == Through::ContextMenu && (undo || redo)) {
            ChooseFromContextMenu(line, undo);
        } else {
            testsupport::Perform(line, {done.step});
        }
        ASSERT_EQ(field.Text(), done.text) << "after step " << (&done - row.done.data()) + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UndoHistoryTest,
                         testing::Combine(testing::ValuesIn(kHistoryCases),
                                          testing::Values(Through::Keys, Through::ContextMenu)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Through::Keys ? "_Keys"
                                                                              : "_ContextMenu");
                         });

}  // namespace
