#include "platform/line_edit.h"

#include <QFocusEvent>

namespace platform {

void LineEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&to_menu);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace platform
