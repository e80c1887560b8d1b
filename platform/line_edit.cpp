#include "platform/line_edit.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace platform {

void LineEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&to_menu);
        FollowMenuBar();
        return;
    }
    QLineEdit::focusOutEvent(event);
}

void LineEdit::FollowMenuBar() {
    disconnect(menu_bar_watch_);
    menu_bar_watch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now == this) {
                disconnect(menu_bar_watch_);
            } else if (now && now->window() == window() && !qobject_cast<QMenuBar*>(now)) {
                deselect();
                disconnect(menu_bar_watch_);
            }
            // Otherwise the menu bar or one of its menus still has the keyboard, or the window
            // is not active: the field waits.
        });
}

void LineEdit::HoldBack(const QString& text, int cursor) {
    held_back_ = Edit{text, cursor};
}

bool LineEdit::event(QEvent* event) {
    // An event can end the field (a deferred delete, a handler that closes the window).
    const QPointer<LineEdit> alive(this);
    const bool handled = QLineEdit::event(event);
    if (alive) {
        EnterHeldBackEdit();
    }
    return handled;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Y redoes as Ctrl+Shift+Z does, also where Qt's keys for the system (X11) know only
    // the latter.
    if (!isReadOnly() && event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) &&
        !event->matches(QKeySequence::Redo)) {
        redo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The items act after this event is over. Each is connected after the field's own slot, so
    // that the edit it holds back goes in once the item has done its work.
    for (QAction* item : menu->actions()) {
        connect(item, &QAction::triggered, this, &LineEdit::EnterHeldBackEdit);
    }
    menu->popup(event->globalPos());
}

void LineEdit::EnterHeldBackEdit() {
    if (!held_back_) {
        return;
    }
    const Edit edit = *std::exchange(held_back_, std::nullopt);
    if (edit.text != text()) {
        const Range range = ReplacedBy(edit.text);
        StartUndoStep();
        // Selected as the user had it, so that Undo gives the selection back too.
        if (range.backward) {
            setSelection(range.end, range.start - range.end);
        } else {
            setSelection(range.start, range.end - range.start);
        }
        const qsizetype kept_after = text().size() - range.end;
        insert(edit.text.mid(range.start, edit.text.size() - range.start - kept_after));
        StartUndoStep();
    }
    setCursorPosition(edit.cursor);
    // The text entered is one the validator allows as it stands; should it not be, the edit
    // stays refused.
    held_back_.reset();
}

LineEdit::Range LineEdit::ReplacedBy(const QString& edited) const {
    const QString now = text();
    // QLineEdit has put back the selection, or the cursor, that the refused edit replaced.
    const bool selected = hasSelectedText();
    const int start = selected ? selectionStart() : cursorPosition();
    const int end = selected ? selectionEnd() : start;
    if (edited.size() - (now.size() - end) >= start && edited.startsWith(now.left(start)) &&
        edited.endsWith(now.mid(end))) {
        return {start, end, selected && cursorPosition() == start};
    }
    // The rule changed the text around it too (text that code wrote past the rule): the edit
    // replaces the whole text.
    return {0, static_cast<int>(now.size()), false};
}

void LineEdit::StartUndoStep() {
    // QLineEdit begins a new step when its cursor moves, or when it is cleared.
    if (text().isEmpty()) {
        clear();
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at == 0 ? 1 : 0);
    setCursorPosition(at);
}

}  // namespace platform
