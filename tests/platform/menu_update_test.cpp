// The menu update: which items are enabled when a menu opens or a shortcut is pressed, and the
// editing commands that act on the focused text field.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "menu_fixture.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "support/ui_helpers.h"

namespace {

using menutest::ActionFor;
using menutest::MakeMenuBar;
using menutest::OpenMenuWindow;
using platformtest::At;
using platformtest::operator+;
using testsupport::PressAlt;

// An item whose automatic enabling is off or on, and what the window's EnableMenuItems does
// with it, possibly after an earlier update had left it enabled.
struct UpdateCase {
    const char* name;
    bool auto_enable;
    // The state set before the update. It shows that an earlier enabling does not survive when
    // automatic enabling decides otherwise.
    bool enabled_before;
    std::optional<bool> window_sets;  // nullopt: EnableMenuItems leaves the item alone
    // The state expected both in the model and on the drawn action after one update.
    bool expected;
};

void PrintTo(const UpdateCase& row, std::ostream* os) {
    *os << row.name;
}

// In the first two rows the item starts opposite to its outcome, so the update itself must set the
// state. In the last two rows the window overrides what automatic enabling chose.
const UpdateCase kUpdateCases[] = {
    {"AutoEnableOffIsDisabled", false, true, std::nullopt, false},
    {"AutoEnableOnIsEnabled", true, false, std::nullopt, true},
    {"WindowEnablesAutoEnableOff", false, false, true, true},
    {"WindowDisablesAutoEnableOn", true, true, false, false},
};

class MenuUpdateRuleTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(MenuUpdateRuleTest, AutoEnableThenTheFrontWindowDecides) {
    const UpdateCase& row = GetParam();
    auto bar = MakeMenuBar();
    platform::MenuItem& item = *bar->Lookup("ArchivioStampailcalcolo");
    // Both values are set on the model before the window opens, so the drawn action starts from
    // them too.
    item.SetAutoEnable(row.auto_enable);
    item.SetEnabled(row.enabled_before);
    auto window = OpenMenuWindow(*bar);
    int raised = 0;
    window->enable_menu_items = [&] {
        // The platform's part is done by the time the window is asked.
        EXPECT_EQ(item.Enabled(), row.auto_enable);
        ++raised;
        if (row.window_sets) {
            item.SetEnabled(*row.window_sets);
        }
    };

    // One update sets each item from its automatic enabling and then raises the window's
    // EnableMenuItems exactly once. Whatever the hook sets is the final state.
    platform::UpdateMenus();

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(item.Enabled(), row.expected);
    // The drawn action shows the window's decision, not the state automatic enabling left.
    EXPECT_EQ(ActionFor(*window, "Stampa il calcolo")->isEnabled(), row.expected);
    // Items the hook leaves alone simply follow their automatic enabling: the About item has it
    // on, Annulla has it off.
    EXPECT_TRUE(bar->Lookup("ArchivioInfosu")->Enabled());
    EXPECT_FALSE(bar->Lookup("EditUndo")->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Table, MenuUpdateRuleTest, testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuUpdateTest, OpeningAMenuUpdatesItFirst) {
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar);
    int raised = 0;
    window->enable_menu_items = [&] {
        ++raised;
        bar->Lookup("ArchivioEseguiilcalcolo")->SetEnabled(true);
    };
    QAction* run = ActionFor(*window, "Esegui il calcolo");
    ASSERT_TRUE(run->isEnabled());  // nothing has updated the menu yet
    // The drawn action follows the model at once and turns disabled here; only an update run on
    // opening can turn it back on through the hook.
    bar->Lookup("ArchivioEseguiilcalcolo")->SetEnabled(false);

