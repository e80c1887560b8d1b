#pragma once

#include <optional>

#include <QLineEdit>
#include <QMetaObject>

namespace platform {

// The Qt side of a single-line field.
//
// When the menu bar takes the keyboard (Alt, or a menu closed with Esc), the field keeps its
// selection as it does for a pop-up menu, so that the editing commands of the menu still find
// it. If the menu bar then hands the keyboard to another control of the window, the field drops
// the selection, as it does whenever it loses the focus.
//
// An edit that the field's validator changes (a paste cut to the limit or cleaned of line
// breaks, a point typed for a comma) is not rewritten by QLineEdit, which would forget its undo
// history: the validator refuses it and holds back the text it allows, and the field enters
// that text once QLineEdit has put the old one back, as one step that Undo takes back.
//
// Ctrl+Y redoes on every system, as Ctrl+Shift+Z does.
class LineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // The text and cursor the edit under way is to leave instead of its own.
    void HoldBack(const QString& text, int cursor);
    // Enters the edit held back, if any. Runs after every event of the field; a paste made by
    // calling paste() from outside calls it afterwards.
    void EnterHeldBackEdit();

  protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    struct Edit {
        QString text;
        int cursor;
    };
    // A part of the text, with where the cursor stood in it.
    struct Range {
        int start;
        int end;
        bool backward;  // the cursor at the start
    };

    // Follows the keyboard while the menu bar has it.
    void FollowMenuBar();
    // The part of the text that `edited` replaces.
    Range ReplacedBy(const QString& edited) const;
    // Makes the next change a new undo step, as QLineEdit's own paste does.
    void StartUndoStep();

    std::optional<Edit> held_back_;
    QMetaObject::Connection menu_bar_watch_;
};

}  // namespace platform
