/*
 * Finds a menu or menu item in a window's Qt menu bar by its shown text. The search goes
 * depth-first through the submenus.
 */
#include "menu_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/window.h"

namespace {

// Compares a menu's own action before its items, and returns the first match in menu order.
QAction* Find(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->text() == text) {
            return action;
        }
        if (QMenu* menu = action->menu()) {
            if (QAction* found = Find(menu->actions(), text)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

QAction* MenuAction(const platform::Window& window, const QString& text) {
    QWidget* bar = window.Widget()->menuWidget();
    // Returns null when the window has no menu widget.
    return bar ? Find(bar->actions(), text) : nullptr;
}
