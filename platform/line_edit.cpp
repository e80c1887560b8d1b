#include "platform/line_edit.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace platform {
namespace {

// Deletions that Qt makes by selecting first: each is a step of its own.
bool DeletesBySelecting(const QKeyEvent* key) {
    return key->matches(QKeySequence::DeleteStartOfWord) ||
           key->matches(QKeySequence::DeleteEndOfWord) ||
           key->matches(QKeySequence::DeleteEndOfLine) ||
           key->matches(QKeySequence::DeleteCompleteLine);
}

bool IsRedo(const QKeyEvent* key) {
    return key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

}  // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    FollowTextChanges();
}

LineEdit::LineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    FollowTextChanges();
}

void LineEdit::FollowTextChanges() {
    settled_ = Shown();
    connect(this, &QLineEdit::textEdited, this, [this] { user_change_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (std::exchange(user_change_, false)) {
            edited_ = true;
            return;
        }
        // Set by code: a new history.
        history_.Clear();
        SettleAsShown();
    });
}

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
    held_back_ = HeldBackEdit{text, cursor};
}

bool LineEdit::event(QEvent* event) {
    const EditHistory::Kind kind = KindOf(event);
    // An event can end the field (a deferred delete, a handler that closes the window).
    const QPointer<LineEdit> alive(this);
    const bool handled = QLineEdit::event(event);
    // The input method asks the field about itself while the text changes.
    if (alive && event->type() != QEvent::InputMethodQuery) {
        Settle(kind);
    }
    return handled;
}

EditHistory::Kind LineEdit::KindOf(const QEvent* event) const {
    using enum EditHistory::Kind;
    if (event->type() == QEvent::InputMethod) {
        // A commit at the cursor is typing; one that replaces text around it is not.
        return static_cast<const QInputMethodEvent*>(event)->replacementLength() == 0 ? Typing
                                                                                      : Other;
    }
    if (event->type() != QEvent::KeyPress) {
        return Other;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
        DeletesBySelecting(key)) {
        return Other;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        return hasSelectedText() ? Other : Deleting;
    }
    return Typing;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        event->accept();
        return;
    }
    // Ctrl+Y redoes as Ctrl+Shift+Z does, also where Qt's keys for the system (X11) know only
    // the latter.
    if (IsRedo(event)) {
        Redo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Undo and Redo go to the field's own history. The other items act after this event is
    // over; each is connected after the field's own slot, so that the field takes in what the
    // item did once it is done.
    for (QAction* item : menu->actions()) {
        const QString label = item->text().section(u'\t', 0, 0);
        const bool undo = label == QLineEdit::tr("&Undo");
        if (undo || label == QLineEdit::tr("&Redo")) {
            disconnect(item, &QAction::triggered, this, nullptr);
            connect(item, &QAction::triggered, this, undo ? &LineEdit::Undo : &LineEdit::Redo);
            item->setEnabled(undo ? history_.CanUndo() : history_.CanRedo());
        } else {
            connect(item, &QAction::triggered, this, &LineEdit::EndCommand);
        }
    }
    menu->popup(event->globalPos());
}

void LineEdit::EndCommand() {
    Settle(EditHistory::Kind::Other);
}

void LineEdit::Settle(EditHistory::Kind kind) {
    if (EnterHeldBackEdit()) {
        kind = EditHistory::Kind::Other;
    }
    const FieldState now = Shown();
    if (now != settled_) {
        if (edited_) {
            history_.Record(settled_, now, kind);
        } else {
            history_.EndStep();
        }
    }
    settled_ = now;
    edited_ = false;
}

bool LineEdit::EnterHeldBackEdit() {
    if (!held_back_) {
        return false;
    }
    const HeldBackEdit edit = *std::exchange(held_back_, std::nullopt);
    EnterWholeText(edit.text);
    setCursorPosition(edit.cursor);
    // The text entered is one the validator allows as it stands; should it not be, the edit
    // stays refused.
    held_back_.reset();
    return true;
}

void LineEdit::Undo() {
    if (!isReadOnly() && history_.CanUndo()) {
        Show(history_.Undo());
    }
}

void LineEdit::Redo() {
    if (!isReadOnly() && history_.CanRedo()) {
        Show(history_.Redo());
    }
}

FieldState LineEdit::Shown() const {
    const int cursor = cursorPosition();
    if (!hasSelectedText()) {
        return {text(), cursor, cursor};
    }
    const int start = selectionStart();
    return {text(), cursor, cursor == start ? selectionEnd() : start};
}

void LineEdit::Show(const FieldState& state) {
    const QValidator* rule = validator();
    setValidator(nullptr);
    EnterWholeText(state.text);
    setValidator(rule);
    if (state.Selected()) {
        setSelection(state.anchor, state.cursor - state.anchor);
    } else {
        deselect();
        setCursorPosition(state.cursor);
    }
    SettleAsShown();
}

void LineEdit::EnterWholeText(const QString& text) {
    if (text != this->text()) {
        selectAll();
        insert(text);
    }
}

void LineEdit::SettleAsShown() {
    settled_ = Shown();
    edited_ = false;
}

}  // namespace platform
