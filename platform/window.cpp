#include "platform/window.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/guard.h"
#include "platform/menu.h"
#include "platform/system_font.h"

namespace platform {

// The Qt side of a window: passes closing, activation and the Return and Escape keys on.
class WindowWidget : public QMainWindow {
  public:
    explicit WindowWidget(Window* owner) : owner_(owner) {
        setCentralWidget(new QWidget);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        Guarded([this] { owner_->OnCloseRequested(); });
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
            owner_->OnActivated();
        }
        QMainWindow::changeEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Keys that reach the window were not used by the focused control.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                Guarded([this] { owner_->PressDefaultButton(); });
                return;
            }
            if (event->key() == Qt::Key_Escape) {
                Guarded([this] { owner_->PressCancelButton(); });
                return;
            }
        }
        QMainWindow::keyPressEvent(event);
    }

  private:
    Window* owner_;
};

namespace {

struct WindowList {
    std::vector<Window*> open;  // front first
    // Declared after `open`, so destroyed before it: a window leaves `open` as it goes.
    std::vector<std::unique_ptr<Window>> owned;
};

// The list is never destroyed. The normal shutdown releases every window (ReleaseWindows);
// a process that exits from inside the event loop (Qt's X11 platform does so when the
// display goes away) still has its QApplication and widgets, and a static destructor must
// not tear windows down under them.
WindowList& Windows() {
    static auto* list = new WindowList;
    return *list;
}

void BringToFront(Window* window) {
    auto& open = Windows().open;
    open.erase(std::remove(open.begin(), open.end(), window), open.end());
    open.insert(open.begin(), window);
}

void ForgetOpen(Window* window) {
    auto& open = Windows().open;
    open.erase(std::remove(open.begin(), open.end(), window), open.end());
}

// Releases a closed window the platform owns, once the event that closed it has finished.
void ReleaseLater(Window* window) {
    QTimer::singleShot(0, qApp, [window] {
        auto& owned = Windows().owned;
        auto it = std::find_if(owned.begin(), owned.end(),
                               [window](const auto& held) { return held.get() == window; });
        if (it != owned.end()) {
            std::unique_ptr<Window> released = std::move(*it);
            owned.erase(it);
        }
    });
}

}  // namespace

Window::Window() : widget_(std::make_unique<WindowWidget>(this)) {
    // Controls inherit the system font unless their own properties name another.
    widget_->setFont(SystemFont());
}

Window::~Window() {
    ForgetOpen(this);
    // The widgets go first: the controls' connections live as long as their widgets.
    widget_.reset();
    owned_.clear();
}

QMainWindow* Window::Widget() const {
    return widget_.get();
}

QWidget* Window::ContentArea() const {
    return widget_->centralWidget();
}

void Window::Constructor() {
    Layout();
    CreateControls();
    AddMenuHandlers(*this);
    if (visible_) {
        Open();
    }
}

void Window::Open() {
    opened_ = true;
    open_ = true;
    BringToFront(this);
    // Menus live in each window here, so a window without a menu bar of its own shows the
    // application's: its commands work whichever window is in front.
    if (!widget_->menuWidget()) {
        if (Application* app = GetAppObject(); app && app->GetMenuBar()) {
            ShowMenuBar(app->GetMenuBar());
        }
    }
    ApplyFocusOrder();
    for (Control* control : registered_) {
        control->Event_Open();
    }
    Event_Open();
    // The keyboard starts in the form, so that keys typed at once are not lost.
    FocusFirstControlIn(ContentArea());
    Show();
}

void Window::Show() {
    // A window made hidden opens, with its open events, the first time it is shown.
    if (!opened_) {
        Open();
        return;
    }
    open_ = true;
    BringToFront(this);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    ForgetOpen(this);
    widget_->hide();
    ReleaseLater(this);
}

void Window::OnCloseRequested() {
    Close();
}

void Window::OnActivated() {
    if (open_) {
        BringToFront(this);
    }
}

void Window::Adopt(std::unique_ptr<Control> control) {
    control->window_ = this;
    owned_.push_back(std::move(control));
}

void Window::AddControl(std::string_view name, Control& control) {
    if (control.Name().empty()) {
        control.SetName(std::string(name));
    }
    control.window_ = this;
    auto key = std::make_pair(std::string(name), control.Index());
    // The first control registered under a name and index keeps it.
    if (registry_.emplace(std::move(key), &control).second) {
        registered_.push_back(&control);
    }
}

Control* Window::ControlByName(std::string_view name) const {
    return ControlByNameIndex(name, Control::kNoIndex);
}

Control* Window::ControlByNameIndex(std::string_view name, int32_t index) const {
    auto it = registry_.find(std::make_pair(std::string(name), index));
    return it == registry_.end() ? nullptr : it->second;
}

void Window::FinishEditing() {
    for (Control* control : registered_) {
        if (auto* field = dynamic_cast<EditField*>(control)) {
            field->FinishEditing();
        }
    }
}

void Window::PlaceControlsIn(QWidget* area) {
    for (const auto& control : owned_) {
        if (auto* rect = dynamic_cast<RectControl*>(control.get())) {
            if (rect->Widget() && rect->Widget()->parentWidget() == area) {
                rect->Place();
            }
        }
    }
}

