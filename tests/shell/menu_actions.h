#pragma once

#include <QString>

class QAction;

namespace platform {
class Window;
}

// The action that shows the menu item with the text in the window's Qt menu bar (menus and
// their items alike), or null.
QAction* MenuAction(const platform::Window& window, const QString& text);