    QMenu* file = menutest::MenuFor(*window, "Archivio");
    // Opening the menu runs one update before the menu shows. The hook enables Esegui il calcolo,
    // while Stampa il calcolo, with automatic enabling off and no hook change, comes out disabled.
    file->popup(window->Widget()->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(ActionFor(*window, "Stampa il calcolo")->isEnabled());
    // Closes the popup so it does not stay open after the test.
    file->close();
}

// Ctrl+E belongs to an item whose automatic enabling is off: it runs its handler only when the
// window's EnableMenuItems enables it at the moment the key is pressed.
struct ShortcutCase {
    const char* name;
    bool enabled_before;
    bool window_enables;
    int expected_runs;
};

void PrintTo(const ShortcutCase& row, std::ostream* os) {
    *os << row.name;
}

// The last row starts enabled, which shows that a shortcut does not act on a state left over from
// an earlier update.
const ShortcutCase kShortcutCases[] = {
    {"EnabledByTheWindowRuns", false, true, 1},
    {"LeftDisabledDoesNothing", false, false, 0},
    {"EnabledEarlierButNotNowDoesNothing", true, false, 0},
};

class MenuShortcutTest : public testing::TestWithParam<ShortcutCase> {};

TEST_P(MenuShortcutTest, ShortcutWorksOnlyWhileItsItemIsEnabled) {
    const ShortcutCase& row = GetParam();
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Nome", At(10, 10, 200, 22));
    });
    // Set before the key press; the update triggered by the key press decides again.
    bar->Lookup("ArchivioEseguiilcalcolo")->SetEnabled(row.enabled_before);
    int updates = 0;
    window->enable_menu_items = [&] {
        ++updates;
        if (row.window_enables) {
            bar->Lookup("ArchivioEseguiilcalcolo")->SetEnabled(true);
        }
    };
    int runs = 0;
    window->AddMenuHandler("ArchivioEseguiilcalcolo", [&runs] {
        ++runs;
        return true;
    });

    QWidget* field = window->Get<platform::EditField>("Nome").Widget();
    field->setFocus();
    // Ctrl+E is sent to the focused text field, as if the user had typed it there.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);

