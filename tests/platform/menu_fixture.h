#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "platform/menu.h"
#include "test_window.h"

class QAction;
class QMenu;

// Menu bars and windows with menus for the menu tests.
namespace menutest {

// A menu bar shaped like the program's: "Archivio" (an About item, two items that the window
// enables itself, a separator and the quit item), "Composizione" (the editing commands) and
// "Vista" with a submenu.
std::unique_ptr<platform::MenuBar> MakeMenuBar();

// A test window that hands its EnableMenuItems event to a hook.
class MenuWindow : public platformtest::TestWindow {
  public:
    std::function<void()> enable_menu_items;
    void Event_EnableMenuItems() override {
        if (enable_menu_items) {
            enable_menu_items();
        }
    }
};

// Makes a window showing the bar and opens it; it is active when this returns.
std::unique_ptr<MenuWindow> OpenMenuWindow(
    platform::MenuBar& bar, std::function<void(platformtest::TestWindow&)> build = {});

// The Qt action drawn for the item shown as `text` anywhere in the window's menu bar, or null.
QAction* ActionFor(const platform::Window& window, const QString& text);
// The Qt menu drawn for the menu shown as `title`, or null.
QMenu* MenuFor(const platform::Window& window, const QString& title);

}  // namespace menutest
