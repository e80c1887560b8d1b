#include "platform/buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/guard.h"
#include "platform/window.h"

namespace platform {
namespace {

// A check box or radio button that answers a click anywhere in its rectangle, not only on its
// indicator and caption: the program's check boxes have no caption of their own.
template <class Base>
class WholeAreaButton : public Base {
  public:
    using Base::Base;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace

QAbstractButton* ButtonControl::Button() const {
    return static_cast<QAbstractButton*>(Widget());
}

void ButtonControl::WidgetCreated() {
    QAbstractButton* button = Button();
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this] { Guarded([this] { Act(); }); });
}

void ButtonControl::Act() {
    // A click takes the focus and so ends the edit it leaves; a press from code, as a menu
    // command makes, leaves the focus where it is, and the action must not read a value
    // whose edit is unfinished.
    if (Window* window = GetWindow()) {
        window->FinishEditing();
    }
    Event_Action();
}

std::string ButtonControl::Caption() const {
    if (!Button()) {
        return {};
    }
    return Button()->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
}

void ButtonControl::SetCaption(const std::string& caption) {
    if (Button()) {
        // A single ampersand would become a mnemonic; captions show it as typed.
        Button()->setText(QString::fromStdString(caption).replace(u'&', QStringLiteral("&&")));
    }
}

void ButtonControl::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Caption") {
        SetCaption(value.AsText());
    } else {
        RectControl::SetProperty(key, value);
    }
}

bool TwoStateButton::Value() const {
    return Button() && Button()->isChecked();
}

void TwoStateButton::SetValue(bool value) {
    if (Button()) {
        Button()->setChecked(value);
    }
}

void TwoStateButton::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Value") {
        SetValue(value.AsBool());
    } else {
        ButtonControl::SetProperty(key, value);
    }
}

QWidget* CheckBox::CreateWidget(QWidget* parent) {
    return new WholeAreaButton<QCheckBox>(parent);
}

QWidget* RadioButton::CreateWidget(QWidget* parent) {
    return new WholeAreaButton<QRadioButton>(parent);
}

void RadioButton::SetValue(bool value) {
    if (!Button()) {
        return;
    }
    // Qt refuses to clear a checked button of an exclusive group; clearing one here leaves
    // the group with nothing selected, as it does before any choice.
    Button()->setAutoExclusive(value);
    Button()->setChecked(value);
    Button()->setAutoExclusive(true);
}

QWidget* PushButton::CreateWidget(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

void PushButton::SetProperty(std::string_view key, const PropertyValue& value) {
    if (key == "Default") {
        default_ = value.AsBool();
        static_cast<QPushButton*>(Widget())->setDefault(default_);
        if (Window* window = GetWindow()) {
            window->SetDefaultButton(this, default_);
        }
    } else if (key == "Cancel") {
        cancel_ = value.AsBool();
        if (Window* window = GetWindow()) {
            window->SetCancelButton(this, cancel_);
        }
    } else {
        ButtonControl::SetProperty(key, value);
    }
}

}  // namespace platform