    // Exactly one update runs per key press, whether or not the item ends up enabled.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(runs, row.expected_runs);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuShortcutTest, testing::ValuesIn(kShortcutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The editing items follow the focused text field, and their commands act on it.
struct EditCase {
    const char* name;
    bool multiline;
    bool read_only;
    const char* text;  // multi-line texts break lines with a carriage return
    int select_from;   // cursor position
    int select_length;
    // Text put on the clipboard before the command runs.
    const char* clipboard;
    // The item's model name; its drawn action is found through its shown text.
    const char* item;
    bool enabled;
    // Field text, clipboard and selection after the command; a multi-line selection is read with
    // its breaks as newlines.
    const char* text_after;
    const char* clipboard_after;
    const char* selected_after;
};

void PrintTo(const EditCase& row, std::ostream* os) {
    *os << row.name;
}

// In CutTakesTheSelection, 6 characters from position 0 of an 11-character text go to the
// clipboard and 5 remain. In MultilineCutTakesWholeLines, 9 characters from 0 take the first line
// with its break, which the clipboard holds as a newline while the field keeps a carriage return.
// A row that expects the item disabled leaves text and clipboard unchanged even though the command
// is still dispatched.
const EditCase kEditCases[] = {
    {"CutTakesTheSelection", false, false, "Mario Rossi", 0, 6, "x", "EditCut", true, "Rossi",
     "Mario ", ""},
    {"CutNeedsASelection", false, false, "Mario Rossi", 0, 0, "x", "EditCut", false, "Mario Rossi",
     "x", ""},
    {"CutNeedsAnEditableField", false, true, "Mario Rossi", 0, 5, "x", "EditCut", false,
     "Mario Rossi", "x", "Mario"},
    {"CopyWorksInAReadOnlyField", false, true, "Mario Rossi", 6, 5, "x", "EditCopy", true,
     "Mario Rossi", "Rossi", "Rossi"},
    {"CopyNeedsASelection", false, false, "Mario Rossi", 3, 0, "x", "EditCopy", false,
     "Mario Rossi", "x", ""},
    {"PasteReplacesTheSelection", false, false, "Mario Rossi", 0, 5, "Luigi", "EditPaste", true,
     "Luigi Rossi", "Luigi", ""},
    {"PasteNeedsTextOnTheClipboard", false, false, "Mario Rossi", 0, 5, "", "EditPaste", false,
     "Mario Rossi", "", "Mario"},
    {"PasteNeedsAnEditableField", false, true, "Mario Rossi", 0, 5, "Luigi", "EditPaste", false,
     "Mario Rossi", "Luigi", "Mario"},
    {"ClearRemovesTheSelectionOnly", false, false, "Mario Rossi", 5, 6, "x", "EditClear", true,
     "Mario", "x", ""},
    {"ClearWithoutSelectionDeletesNothing", false, false, "Mario Rossi", 0, 0, "x", "EditClear",
     false, "Mario Rossi", "x", ""},
    {"SelectAllSelectsTheWholeText", false, false, "Mario Rossi", 2, 0, "x", "EditSelectAll", true,
     "Mario Rossi", "x", "Mario Rossi"},
    {"SelectAllNeedsText", false, false, "", 0, 0, "x", "EditSelectAll", false, "", "x", ""},
    {"MultilineCutTakesWholeLines", true, false, "Riga uno\rRiga due", 0, 9, "x", "EditCut", true,
     "Riga due", "Riga uno\n", ""},
    {"MultilineCopyWorksReadOnly", true, true, "Riga uno\rRiga due", 9, 8, "x", "EditCopy", true,
     "Riga uno\rRiga due", "Riga due", "Riga due"},
    {"MultilinePasteKeepsLineBreaks", true, false, "", 0, 0, "Uno\nDue", "EditPaste", true,
     "Uno\rDue", "Uno\nDue", ""},
    {"MultilinePasteNeedsAnEditableField", true, true, "Riga", 0, 0, "Uno", "EditPaste", false,
     "Riga", "Uno", ""},
    {"MultilineClearRemovesTheSelection", true, false, "Riga uno\rRiga due", 4, 4, "x", "EditClear",
     true, "Riga\rRiga due", "x", ""},
    {"MultilineSelectAll", true, false, "Riga uno\rRiga due", 0, 0, "x", "EditSelectAll", true,
     "Riga uno\rRiga due", "x", "Riga uno\nRiga due"},
};

// A line edit selects by start and length. A text edit puts the anchor at from and the cursor at
// from + length, so a length of 0 only places the cursor.
void Select(QWidget* widget, int from, int length) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setCursorPosition(from);
        line->setSelection(from, length);
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

// Both kinds of widget give the selection as text, which is empty when nothing is selected.
QString SelectedText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->selectedText();
    }
    // A paragraph break inside a selection reads as U+2029.
    return static_cast<QTextEdit*>(widget)->textCursor().selectedText().replace(
        QChar::ParagraphSeparator, u'\n');
}

// The drawn action is found by the item's current text in the model, so the cases name items by
// model name only; the const_cast lets Lookup be called on the bar passed as const.
QString ShownTextOf(const platform::MenuBar& bar, const char* item) {
    return QString::fromStdString(const_cast<platform::MenuBar&>(bar).Lookup(item)->Text());
}

// How the user comes to the menu after selecting in the field: a click on the menu leaves the
// focus in the field, while Alt, or Esc on a menu opened with the mouse, gives the menu bar the
// keyboard. The editing items follow the field whichever way.
enum class Reach { Click, AltKey, EscapeFromMenu };

// Gives the Reach values readable names in test names and messages.
void PrintTo(Reach reach, std::ostream* os) {
    *os << (reach == Reach::Click ? "Click" : reach == Reach::AltKey ? "AltKey" : "EscapeFromMenu");
}