void Window::ApplyFocusOrder() {
    // Depth first through the containers, each container's controls by TabIndex.
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> visit = [&](QWidget* area) {
        std::vector<RectControl*> children;
        for (Control* control : registered_) {
            auto* rect = dynamic_cast<RectControl*>(control);
            if (rect && rect->Widget() && rect->Widget()->parentWidget() == area) {
                children.push_back(rect);
            }
        }
        std::stable_sort(children.begin(), children.end(),
                         [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
        for (RectControl* child : children) {
            if (child->TakesTabFocus()) {
                chain.push_back(child->Widget());
            } else if (child->Widget()->focusPolicy() != Qt::NoFocus) {
                child->Widget()->setFocusPolicy(Qt::ClickFocus);
            }
            for (int page = 1; QWidget* inner = child->ChildArea(page); ++page) {
                visit(inner);
                if (inner == child->Widget()) {
                    break;  // a group box has one area
                }
            }
        }
    };
    visit(ContentArea());
    for (size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void Window::FocusFirstControlIn(QWidget* area) {
    QWidget* window = widget_.get();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // The tabs only turn the pages; a panel's controls are those of its page.
        const bool tabs = qobject_cast<QTabBar*>(w) || w->focusProxy();
        if (!tabs && area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(area)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Window::SetDefaultButton(PushButton* button, bool is_default) {
    if (is_default) {
        default_button_ = button;
    } else if (default_button_ == button) {
        default_button_ = nullptr;
    }
}

void Window::SetCancelButton(PushButton* button, bool is_cancel) {
    if (is_cancel) {
        cancel_button_ = button;
    } else if (cancel_button_ == button) {
        cancel_button_ = nullptr;
    }
}

void Window::PressDefaultButton() {
    if (default_button_ && default_button_->Widget()->isVisible() && default_button_->Enabled()) {
        default_button_->Push();
    }
}

void Window::PressCancelButton() {
    if (cancel_button_ && cancel_button_->Widget()->isVisible() && cancel_button_->Enabled()) {
        cancel_button_->Push();
    }
}

void Window::SetMenuBar(MenuBar* bar) {
    menu_bar_ = bar;
    ShowMenuBar(bar);
}

void Window::ShowMenuBar(MenuBar* bar) {
    auto* qt_bar = new QMenuBar;
    if (bar) {
        bar->RenderInto(qt_bar);
    }
    widget_->setMenuBar(qt_bar);
    qt_bar->setVisible(menu_bar_visible_);
}

void Window::AddMenuHandler(std::string item_name, std::function<bool()> handler) {
    menu_handlers_.Add(std::move(item_name), std::move(handler));
}

bool Window::HandleMenuCommand(std::string_view item_name) {
    return menu_handlers_.Handle(item_name);
}

std::string Window::Title() const {
    return widget_->windowTitle().toStdString();
}

void Window::ApplySizePolicy() {
    ContentArea()->setFixedSize(width_, height_);
    if (!resizeable_) {
        widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // Undo an earlier fixed size: the settings may come in any order.
        widget_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ContentArea()->setMinimumSize(0, 0);
        ContentArea()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(width_, height_);
    }
}

void Window::ApplyButtons() {
    Qt::WindowFlags flags = frame_ == 0 ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, close_button_);
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimize_button_);
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximize_button_ && resizeable_);
    widget_->setWindowFlags(flags);
}

void Window::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Width") {
        width_ = static_cast<int>(value.AsInt());
        ApplySizePolicy();
    } else if (key == "Height") {
        height_ = static_cast<int>(value.AsInt());
        ApplySizePolicy();
    } else if (key == "Resizeable") {
        resizeable_ = value.AsBool();
        ApplySizePolicy();
        ApplyButtons();
    } else if (key == "Title") {
        widget_->setWindowTitle(QString::fromStdString(value.AsText()));
    } else if (key == "Visible") {
        visible_ = value.AsBool();
    } else if (key == "CloseButton") {
        close_button_ = value.AsBool();
        ApplyButtons();
    } else if (key == "MinimizeButton") {
        minimize_button_ = value.AsBool();
        ApplyButtons();
    } else if (key == "MaximizeButton") {
        maximize_button_ = value.AsBool();
        ApplyButtons();
    } else if (key == "Frame") {
        frame_ = static_cast<int>(value.AsInt());
        ApplyButtons();
    } else if (key == "MenuBarVisible") {
        menu_bar_visible_ = value.AsBool();
        if (QWidget* bar = widget_->menuWidget()) {
            bar->setVisible(menu_bar_visible_);
        }
    } else {
        throw std::invalid_argument("unknown window property key: " + std::string(key));
    }
}

void AdoptWindow(std::unique_ptr<Window> window) {
    Windows().owned.push_back(std::move(window));
}

std::vector<Window*> OpenWindows() {
    return Windows().open;
}

Window* FrontWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        for (Window* window : Windows().open) {
            if (window->Widget() == active) {
                return window;
            }
        }
    }
    return Windows().open.empty() ? nullptr : Windows().open.front();
}

void ReleaseWindows() {
    auto& list = Windows();
    list.open.clear();
    // Released one by one, the newest first, so no window outlives one it refers to.
    while (!list.owned.empty()) {
        std::unique_ptr<Window> window = std::move(list.owned.back());
        list.owned.pop_back();
    }
}

}  // namespace platform
