#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace platform {

// A menu or a menu item of the model that windows render into their Qt menu bars. A menu is
// an item that holds items; the text "-" makes a separator. Items are found and handlers are
// bound by name.
class MenuItem {
  public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // Written "Cmd+Q": the command modifier (Ctrl here), a plus sign and the key; empty = none.
    const std::string& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut);
    bool AutoEnable() const { return auto_enable_; }
    void SetAutoEnable(bool auto_enable) { auto_enable_ = auto_enable; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsSeparator() const { return text_ == "-"; }

    void Append(std::unique_ptr<MenuItem> item);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int position) const;
    MenuItem* Parent() const { return parent_; }
    // The item of this menu with the name, or null.
    MenuItem* Child(std::string_view name) const;
    // This item or any item below it with the name, or null.
    MenuItem* Lookup(std::string_view name);

    // Draws the model into a Qt menu bar: one QMenu per menu, one QAction per item.
    void RenderInto(QMenuBar* bar);

  private:
    void RenderItems(QMenu* menu);
    void TrackAction(QAction* action);
    void UpdateActions();

    std::string name_;
    std::string text_;
    std::string shortcut_;
    bool auto_enable_ = true;
    bool enabled_ = true;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<QAction*> actions_;
    // Context of the connections that keep actions_ current; goes with the item.
    std::unique_ptr<QObject> tracker_;
};

// The menu bar: a menu item whose items are the menus.
class MenuBar : public MenuItem {};

// The application's quit command.
class QuitMenuItem : public MenuItem {};

// An item that belongs in the application menu (the About command).
class AppleMenuItem : public MenuItem {};

}  // namespace platform