// Brings the menu bar up the given way; gives what has the keyboard focus then.
QWidget* ReachMenuBar(Reach reach, const platform::Window& window, QWidget* field) {
    QMenuBar* bar = window.Widget()->menuBar();
    switch (reach) {
        // A click on the menu leaves the focus in the field, so nothing has to be done here.
        case Reach::Click:
            break;
        case Reach::AltKey:
            PressAlt(field);
            break;
        case Reach::EscapeFromMenu: {
            QAction* edit = menutest::MenuFor(window, "Composizione")->menuAction();
            // Clicks the middle of the Composizione title to open that menu, then sends Esc to the
            // popup. The EXPECT reports a missing popup without ending the test, and the check
            // stops the key from being sent to null.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
            QWidget* popup = QApplication::activePopupWidget();
            EXPECT_NE(popup, nullptr);
            if (popup) {
                QTest::keyClick(popup, Qt::Key_Escape);
            }
            break;
        }
    }
    // The caller compares this with the menu bar to tell which way was taken.
    return QApplication::focusWidget();
}

// Every edit case runs once for each of the three ways of reaching the menu bar.
class EditCommandTest : public testing::TestWithParam<std::tuple<EditCase, Reach>> {};

TEST_P(EditCommandTest, FollowsAndActsOnTheFocusedField) {
    const auto& [row, reach] = GetParam();
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [&row](platformtest::TestWindow& w) {
        w.Add<platform::EditField>(
            "Campo", At(10, 10, 300, row.multiline ? 80 : 22) + platform::PropertyList{
                                                                    {"Multiline", row.multiline},
                                                                    {"ReadOnly", row.read_only},
                                                                });
    });
    auto& field = window->Get<platform::EditField>("Campo");
    field.SetText(row.text);
    field.Widget()->setFocus();
    // The selection is made after the text is set and the field is focused.
    Select(field.Widget(), row.select_from, row.select_length);
    QApplication::clipboard()->setText(row.clipboard);

    QWidget* focus = ReachMenuBar(reach, *window, field.Widget());
    // Only a click leaves the focus off the menu bar.
    EXPECT_EQ(focus == window->Widget()->menuBar(), reach != Reach::Click);
    // In two of the three ways the update runs while the menu bar holds the keyboard, yet the
    // editing items must still follow the field.
    platform::UpdateMenus();
    // The action is found by the item's shown text, looked up from its model name.
    EXPECT_EQ(ActionFor(*window, ShownTextOf(*bar, row.item))->isEnabled(), row.enabled);
    // Dispatched straight away, so that a disabled command is also shown to do nothing.
    platform::DispatchMenuCommand(row.item);

    EXPECT_EQ(field.Text(), row.text_after);
    EXPECT_EQ(QApplication::clipboard()->text(), row.clipboard_after);
    EXPECT_EQ(SelectedText(field.Widget()), row.selected_after);
    PressAlt(focus);  // the menu bar gives the keyboard back
}

INSTANTIATE_TEST_SUITE_P(Table, EditCommandTest,
                         testing::Combine(testing::ValuesIn(kEditCases),
                                          testing::Values(Reach::Click, Reach::AltKey,
                                                          Reach::EscapeFromMenu)),
                         [](const auto& info) {
                             // Test names join the case name and the way, as in
                             // CutTakesTheSelection_AltKey.
                             std::ostringstream name;
                             PrintTo(std::get<1>(info.param), &name);
                             return std::string(std::get<0>(info.param).name) + "_" + name.str();
                         });

// The items of the menu reached from the keyboard, chosen with the arrow keys and Return.
TEST(EditCommandTest, AltRightDownDownReturnCopiesTheSelection) {
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Campo", At(10, 10, 200, 22));
    });
    QWidget* field = window->Get<platform::EditField>("Campo").Widget();
    QApplication::clipboard()->setText("x");
    field->setFocus();
    // The text is typed and selected with Ctrl+A inside the field, so the menu is reached with a
    // selection the user made.
    QTest::keyClicks(field, "4321");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);

    PressAlt(field);
    // After Alt the menu bar holds the keyboard; Right moves from Archivio to Composizione, and
    // Down opens it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);  // "Taglia" first, "Annulla" being disabled
    // Return chooses Copia, the item one below Taglia.
    QTest::keyClick(menu, Qt::Key_Return);

    // Copying puts the text on the clipboard and leaves both the focus and the selection in the
    // field.
    EXPECT_EQ(QApplication::clipboard()->text(), "4321");
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(static_cast<QLineEdit*>(field)->selectedText(), "4321");
}

