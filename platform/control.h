#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>

#include "platform/property.h"

class QWidget;

namespace platform {

class Window;

// A control of a window: its name, its index in a control array, the window it belongs to
// and the handlers attached to its events.
class Control : public PropertyTarget {
  public:
    // The index of a control that belongs to no array.
    static constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();
    using EventHandler = std::function<void(Control&)>;

    Control() = default;
    ~Control() override = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t Index() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }
    bool IsElement() const { return index_ != kNoIndex; }

    // The window the control belongs to, or null.
    Window* GetWindow() const { return window_; }

    // Completes the creation of the control.
    virtual void Constructor() {}

    // Attaches a handler to one event of this control ("Change", "Action", "Open", ...); it
    // runs, with this control, for every later occurrence of the event.
    void InstallInstanceEventHandler(std::string_view event, EventHandler handler);
    bool HasInstanceEventHandler(std::string_view event) const;

    void SetProperty(std::string_view key, const PropertyValue& value) override;

    // Raised once when the window opens, after all its controls exist.
    virtual void Event_Open() { RaiseInstanceEvent("Open"); }

  protected:
    // Calls the instance handler of the event, if one is attached.
    void RaiseInstanceEvent(std::string_view event);
    [[noreturn]] static void UnknownProperty(std::string_view key);

  private:
    friend class Window;
    Window* window_ = nullptr;
    std::string name_;
    int32_t index_ = kNoIndex;
    std::map<std::string, EventHandler, std::less<>> handlers_;
};

// A visible control: a Qt widget placed in window coordinates inside its container.
class RectControl : public Control {
  public:
    RectControl() = default;
    ~RectControl() override;

    // Makes the control's widget; the control keeps it in the window's content area until its
    // container and geometry are known.
    void Constructor() override;
    QWidget* Widget() const;

    // Geometry in window coordinates.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetGeometry(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string HelpTag() const;
    void SetHelpTag(const std::string& text);
    int TabIndex() const { return tab_index_; }
    bool TabStop() const { return tab_stop_; }
    // The page of the window's tab panel that holds the control, from 1; 0 = on the window.
    int TabPanelIndex() const { return tab_panel_index_; }
    // The name of the containing control; empty for a control on the window itself.
    const std::string& InitialParent() const { return initial_parent_; }

    void SetProperty(std::string_view key, const PropertyValue& value) override;
    void BeginPropertyList() override;
    void EndPropertyList() override;

    // A container gives the widget that holds its children on a page (1-based where it has
    // pages); other controls give null.
    virtual QWidget* ChildArea(int page) const;

    // Whether the control can take the keyboard focus with the Tab key.
    virtual bool TakesTabFocus() const;

  protected:
    // Makes the kind's widget in parent (null outside a window). A widget made in its parent
    // takes the parent's font while it is built, before its own class can react to a change.
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Runs once the widget is the control's (connections that need Widget()).
    virtual void WidgetCreated() {}
    // Puts another widget in place of the current one (same parent, geometry and state).
    void ReplaceWidget(QWidget* replacement);
    // Colours one role of the widget's palette, active and inactive: a disabled control keeps
    // the style's dimmed colours. Within a property list the palette changes once, at its end.
    void SetColor(QPalette::ColorRole role, Color color);

  private:
    friend class Window;
    // Moves the widget into its container at its window-coordinate geometry.
    void Place();
    void SetFontProperty(std::string_view key, const PropertyValue& value);
    // Gives the widget the control's own font, if that changed since it was last given.
    void PassOnFont();
    void PassOnColors();

    QPointer<QWidget> widget_;
    // Only the font keys the control's properties set; the rest comes from its container.
    QFont own_font_;
    QFont passed_font_;
    std::vector<std::pair<QPalette::ColorRole, QColor>> colors_to_pass_;
    int open_property_lists_ = 0;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tab_index_ = 0;
    bool tab_stop_ = true;
    int tab_panel_index_ = 0;
    std::string initial_parent_;
};

}  // namespace platform
