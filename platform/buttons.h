#pragma once

#include <string>

#include "platform/control.h"

class QAbstractButton;

namespace platform {

// Common ground of check boxes, radio buttons and push buttons: a caption and a click.
class ButtonControl : public RectControl {
  public:
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetProperty(std::string_view key, const PropertyValue& value) override;

    // Raised when the user clicks the control (and for a push button, when code presses it).
    virtual void Event_Action() { RaiseInstanceEvent("Action"); }

  protected:
    QAbstractButton* Button() const;
    // Ends the edits in progress of the window's fields, then raises Action.
    void Act();
    // Connects the widget's click to Event_Action.
    void WidgetCreated() override;
};

// A button that is on or off: its Value is ticked or selected.
class TwoStateButton : public ButtonControl {
  public:
    bool Value() const;
    virtual void SetValue(bool value);
    void SetProperty(std::string_view key, const PropertyValue& value) override;
};

// A check box without caption of its own in this program; the user cannot tick a disabled box.
class CheckBox : public TwoStateButton {
  protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A radio button; the radio buttons that share one container form one exclusive group.
class RadioButton : public TwoStateButton {
  public:
    void SetValue(bool value) override;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A push button; the window's default button answers the Return key.
class PushButton : public ButtonControl {
  public:
    // Presses the button from code: raises Action as a click does, within the call.
    void Push() { Act(); }
    bool Default() const { return default_; }
    bool Cancel() const { return cancel_; }
    void SetProperty(std::string_view key, const PropertyValue& value) override;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace platform