// Where the menu bar, holding the keyboard after Alt, hands it on: back to the field, which
// still has its selection, or to another control of the window, which takes the selection from
// the field as any change of focus does.
struct HandOff {
    const char* name;
    // Moves the keyboard on from the menu bar, which is passed in as bar.
    std::function<void(const menutest::MenuWindow&, QWidget* bar)> hand_on;
    bool back_to_the_field;
};

void PrintTo(const HandOff& row, std::ostream* os) {
    *os << row.name;
}

// The first two rows give the keyboard back to the field; the last two give it to another control
// of the window.
const HandOff kHandOffs[] = {
    {"Escape", [](const auto&, QWidget* bar) { QTest::keyClick(bar, Qt::Key_Escape); }, true},
    {"AltAgain", [](const auto&, QWidget* bar) { PressAlt(bar); }, true},
    {"ClickInAnotherField",
     [](const auto& window, QWidget*) {
         // template is needed because window is a generic lambda parameter, which makes Get a
         // dependent member template.
         testsupport::Click(window.template Get<platform::EditField>("Altro").Widget());
     },
     false},
    {"ClickOnAButton",
     [](const auto& window, QWidget*) {
         testsupport::Click(window.template Get<platform::PushButton>("Calcola").Widget());
     },
     false},
};

class MenuBarHandOffTest : public testing::TestWithParam<HandOff> {};

TEST_P(MenuBarHandOffTest, TheFieldKeepsItsSelectionOnlyWhenItGetsTheKeyboardBack) {
    const HandOff& row = GetParam();
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Campo", At(10, 10, 200, 22));
        w.Add<platform::EditField>("Altro", At(10, 40, 200, 22));
        w.Add<platform::PushButton>("Calcola", At(10, 70, 100, 24));
    });
    auto& field = window->Get<platform::EditField>("Campo");
    field.SetText("Mario Rossi");
    field.Widget()->setFocus();
    // Selects the first five characters.
    Select(field.Widget(), 0, 5);

    PressAlt(field.Widget());
    QWidget* menu_bar = QApplication::focusWidget();
    // After Alt the menu bar has the focus, yet the next check shows the field still holds its
    // selection.
    ASSERT_EQ(menu_bar, window->Widget()->menuBar());
    EXPECT_EQ(SelectedText(field.Widget()), "Mario");
    row.hand_on(*window, menu_bar);

    // The focus returns to the field exactly in the rows that say so, and only in those rows does
    // the selection survive.
    EXPECT_EQ(QApplication::focusWidget() == field.Widget(), row.back_to_the_field);
    EXPECT_EQ(SelectedText(field.Widget()), row.back_to_the_field ? "Mario" : "");
}

INSTANTIATE_TEST_SUITE_P(Table, MenuBarHandOffTest, testing::ValuesIn(kHandOffs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditCommandTest, WithoutAFocusedTextFieldEditingItemsAreDisabled) {
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Campo", At(10, 10, 200, 22));
        w.Add<platform::PushButton>("Calcola", At(10, 40, 100, 24));
    });
    window->Get<platform::EditField>("Campo").SetText("Mario Rossi");
    QApplication::clipboard()->setText("Luigi");
    // A button has the focus, so no text field is focused, even though a field holds text and the
    // clipboard holds text.
    window->Get<platform::PushButton>("Calcola").Widget()->setFocus();

    platform::UpdateMenus();

    // None of these is enabled without a focused text field; Annulla is not checked here, since
    // its automatic enabling is off anyway.
    for (const char* item : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        EXPECT_FALSE(bar->Lookup(item)->Enabled()) << item;
    }
    // Items other than the editing ones still follow their automatic enabling, including the
    // submenu item two levels down.
    EXPECT_TRUE(bar->Lookup("FileQuit")->Enabled());
    EXPECT_TRUE(bar->Lookup("ViewZoomIn")->Enabled());
}

}  // namespace
