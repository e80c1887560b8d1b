/*
 * Gives Window1 typed access to the items of its menu bar by name and wires the two calculation
 * items. Each of those items forwards to a push of the matching button, and both are enabled only
 * while the result page is shown. AddMenuHandlers must be given a Window1, since it resolves the
 * window to one before it registers anything.
 */
#include "form/window1.h"

#include "platform/buttons.h"
#include "platform/exceptions.h"
#include "platform/tab_panel.h"

// The item is looked up on every call; dynamic_cast yields null when the name is missing or the
// item is of another class, so a caller can receive null.
template <class T>
T* Window1::MenuItemNamed(const char* name) {
    platform::MenuBar& bar = platform::Deref(GetMenuBar());
    return dynamic_cast<T*>(bar.Lookup(name));
}

platform::MenuItem* Window1::EditMenu() {
    return MenuItemNamed<platform::MenuItem>("EditMenu");
}
platform::MenuItem* Window1::EditSelectAll() {
    return MenuItemNamed<platform::MenuItem>("EditSelectAll");
}
platform::MenuItem* Window1::UntitledMenu0() {
    return MenuItemNamed<platform::MenuItem>("UntitledMenu0");
}
platform::MenuItem* Window1::EditClear() {
    return MenuItemNamed<platform::MenuItem>("EditClear");
}
platform::MenuItem* Window1::EditPaste() {
    return MenuItemNamed<platform::MenuItem>("EditPaste");
}
platform::MenuItem* Window1::EditCopy() {
    return MenuItemNamed<platform::MenuItem>("EditCopy");
}
platform::MenuItem* Window1::EditCut() {
    return MenuItemNamed<platform::MenuItem>("EditCut");
}
platform::MenuItem* Window1::UntitledMenu1() {
    return MenuItemNamed<platform::MenuItem>("UntitledMenu1");
}
platform::MenuItem* Window1::EditUndo() {
    return MenuItemNamed<platform::MenuItem>("EditUndo");
}
platform::MenuItem* Window1::MenuFile() {
    return MenuItemNamed<platform::MenuItem>("MenuFile");
}
platform::QuitMenuItem* Window1::FileQuit() {
    return MenuItemNamed<platform::QuitMenuItem>("FileQuit");
}
platform::MenuItem* Window1::ArchivioStampailcalcolo() {
    return MenuItemNamed<platform::MenuItem>("ArchivioStampailcalcolo");
}
platform::MenuItem* Window1::ArchivioEseguiilcalcolo() {
    return MenuItemNamed<platform::MenuItem>("ArchivioEseguiilcalcolo");
}
platform::AppleMenuItem* Window1::ArchivioInfosu() {
    return MenuItemNamed<platform::AppleMenuItem>("ArchivioInfosu");
}

void Window1::AddMenuHandlers(platform::Window& window) {
    // The handlers capture the window by reference, so they must not be called once it is gone.
    auto& main = platform::Deref(dynamic_cast<Window1*>(&window));
    window.AddMenuHandler("ArchivioEseguiilcalcolo",
                          [&main] { return main.ArchivioEseguiilcalcolo_Action(); });
    window.AddMenuHandler("ArchivioStampailcalcolo",
                          [&main] { return main.ArchivioStampailcalcolo_Action(); });
}

// The two calculation items are enabled only while the page "Risultato" is shown; the menu
// update has already disabled them, since they do not enable themselves.
void Window1::Event_EnableMenuItems() {
    // TabPanel1's Value 3 is its fourth page, "Risultato", in the tab definition, counting pages
    // from 0.
    constexpr int kResultPage = 3;
    if (Get<platform::TabPanel>("TabPanel1").Value() == kResultPage) {
        platform::Deref(ArchivioEseguiilcalcolo()).SetEnabled(true);
        platform::Deref(ArchivioStampailcalcolo()).SetEnabled(true);
    }
}

// Pushes PushButton1 so the menu item goes the way of the button; the result is always true, and
// ArchivioStampailcalcolo_Action does the same with PushButton2.
bool Window1::ArchivioEseguiilcalcolo_Action() {
    Get<platform::PushButton>("PushButton1").Push();
    return true;
}

bool Window1::ArchivioStampailcalcolo_Action() {
    Get<platform::PushButton>("PushButton2").Push();
    return true;
}
