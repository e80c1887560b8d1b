#include "platform/menu.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/application.h"
#include "platform/standard_commands.h"

namespace platform {
namespace {

// "Cmd+Q" names the command modifier, which is Ctrl here.
QKeySequence ToKeySequence(const std::string& shortcut) {
    QString text = QString::fromStdString(shortcut);
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(text);
}

QString MenuText(const std::string& text) {
    // Ampersands are shown as typed, not taken as mnemonics.
    return QString::fromStdString(text).replace(u'&', QStringLiteral("&&"));
}

// Brings the menus up to date before a key with a modifier can reach a menu shortcut, so a
// shortcut fires only while its item is enabled. The key is offered to the focused widget and
// then to each parent up to the window; it is looked at once, when it reaches the window (a
// widget that takes the key for itself stops it before, and then no shortcut runs).
class ShortcutWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() &&
            IsShortcutKey(*static_cast<QKeyEvent*>(event))) {
            Guarded([] { UpdateMenus(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // A key pressed with a command modifier; the modifier keys themselves make no shortcut.
    static bool IsShortcutKey(const QKeyEvent& key) {
        switch (key.key()) {
            case Qt::Key_Control:
            case Qt::Key_Shift:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
                return false;
            default:
                return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        }
    }
};

// Watches the keys of the whole application once a menu bar exists; the watcher goes with
// the application object.
void WatchShortcuts() {
    static QPointer<ShortcutWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new ShortcutWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

}  // namespace

MenuItem::MenuItem() : tracker_(std::make_unique<QObject>()) {}

MenuItem::~MenuItem() = default;

void MenuItem::SetText(std::string text) {
    text_ = std::move(text);
    UpdateActions();
}

void MenuItem::SetKeyboardShortcut(std::string shortcut) {
    shortcut_ = std::move(shortcut);
    UpdateActions();
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateActions();
}

void MenuItem::Append(std::unique_ptr<MenuItem> item) {
    item->parent_ = this;
    items_.push_back(std::move(item));
}

MenuItem* MenuItem::Item(int position) const {
    return position >= 0 && position < Count() ? items_[static_cast<size_t>(position)].get()
                                               : nullptr;
}

MenuItem* MenuItem::Child(std::string_view name) const {
    for (const auto& item : items_) {
        if (item->name_ == name) {
            return item.get();
        }
    }
    return nullptr;
}

MenuItem* MenuItem::Lookup(std::string_view name) {
    if (name_ == name) {
        return this;
    }
    for (const auto& item : items_) {
        if (MenuItem* found = item->Lookup(name)) {
            return found;
        }
    }
    return nullptr;
}

void MenuItem::TrackAction(QAction* action) {
    actions_.push_back(action);
    QObject::connect(action, &QObject::destroyed, tracker_.get(), [this, action] {
        actions_.erase(std::remove(actions_.begin(), actions_.end(), action), actions_.end());
    });
    UpdateActions();
}

void MenuItem::UpdateActions() {
    for (QAction* action : actions_) {
        if (auto* menu = action->menu()) {
            menu->setTitle(MenuText(text_));
        } else if (!IsSeparator()) {
            action->setText(MenuText(text_));
            action->setShortcut(ToKeySequence(shortcut_));
        }
        action->setEnabled(enabled_);
    }
}

void MenuItem::RenderInto(QMenuBar* bar) {
    WatchShortcuts();
    FollowFocusForEditing();
    for (const auto& menu_item : items_) {
        QMenu* menu = bar->addMenu(MenuText(menu_item->text_));
        QObject::connect(menu, &QMenu::aboutToShow, menu, [] { Guarded([] { UpdateMenus(); }); });
        menu_item->TrackAction(menu->menuAction());
        menu_item->RenderItems(menu);
    }
}

void MenuItem::RenderItems(QMenu* menu) {
    for (const auto& item : items_) {
        if (item->IsSeparator()) {
            item->TrackAction(menu->addSeparator());
        } else if (item->Count() > 0) {
            QMenu* submenu = menu->addMenu(MenuText(item->text_));
            item->TrackAction(submenu->menuAction());
            item->RenderItems(submenu);
        } else {
            QAction* action = menu->addAction(MenuText(item->text_));
            const std::string name = item->name_;
            QObject::connect(action, &QAction::triggered, action,
                             [name] { Guarded([&name] { DispatchMenuCommand(name); }); });
            item->TrackAction(action);
        }
    }
}

}  // namespace platform
