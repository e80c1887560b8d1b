#pragma once

#include <optional>

#include <QLineEdit>
#include <QMetaObject>

#include "platform/edit_history.h"

namespace platform {

// The Qt side of a single-line field.
//
// The field keeps its own undo history: Qt's gives back, after some Redo, texts the field never
// held. Undo gives back the text, cursor and selection the field held before a step, Redo those
// after it; Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, and so do the right-click menu's
// items. Text set by code (setText) starts a new history.
//
// When the menu bar takes the keyboard (Alt, or a menu closed with Esc), the field keeps its
// selection as it does for a pop-up menu, so that the editing commands of the menu still find
// it. If the menu bar then hands the keyboard to another control of the window, the field drops
// the selection, as it does whenever it loses the focus.
//
// An edit that the field's validator changes (a paste cut to the limit or cleaned of line
// breaks, a point typed for a comma) is an undo step of its own: the validator refuses it and
// holds back the text it allows, and the field enters that text once QLineEdit has put the old
// one back.
class LineEdit : public QLineEdit {
  public:
    explicit LineEdit(QWidget* parent = nullptr);
    explicit LineEdit(const QString& text, QWidget* parent = nullptr);

    // The text and cursor the edit under way is to leave instead of its own.
    void HoldBack(const QString& text, int cursor);
    // Takes in what a command from outside the field's own events (an item of the menu bar)
    // did to the field: enters the edit held back, if any, and records the change as one step.
    void EndCommand();

  protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    struct HeldBackEdit {
        QString text;
        int cursor;
    };

    void Undo();
    void Redo();
    void FollowTextChanges();
    // Follows the keyboard while the menu bar has it.
    void FollowMenuBar();
    // What the event, about to be handled, does to the text if it changes it.
    EditHistory::Kind KindOf(const QEvent* event) const;
    // Enters the edit held back, if any, then records what changed since the field last
    // settled as an edit of the kind given.
    void Settle(EditHistory::Kind kind);
    // Enters the edit held back, if any; true if there was one.
    bool EnterHeldBackEdit();
    FieldState Shown() const;
    // Shows a state of the history, past the validator: it held that text once.
    void Show(const FieldState& state);
    // Puts the text in place of the whole text, as the user's edit (Qt's textEdited).
    void EnterWholeText(const QString& text);
    // What the field shows is where the next edit starts.
    void SettleAsShown();

    EditHistory history_;
    // The state after the field's last event or command.
    FieldState settled_;
    // The user changed the text since the field last settled.
    bool edited_ = false;
    // The change being signalled is the user's (textEdited comes before textChanged).
    bool user_change_ = false;
    std::optional<HeldBackEdit> held_back_;
    QMetaObject::Connection menu_bar_watch_;
};

}  // namespace platform
