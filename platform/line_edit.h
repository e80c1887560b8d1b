#pragma once

#include <QLineEdit>

namespace platform {

// The Qt side of a single-line field. When the menu bar takes the keyboard (Alt, or a menu
// closed with Esc), the field keeps its selection as it does for a pop-up menu, so that the
// editing commands of the menu still find it.
class LineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace platform
