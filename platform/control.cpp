/*
 * Control keeps one handler per event name and calls it when the event is raised. RectControl owns
 * a Qt widget through a QPointer, keeps its geometry in window coordinates, and lets Place turn
 * that into coordinates inside its container's child area. Properties are set by key down the
 * class chain: RectControl takes geometry, placement, state and font keys, and passes the rest to
 * Control. Control takes Name and Index and throws for any other key. Font and colour changes wait
 * while property lists are open and reach the widget when the outermost list ends.
 */
#include "platform/control.h"

#include <stdexcept>

#include <QWidget>

#include "platform/window.h"

namespace platform {

void Control::InstallInstanceEventHandler(std::string_view event, EventHandler handler) {
    // A second handler for the same event replaces the first.
    handlers_.insert_or_assign(std::string(event), std::move(handler));
}

bool Control::HasInstanceEventHandler(std::string_view event) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    return handlers_.find(event) != handlers_.end();
}

void Control::RaiseInstanceEvent(std::string_view event) {
    // An event with no attached handler is ignored.
    auto it = handlers_.find(event);
    if (it != handlers_.end()) {
        // A copy keeps the handler alive should it replace itself while it runs.
        EventHandler handler = it->second;
        handler(*this);
    }
}

void Control::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Name") {
        SetName(value.AsText());
    } else if (key == "Index") {
        SetIndex(static_cast<int32_t>(value.AsInt()));
    } else {
        UnknownProperty(key);
    }
}

void Control::UnknownProperty(std::string_view key) {
    // An unknown key is an error, never silently skipped.
    throw std::invalid_argument("unknown property key: " + std::string(key));
}

RectControl::~RectControl() {
    // A widget that never joined a window has no parent to delete it.
    if (widget_ && !widget_->parent()) {
        // A widget with a parent is deleted by Qt with that parent, and the QPointer then reads
        // null, so it is not deleted twice here.
        delete widget_.data();
    }
}

void RectControl::Constructor() {
    Window* window = GetWindow();
    // Outside a window the widget has no parent and is not shown; inside one it starts in the
    // content area, where window coordinates apply unchanged.
    QWidget* widget = CreateWidget(window ? window->ContentArea() : nullptr);
    widget_ = widget;
    widget->setGeometry(left_, top_, width_, height_);
    if (widget->parentWidget()) {
        widget->show();
    }
    WidgetCreated();
}

QWidget* RectControl::Widget() const {
    return widget_.data();
}

void RectControl::ReplaceWidget(QWidget* replacement) {
    QWidget* old = widget_;
    if (old) {
        // The replacement takes over the old widget's place, state and z-order, so the swap cannot
        // be seen; with no old widget it keeps whatever parent it has.
        replacement->setParent(old->parentWidget());
        replacement->setGeometry(old->geometry());
        replacement->setEnabled(old->isEnabled());
        replacement->setToolTip(old->toolTip());
        replacement->setFont(own_font_);
        replacement->setPalette(old->palette());
        // The replacement was given the own font directly, so nothing is left to pass on later.
        passed_font_ = own_font_;
        replacement->setVisible(!old->isHidden());
        replacement->stackUnder(old);
    }
    widget_ = replacement;
    delete old;
}

void RectControl::SetGeometry(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Place();
}

void RectControl::Place() {
    if (!widget_) {
        return;
    }
    Window* window = GetWindow();
    QWidget* area = window ? window->ContentArea() : nullptr;
    // If the container name matches no RectControl, or that control gives no area for the page,
    // the widget stays in the content area.
    if (window && !initial_parent_.empty()) {
        if (auto* parent = dynamic_cast<RectControl*>(window->ControlByName(initial_parent_))) {
            if (QWidget* child_area = parent->ChildArea(tab_panel_index_)) {
                area = child_area;
            }
        }
    }
    QPoint origin(0, 0);
    if (area && window && area != window->ContentArea()) {
        // Example: an area whose corner lies at (100, 40) in the content area places a control
        // with Left 120 and Top 50 at (20, 10) inside it.
        origin = area->mapTo(window->ContentArea(), QPoint(0, 0));
    }
    if (area && widget_->parentWidget() != area) {
        // Reparenting hides a widget, so its visibility before the move is restored.
        const bool hidden = widget_->isHidden();
        widget_->setParent(area);
        widget_->setVisible(!hidden);
    }
    widget_->setGeometry(left_ - origin.x(), top_ - origin.y(), width_, height_);
}

bool RectControl::Visible() const {
    return widget_ ? !widget_->isHidden() : true;
}

void RectControl::SetVisible(bool visible) {
    if (widget_) {
        widget_->setVisible(visible);
    }
}

bool RectControl::Enabled() const {
    // WA_ForceDisabled is set only by disabling this widget itself, so a control inside a disabled
    // container still reports its own Enabled setting.
    return widget_ ? !widget_->testAttribute(Qt::WA_ForceDisabled) : true;
}

