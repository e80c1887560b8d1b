/*
 * Builds the program's menu bar from fixed item entries. Constructor appends the "Archivio" menu
 * and then "Composizone", each top-level item before its children, because a child is attached by
 * looking up its menu on the bar by name. global::MenuBar1 makes and constructs the one instance
 * on first use, and ReleaseMenuBar1 destroys it.
 */
#include "form/menu_bar1.h"

#include <memory>

#include "platform/exceptions.h"

namespace {

struct ItemEntry {
    const char* name;
    const char* text;
    const char* shortcut;  // null on separators: their shortcut is never set
    bool auto_enable;
};

// Kind picks the item's class, so the info and quit items get their own subclasses while every
// caller handles a plain MenuItem.
template <class Kind = platform::MenuItem>
std::unique_ptr<platform::MenuItem> MakeItem(const ItemEntry& entry) {
    auto item = std::make_unique<Kind>();
    item->SetName(entry.name);
    item->SetAutoEnable(entry.auto_enable);
    item->SetText(entry.text);
    // Only null skips the shortcut; an empty "" still reaches SetKeyboardShortcut.
    if (entry.shortcut) {
        item->SetKeyboardShortcut(entry.shortcut);
    }
    return item;
}

void AppendToMenu(MenuBar1& bar, const char* menu_name, std::unique_ptr<platform::MenuItem> item) {
    platform::Deref(bar.Child(menu_name)).Append(std::move(item));
}

std::unique_ptr<MenuBar1>& Instance() {
    static std::unique_ptr<MenuBar1> bar;
    return bar;
}

}  // namespace

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    Append(MakeItem({"MenuFile", "Archivio", "", true}));
    AppendToMenu(
        *this, "MenuFile",
        MakeItem<platform::AppleMenuItem>({"ArchivioInfosu", "Info su Tributino", "", true}));
    AppendToMenu(*this, "MenuFile",
                 MakeItem({"ArchivioEseguiilcalcolo", "Esegui il calcolo", "", false}));
    AppendToMenu(*this, "MenuFile",
                 MakeItem({"ArchivioStampailcalcolo", "Stampa il calcolo", "", false}));
    AppendToMenu(*this, "MenuFile",
                 MakeItem<platform::QuitMenuItem>({"FileQuit", "Esci", "Cmd+Q", true}));
}

void MenuBar1::Untitled1() {
    Append(MakeItem({"EditMenu", "Composizone", "", true}));
    const ItemEntry items[] = {
        {"EditUndo", "Annulla", "Cmd+Z", false},
        {"UntitledMenu1", "-", nullptr, true},
        {"EditCut", "Taglia", "Cmd+X", true},
        {"EditCopy", "Copia", "Cmd+C", true},
        {"EditPaste", "Incolla", "Cmd+V", true},
        {"EditClear", "Elimina", "", true},
        {"UntitledMenu0", "-", nullptr, true},
        {"EditSelectAll", "Seleziona tutto", "Cmd+A", true},
    };
    for (const ItemEntry& entry : items) {
        AppendToMenu(*this, "EditMenu", MakeItem(entry));
    }
}

namespace global {

::MenuBar1& MenuBar1() {
    // The instance is stored before Constructor runs, and Constructor runs only on the call that
    // made it; after ReleaseMenuBar1 the next call builds a new bar.
    if (!Instance()) {
        Instance() = std::make_unique<::MenuBar1>();
        Instance()->Constructor();
    }
    return *Instance();
}

void ReleaseMenuBar1() {
    Instance().reset();
}

}  // namespace global
