/*
 * Builds the menu model that the menu tests share, and finds what a window draws from it. MakeItem
 * sets an item's name, shown text, shortcut and automatic enabling. MakeMenu and MakeMenuBar nest
 * such items under menus with Append, in the order the menus are later drawn. A test passes the
 * bar to OpenMenuWindow, which hands the bar and the build function to a new window before
 * Constructor runs, then waits for that window to become active. ActionFor and MenuFor then read
 * the window's Qt menu bar by shown text, so tests check what was drawn rather than the model
 * itself.
 */
#include "menu_fixture.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace menutest {
namespace {

// One item as the builders take it. A text of "-" makes the entry that the menu tests find drawn
// as a separator, and an empty shortcut is used for items with no key.
struct ItemEntry {
    const char* name;
    const char* text;
    const char* shortcut;
    bool auto_enable;
};

// Kind lets the About and quit items be made as their own item classes while the result is still
// held as a plain MenuItem, so Append takes every item alike.
template <class Kind = platform::MenuItem>
std::unique_ptr<platform::MenuItem> MakeItem(const ItemEntry& entry) {
    auto item = std::make_unique<Kind>();
    item->SetName(entry.name);
    item->SetText(entry.text);
    item->SetKeyboardShortcut(entry.shortcut);
    item->SetAutoEnable(entry.auto_enable);
    return item;
}

// A menu is itself an item, made with automatic enabling on and no shortcut; the entries are
// appended in the order given.
std::unique_ptr<platform::MenuItem> MakeMenu(const char* name, const char* text,
                                             std::initializer_list<ItemEntry> items) {
    auto menu = MakeItem({name, text, "", true});
    for (const ItemEntry& entry : items) {
        menu->Append(MakeItem(entry));
    }
    return menu;
}

// Searches the actions of a menu bar or menu, and of the menus below them.
QAction* FindAction(const QList<QAction*>& actions, const QString& text) {
    // Depth first: an action's own text is checked before its submenu, and the first match in
    // menu-bar order wins. A submenu's action carries the submenu's title, so a submenu can be
    // found by its title too. Separators are skipped so a search for "-" never stops on one.
    for (QAction* action : actions) {
        if (!action->isSeparator() && action->iconText() == text) {
            return action;
        }
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindAction(menu->actions(), text)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Archivio holds five items. The About item and the quit item get their own classes, and the two
// calculation items start with automatic enabling off, so only the window can enable them.
std::unique_ptr<platform::MenuBar> MakeMenuBar() {
    auto bar = std::make_unique<platform::MenuBar>();

    auto file = MakeItem({"MenuFile", "Archivio", "", true});
    file->Append(
        MakeItem<platform::AppleMenuItem>({"ArchivioInfosu", "Info su Tributino", "", true}));
    file->Append(MakeItem({"ArchivioEseguiilcalcolo", "Esegui il calcolo", "Cmd+E", false}));
    file->Append(MakeItem({"ArchivioStampailcalcolo", "Stampa il calcolo", "Cmd+P", false}));
    file->Append(MakeItem({"FileSeparator", "-", "", true}));
    file->Append(MakeItem<platform::QuitMenuItem>({"FileQuit", "Esci", "Cmd+Q", true}));
    bar->Append(std::move(file));

    // Of the editing items, only Annulla has automatic enabling off; Elimina is the one with no
    // shortcut.
    bar->Append(MakeMenu("EditMenu", "Composizione",
                         {{"EditUndo", "Annulla", "Cmd+Z", false},
                          {"EditSeparator1", "-", "", true},
                          {"EditCut", "Taglia", "Cmd+X", true},
                          {"EditCopy", "Copia", "Cmd+C", true},
                          {"EditPaste", "Incolla", "Cmd+V", true},
                          {"EditClear", "Elimina", "", true},
                          {"EditSeparator2", "-", "", true},
                          {"EditSelectAll", "Seleziona tutto", "Cmd+A", true}}));

    // Vista holds a single submenu, which gives the tests an item two levels below the bar and a
    // text with an ampersand in it.
    auto view = MakeItem({"MenuView", "Vista", "", true});
    view->Append(MakeMenu("ViewZoom", "Ingrandimento",
                          {{"ViewZoomIn", "Ingrandisci & centra", "Cmd+Shift+I", true},
                           {"ViewZoomOut", "Riduci", "", true}}));
    bar->Append(std::move(view));
    return bar;
}

// The bar and build are both handed to the window before Constructor runs. The result of the wait
// is ignored, so a window that never becomes active is still returned.
std::unique_ptr<MenuWindow> OpenMenuWindow(platform::MenuBar& bar,
                                           std::function<void(platformtest::TestWindow&)> build) {
    auto window = std::make_unique<MenuWindow>();
    window->build = std::move(build);
    window->SetMenuBar(&bar);
    window->Constructor();
    (void)QTest::qWaitForWindowActive(window->Widget());
    return window;
}

// Looks through every menu and submenu of this window's own Qt menu bar, and returns null when no
// item shows the text.
QAction* ActionFor(const platform::Window& window, const QString& text) {
    return FindAction(window.Widget()->menuBar()->actions(), text);
}

// Only the top level of the bar is searched, so a submenu's title is not found here; ActionFor
// finds it instead.
QMenu* MenuFor(const platform::Window& window, const QString& title) {
    for (QAction* action : window.Widget()->menuBar()->actions()) {
        if (action->menu() && action->iconText() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

}  // namespace menutest