void RectControl::SetEnabled(bool enabled) {
    if (widget_) {
        widget_->setEnabled(enabled);
    }
}

std::string RectControl::HelpTag() const {
    return widget_ ? widget_->toolTip().toStdString() : std::string();
}

void RectControl::SetHelpTag(const std::string& text) {
    if (widget_) {
        widget_->setToolTip(QString::fromStdString(text));
    }
}

QWidget* RectControl::ChildArea(int page) const {
    (void)page;
    // Plain controls hold no children.
    return nullptr;
}

bool RectControl::TakesTabFocus() const {
    // All three must hold: a widget exists, TabStop is on, and the widget's focus policy includes
    // Tab focus.
    return widget_ && tab_stop_ && (widget_->focusPolicy() & Qt::TabFocus);
}

void RectControl::SetFontProperty(std::string_view key, const PropertyValue& value) {
    QFont& font = own_font_;
    if (key == "TextFont") {
        const std::string& family = value.AsText();
        if (family != "System" && !family.empty()) {
            font.setFamily(QString::fromStdString(family));
        } else {
            // Clearing the family bits makes the family come from the container again.
            font.setResolveMask(font.resolveMask() &
                                ~(QFont::FamilyResolved | QFont::FamiliesResolved));
        }
    } else if (key == "TextSize") {
        // Sizes are pixels, as the window's geometry is; 0 is the system size.
        const int size = static_cast<int>(value.AsInt());
        if (size > 0) {
            font.setPixelSize(size);
        } else {
            // With its size bit cleared, the font takes the size of the container.
            font.setResolveMask(font.resolveMask() & ~QFont::SizeResolved);
        }
    } else if (key == "Bold") {
        font.setBold(value.AsBool());
    } else if (key == "Italic") {
        font.setItalic(value.AsBool());
    } else if (key == "Underline") {
        font.setUnderline(value.AsBool());
    }
    // A list names family, size and style one key at a time: its font is passed on once, at
    // the list's end.
    if (open_property_lists_ == 0) {
        // Outside a property list each font key reaches the widget at once.
        PassOnFont();
    }
}

void RectControl::PassOnFont() {
    // Most lists restate what the control already has, and each real change goes down the
    // widget's whole subtree and raises a font change on every widget of it.
    if (!widget_ ||
        (own_font_ == passed_font_ && own_font_.resolveMask() == passed_font_.resolveMask())) {
        return;
    }
    widget_->setFont(own_font_);
    passed_font_ = own_font_;
}

void RectControl::SetColor(QPalette::ColorRole role, Color color) {
    colors_to_pass_.emplace_back(role, QColor::fromRgb(color.rgb));
    if (open_property_lists_ == 0) {
        PassOnColors();
    }
}

void RectControl::PassOnColors() {
    if (!widget_ || colors_to_pass_.empty()) {
        return;
    }
    QPalette palette = widget_->palette();
    for (const auto& [role, color] : colors_to_pass_) {
        // The Disabled group is left alone, so a disabled control keeps the style's dimmed
        // colours.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, role, color);
        }
    }
    colors_to_pass_.clear();
    widget_->setPalette(palette);
}

void RectControl::BeginPropertyList() {
    ++open_property_lists_;
}

void RectControl::EndPropertyList() {
    // Lists can nest; only the end of the outermost one passes font and colours on.
    if (--open_property_lists_ == 0) {
        PassOnFont();
        PassOnColors();
    }
}

void RectControl::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Left") {
        // Each geometry key changes one value and keeps the other three.
        SetGeometry(static_cast<int>(value.AsInt()), top_, width_, height_);
    } else if (key == "Top") {
        SetGeometry(left_, static_cast<int>(value.AsInt()), width_, height_);
    } else if (key == "Width") {
        SetGeometry(left_, top_, static_cast<int>(value.AsInt()), height_);
    } else if (key == "Height") {
        SetGeometry(left_, top_, width_, static_cast<int>(value.AsInt()));
    } else if (key == "TabPanelIndex") {
        tab_panel_index_ = static_cast<int>(value.AsInt());
        Place();
    } else if (key == "InitialParent") {
        initial_parent_ = value.AsText();
        Place();
    } else if (key == "TabIndex") {
        tab_index_ = static_cast<int>(value.AsInt());
    } else if (key == "TabStop") {
        tab_stop_ = value.AsBool();
    } else if (key == "Visible") {
        SetVisible(value.AsBool());
    } else if (key == "Enabled") {
        SetEnabled(value.AsBool());
    } else if (key == "HelpTag") {
        SetHelpTag(value.AsText());
    } else if (key == "TextFont" || key == "TextSize" || key == "Bold" || key == "Italic" ||
               key == "Underline") {
        // Font keys that arrive before the widget exists are dropped.
        if (widget_) {
            SetFontProperty(key, value);
        }
    } else {
        Control::SetProperty(key, value);
    }
}

}  // namespace platform
