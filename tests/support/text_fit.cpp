#include "support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include "platform/control.h"
#include "platform/window.h"

namespace testsupport {
namespace {

std::string Describe(QSize needed, QRect room) {
    return "needs " + std::to_string(needed.width()) + " x " + std::to_string(needed.height()) +
           ", has " + std::to_string(room.width()) + " x " + std::to_string(room.height());
}

std::string Compare(QSize needed, QRect room) {
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    return fits ? std::string() : Describe(needed, room);
}

// A label draws its text in its contents rectangle, word-wrapped when it is multi-line. A line
// break at the end only adds an empty line below the text.
std::string LabelOverflow(const QLabel& label) {
    QString text = label.text();
    while (text.endsWith(u'\n')) {
        text.chop(1);
    }
    const QRect room = label.contentsRect();
    int flags = int(label.alignment());
    if (label.wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(room.left(), room.top(), room.width(), QWIDGETSIZE_MAX), flags, text);
    return Compare(needed.size(), room);
}

// The caption of a button sits in the part of the button the style keeps for it: beside the
// indicator of a check box or radio button, within the bevel of a push button.
std::string ButtonOverflow(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle* style = button.style();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    } else {
        const bool check_box = qobject_cast<const QCheckBox*>(&button) != nullptr;
        contents = check_box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect indicator = style->subElementRect(
            check_box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
            &button);
        if (!button.rect().contains(indicator)) {
            return "indicator " + Describe(indicator.size(), button.rect());
        }
    }
    if (option.text.isEmpty()) {
        return {};
    }
    const QRect room = style->subElementRect(contents, &option, &button);
    return Compare(button.fontMetrics().size(Qt::TextShowMnemonic, option.text), room);
}

// A group box's title runs along its top edge, from the style's left margin.
std::string GroupBoxOverflow(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box.alignment();
    const QRect title =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (box.rect().contains(title)) {
        return {};
    }
    return "title " + Describe(title.size(), box.rect());
}

}  // namespace

std::string TextOverflow(const platform::RectControl& control) {
    const QWidget* widget = control.Widget();
    if (!widget) {
        return {};
    }
    // The style may set fonts and margins when it polishes a widget, before it first shows.
    widget->ensurePolished();
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return LabelOverflow(*label);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ButtonOverflow(*button);
    }
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return GroupBoxOverflow(*box);
    }
    return {};
}

std::string TextOverflows(const platform::Window& window) {
    std::string report;
    for (const platform::Control* control : window.Controls()) {
        auto* shown = dynamic_cast<const platform::RectControl*>(control);
        if (!shown) {
            continue;
        }
        const std::string overflow = TextOverflow(*shown);
        if (!overflow.empty()) {
            report += control->Name();
            if (control->IsElement()) {
                report += "(" + std::to_string(control->Index()) + ")";
            }
            report += ": " + overflow + "\n";
        }
    }
    return report;
}

}  // namespace testsupport
