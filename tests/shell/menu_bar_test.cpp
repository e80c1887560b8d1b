/*
 * Tests the application's menu bar both as the MenuBar1 model and as the Qt menus drawn in each
 * window. The kMenus table lists each menu's name and caption and, for each item, its kind, text,
 * shortcut and auto-enable flag. One test walks the model against that table, and ExpectMenusShown
 * walks the Qt actions against it. Other tests switch tab pages, open the About window or focus an
 * edit field, call platform::UpdateMenus, then read each item's enabled state through MenuAction.
 * The last test sends the editing commands by name and checks the field and the clipboard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "about_window_fixture.h"
#include "form/menu_bar1.h"
#include "menu_actions.h"
#include "platform/application.h"
#include "shell/info.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

// Tells the MenuItem classes apart as KindOf does: About stands for AppleMenuItem, Quit for
// QuitMenuItem, and Item for every other class.
enum class Kind { Item, About, Quit };

struct ItemRow {
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut;  // as written on the item; empty = none
    bool auto_enable;
};

struct MenuRow {
    const char* name;
    const char* text;
    std::vector<ItemRow> items;
};

// Item text "-" marks a separator, which ExpectMenusShown checks only as a separator. Shortcuts
// are written with "Cmd+" and compared as "Ctrl+" in the Qt menus.
const std::vector<MenuRow> kMenus = {
    {"MenuFile",
     "Archivio",
     {
         {"ArchivioInfosu", Kind::About, "Info su Tributino", "", true},
         {"ArchivioEseguiilcalcolo", Kind::Item, "Esegui il calcolo", "", false},
         {"ArchivioStampailcalcolo", Kind::Item, "Stampa il calcolo", "", false},
         {"FileQuit", Kind::Quit, "Esci", "Cmd+Q", true},
     }},
    {"EditMenu",
     "Composizone",
     {
         {"EditUndo", Kind::Item, "Annulla", "Cmd+Z", false},
         {"UntitledMenu1", Kind::Item, "-", "", true},
         {"EditCut", Kind::Item, "Taglia", "Cmd+X", true},
         {"EditCopy", Kind::Item, "Copia", "Cmd+C", true},
         {"EditPaste", Kind::Item, "Incolla", "Cmd+V", true},
         {"EditClear", Kind::Item, "Elimina", "", true},
         {"UntitledMenu0", Kind::Item, "-", "", true},
         {"EditSelectAll", Kind::Item, "Seleziona tutto", "Cmd+A", true},
     }},
};

// Uses dynamic_cast on the item's runtime class. Any class other than the two tested here counts
// as Item.
Kind KindOf(const platform::MenuItem& item) {
    if (dynamic_cast<const platform::AppleMenuItem*>(&item)) {
        return Kind::About;
    }
    if (dynamic_cast<const platform::QuitMenuItem*>(&item)) {
        return Kind::Quit;
    }
    return Kind::Item;
}

using MenuBarTest = AboutWindowFixture;

TEST_F(MenuBarTest, ApplicationAndMainWindowShareTheOneMenuBar) {
    MenuBar1& bar = global::MenuBar1();
    // Asking the accessor a second time must return the same object, not build another bar.
    EXPECT_EQ(&global::MenuBar1(), &bar);
    EXPECT_EQ(platform::Deref(platform::GetAppObject()).GetMenuBar(), &bar);
    EXPECT_EQ(Main().GetMenuBar(), &bar);
}

TEST_F(MenuBarTest, MenusHoldTheirItemsInOrder) {
    MenuBar1& bar = global::MenuBar1();
    ASSERT_EQ(bar.Count(), static_cast<int>(kMenus.size()));
    for (size_t m = 0; m < kMenus.size(); ++m) {
        const MenuRow& expected = kMenus[m];
        SCOPED_TRACE(expected.name);
        const platform::MenuItem& menu = platform::Deref(bar.Item(static_cast<int>(m)));
        EXPECT_EQ(menu.Name(), expected.name);
        EXPECT_EQ(menu.Text(), expected.text);
        // Menus at the top level carry no shortcut and are always auto-enabled. Only their items
        // differ in these fields.
        EXPECT_EQ(menu.KeyboardShortcut(), "");
        EXPECT_TRUE(menu.AutoEnable());
        ASSERT_EQ(menu.Count(), static_cast<int>(expected.items.size()));
        for (size_t i = 0; i < expected.items.size(); ++i) {
            const ItemRow& row = expected.items[i];
            const platform::MenuItem& item = platform::Deref(menu.Item(static_cast<int>(i)));
            EXPECT_EQ(item.Name(), row.name);
            EXPECT_EQ(KindOf(item), row.kind) << row.name;
            EXPECT_EQ(item.Text(), row.text) << row.name;
            EXPECT_EQ(item.KeyboardShortcut(), row.shortcut) << row.name;
            EXPECT_EQ(item.AutoEnable(), row.auto_enable) << row.name;
        }
    }
}

// Checks the menus drawn in the window's Qt menu bar against the tables.
void ExpectMenusShown(const platform::Window& window) {
    QWidget* shown = window.Widget()->menuWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const QList<QAction*> menus = shown->actions();
    // The menu bar's top-level actions are the menus, one per kMenus row, in the same order.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMenus.size()));
    for (size_t m = 0; m < kMenus.size(); ++m) {
        const MenuRow& expected = kMenus[m];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(menus[m]->text().toStdString(), expected.text);
        QMenu* menu = menus[m]->menu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size()));
        for (size_t i = 0; i < expected.items.size(); ++i) {
            const ItemRow& row = expected.items[i];
            // A separator's text is not compared. It only has to be a Qt separator action.
            if (std::string(row.text) == "-") {
                EXPECT_TRUE(items[i]->isSeparator()) << row.name;
                continue;
            }
            EXPECT_EQ(items[i]->text().toStdString(), row.text);
            QString shortcut = QString::fromUtf8(row.shortcut);
            // For example, "Cmd+Q" becomes "Ctrl+Q". An empty shortcut gives an empty
            // QKeySequence, which matches an item with no shortcut.
            shortcut.replace("Cmd+", "Ctrl+");
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(shortcut)) << row.name;
        }
    }
}

TEST_F(MenuBarTest, MainWindowShowsTheMenusWithTheirShortcuts) {
    ExpectMenusShown(Main());
}

// The About window has no menu bar of its own; it shows the application's, the same menus.
TEST_F(MenuBarTest, AboutWindowShowsTheSameMenus) {
    Info& about = OpenAboutWindow();
    // The About window has no bar of its own, yet ExpectMenusShown still finds the full menus in
    // its Qt menu widget.
    EXPECT_EQ(about.GetMenuBar(), nullptr);
    ExpectMenusShown(about);
}

struct ItemState {
    const char* text;
    bool enabled;
};

// Checks the items' enabled state in the model and in the window's Qt menus.
void ExpectEnabled(const platform::Window& window, const std::vector<ItemState>& states) {
    for (const ItemState& state : states) {
        // MenuAction searches the submenus too, so the item text alone is enough to find an item.
        // The texts asked for here are distinct in kMenus.
        QAction* action = MenuAction(window, state.text);
        ASSERT_NE(action, nullptr) << state.text;
        EXPECT_EQ(action->isEnabled(), state.enabled) << state.text;
    }
}

TEST_F(MenuBarTest, CalculationItemsAreEnabledOnlyOnTheResultPage) {
    const char* const kPages[] = {"Mezzi di trasporto", "Residenze", "Altre spese", "Risultato"};
    // Starts on the result page and then goes through 0, 1 and 2 back to 3, so the items are seen
    // both to turn off and to turn back on. UpdateMenus follows each ShowPage so that the enabled
    // state is recomputed before it is read.
    for (int page : {3, 0, 1, 2, 3}) {
        SCOPED_TRACE(kPages[page]);
        ShowPage(page);
        platform::UpdateMenus();
        const bool result_page = page == 3;
        ExpectEnabled(Main(), {{"Info su Tributino", true},
                               {"Esegui il calcolo", result_page},
                               {"Stampa il calcolo", result_page},
                               {"Esci", true},
                               {"Annulla", false}});
        MenuBar1& bar = global::MenuBar1();
        // The model's Enabled() must agree with the Qt action checked just above.
        EXPECT_EQ(platform::Deref(bar.Lookup("ArchivioEseguiilcalcolo")).Enabled(), result_page);
        EXPECT_EQ(platform::Deref(bar.Lookup("ArchivioStampailcalcolo")).Enabled(), result_page);
    }
}

TEST_F(MenuBarTest, WhileTheAboutWindowIsInFrontOnlyTheApplicationItemsAreEnabled) {
    ShowPage(3);
    platform::UpdateMenus();
    // Shows that the items are enabled on page 3 before the About window opens. Their being off
    // later is then due to that window alone.
    ExpectEnabled(Main(), {{"Esegui il calcolo", true}, {"Stampa il calcolo", true}});
    Info& about = OpenAboutWindow();
    ASSERT_EQ(platform::FrontWindow(), &about);

    // The About window's own "Archivio" menu opens, which brings the items up to date.
    QMenu* file = platform::Deref(MenuAction(about, "Archivio")).menu();
    ASSERT_NE(file, nullptr);
    // Opening the About window's "Archivio" menu, letting events settle and closing it again is
    // what updates the items. The shared menus are then checked in both windows.
    file->popup(QPoint(0, 0));
    testsupport::Settle();
    file->close();
    for (const platform::Window* window :
         {static_cast<platform::Window*>(&about), static_cast<platform::Window*>(&Main())}) {
        SCOPED_TRACE(window->Title());
        ExpectEnabled(*window, {{"Info su Tributino", true},
                                {"Esegui il calcolo", false},
                                {"Stampa il calcolo", false},
                                {"Esci", true},
                                {"Annulla", false}});
    }

    // "Info su Tributino" chosen in the About window keeps that window.
    platform::Deref(MenuAction(about, "Info su Tributino")).trigger();
    testsupport::Settle();
    // Choosing the item again gives the same About window, still in front, and no second one.
    EXPECT_EQ(platform::GetImplicitWindow<Info>(), &about);
    EXPECT_EQ(platform::FrontWindow(), &about);
}

QLineEdit* LineEdit(platform::EditField& field) {
    // qobject_cast returns null if the field's widget is not a QLineEdit. The test asserts against
    // that before using the result.
    return qobject_cast<QLineEdit*>(field.Widget());
}

// The editing items follow the focused field, on whatever page it lies; "Annulla" never.
TEST_F(MenuBarTest, EditingItemsFollowTheFocusedField) {
    struct FieldOnPage {
        int page;
        const char* name;
        int index;
        const char* text;
    };
    // One field is indexed on page 0 and one is unindexed on page 3. kNoIndex selects the
    // one-argument Field overload.
    const FieldOnPage kFields[] = {
        {0, "HPAV", 0, "18"},
        {3, "Contrib", platform::Control::kNoIndex, "Rossi Mario"},
    };
    for (const FieldOnPage& on_page : kFields) {
        SCOPED_TRACE(on_page.name);
        ShowPage(on_page.page);
        platform::EditField& field = on_page.index == platform::Control::kNoIndex
                                         ? Field(on_page.name)
                                         : Field(on_page.name, on_page.index);
        Type(field, on_page.text);
        QLineEdit* edit = LineEdit(field);
        ASSERT_NE(edit, nullptr);
        // Typing leaves the keyboard focus in the field, which the menu state below depends on.
        ASSERT_EQ(QApplication::focusWidget(), edit);

        // With the whole text selected, cut, copy and clear are enabled. "Seleziona tutto" is
        // enabled in both states and "Annulla" in neither.
        edit->selectAll();
        platform::UpdateMenus();
        ExpectEnabled(Main(), {{"Taglia", true},
                               {"Copia", true},
                               {"Elimina", true},
                               {"Seleziona tutto", true},
                               {"Annulla", false}});

        edit->deselect();
        platform::UpdateMenus();
        ExpectEnabled(Main(), {{"Taglia", false},
                               {"Copia", false},
                               {"Elimina", false},
                               {"Seleziona tutto", true},
                               {"Annulla", false}});
    }
}

TEST_F(MenuBarTest, EditingCommandsWorkOnTheFocusedField) {
    ShowPage(3);
    platform::EditField& name = Field("Contrib");
    Type(name, "Rossi Mario");

    // Select all, copy, clear and paste run in that order, so the paste has to restore the text
    // that the copy put on the clipboard.
    platform::DispatchMenuCommand("EditSelectAll");
    EXPECT_EQ(LineEdit(name)->selectedText(), "Rossi Mario");
    platform::DispatchMenuCommand("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "Rossi Mario");
    platform::DispatchMenuCommand("EditClear");
    EXPECT_EQ(name.Text(), "");
    platform::DispatchMenuCommand("EditPaste");
    EXPECT_EQ(name.Text(), "Rossi Mario");

    // The clipboard is cleared first, so the text found after the cut can only have come from the
    // cut.
    QApplication::clipboard()->clear();
    platform::DispatchMenuCommand("EditSelectAll");
    platform::DispatchMenuCommand("EditCut");
    EXPECT_EQ(name.Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Rossi Mario");
}

}  // namespace
