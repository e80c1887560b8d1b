#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/exceptions.h"
#include "platform/menu_handlers.h"
#include "platform/property.h"

class QMainWindow;
class QWidget;

namespace platform {

class MenuBar;
class PushButton;
class WindowWidget;

// A fixed-size document window with a menu bar and a registry of its controls by name and
// by name and index. Construction raises Layout, CreateControls and AddMenuHandlers, then
// the window opens: each control's Open, then the window's own.
class Window : public PropertyTarget {
  public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Constructs the window and, when its settings make it visible, opens it.
    void Constructor();

    // Class events.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window& window) { (void)window; }
    virtual void Event_Open() {}
    virtual void Event_EnableMenuItems() {}

    // Makes a control of class T for this window, not yet registered.
    template <class T>
    T& New() {
        auto control = std::make_unique<T>();
        T& made = *control;
        Adopt(std::move(control));
        return made;
    }
    // Registers a control under its name, and an array element also under its index.
    void AddControl(std::string_view name, Control& control);
    Control* ControlByName(std::string_view name) const;
    Control* ControlByNameIndex(std::string_view name, int32_t index) const;
    // Looks a control up and casts it to T: NilObjectException when nothing is registered,
    // IllegalCastException when the control is of another kind.
    template <class T>
    T& Get(std::string_view name) const {
        return CastTo<T>(ControlByName(name));
    }
    template <class T>
    T& Get(std::string_view name, int32_t index) const {
        return CastTo<T>(ControlByNameIndex(name, index));
    }
    // Registered controls, in the order of registration.
    const std::vector<Control*>& Controls() const { return registered_; }
    // Ends the user's edit in progress in every field of the window, so that a command acts
    // on finished values even when a field still has the focus.
    void FinishEditing();

    // The window's own menu bar. A window without one shows the application's once it opens.
    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const { return menu_bar_; }
    // Binds a menu handler (true = handled) to an item name, for while this window is in front.
    void AddMenuHandler(std::string item_name, std::function<bool()> handler);
    // Runs the handler bound to the item name; false when none is bound or it declined.
    bool HandleMenuCommand(std::string_view item_name);

    void SetProperty(std::string_view key, const PropertyValue& value) override;
    std::string Title() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Resizeable() const { return resizeable_; }
    bool IsOpen() const { return open_; }
    // Shows the window; a window that has not opened yet opens first.
    void Show();
    // Closes the window; it leaves the list of open windows and is released later.
    void Close();

    QMainWindow* Widget() const;
    // The area below the menu bar that window coordinates refer to.
    QWidget* ContentArea() const;
    PushButton* DefaultButton() const { return default_button_; }
    void SetDefaultButton(PushButton* button, bool is_default);
    void SetCancelButton(PushButton* button, bool is_cancel);

    // Places again the controls whose container area is `area` (a tab page that moved).
    void PlaceControlsIn(QWidget* area);
    // Gives the keyboard focus to the first control inside `area`, in focus order, that can
    // take it now (enabled, shown, a Tab stop); a tab panel's shown page stands for the panel.
    void FocusFirstControlIn(QWidget* area);

  private:
    friend class WindowWidget;
    void Adopt(std::unique_ptr<Control> control);
    void Open();
    void ApplyFocusOrder();
    void PressDefaultButton();
    void PressCancelButton();
    void OnActivated();
    void OnCloseRequested();
    void ApplySizePolicy();
    void ApplyButtons();
    void ShowMenuBar(MenuBar* bar);

    template <class T>
    static T& CastTo(Control* control) {
        Control& found = Deref(control);
        if (auto* cast = dynamic_cast<T*>(&found)) {
            return *cast;
        }
        throw IllegalCastException(found.Name());
    }

    std::unique_ptr<WindowWidget> widget_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> registered_;
    std::map<std::pair<std::string, int32_t>, Control*, std::less<>> registry_;
    MenuHandlers menu_handlers_;
    MenuBar* menu_bar_ = nullptr;
    PushButton* default_button_ = nullptr;
    PushButton* cancel_button_ = nullptr;
    int width_ = 300;
    int height_ = 300;
    bool resizeable_ = true;
    bool visible_ = false;
    bool open_ = false;
    bool opened_ = false;  // the open events have run
    bool menu_bar_visible_ = true;
    bool close_button_ = true;
    bool minimize_button_ = true;
    bool maximize_button_ = true;
    int frame_ = 0;
};

// The windows of the process. The platform owns windows made with NewWindow until they are
// closed or the process shuts down.
template <class T>
T& NewWindow();
void AdoptWindow(std::unique_ptr<Window> window);
// Open windows, the front one first.
std::vector<Window*> OpenWindows();
Window* FrontWindow();
// The open window of class T, or null: a window class's implicit instance.
template <class T>
T* GetImplicitWindow() {
    for (Window* window : OpenWindows()) {
        if (auto* found = dynamic_cast<T*>(window)) {
            return found;
        }
    }
    return nullptr;
}
// Releases every window the platform owns (shutdown).
void ReleaseWindows();

// The global accessor of a window class: the open window of class T, or else a new one, made
// and constructed (and so opened, when its settings make it visible).
template <class T>
T& ImplicitInstance();

template <class T>
T& NewWindow() {
    auto window = std::make_unique<T>();
    T& made = *window;
    AdoptWindow(std::move(window));
    return made;
}

template <class T>
T& ImplicitInstance() {
    if (T* open = GetImplicitWindow<T>()) {
        return *open;
    }
    T& made = NewWindow<T>();
    made.Constructor();
    return made;
}

}  // namespace platform
