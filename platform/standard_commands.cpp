#include "platform/standard_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>

#include "platform/application.h"
#include "platform/line_edit.h"
#include "platform/menu.h"

namespace platform {
namespace {

enum class Edit { None, Cut, Copy, Paste, Clear, SelectAll };

Edit EditCommandOf(const MenuItem& item) {
    const std::string& name = item.Name();
    if (name == "EditCut") {
        return Edit::Cut;
    }
    if (name == "EditCopy") {
        return Edit::Copy;
    }
    if (name == "EditPaste") {
        return Edit::Paste;
    }
    if (name == "EditClear") {
        return Edit::Clear;
    }
    if (name == "EditSelectAll") {
        return Edit::SelectAll;
    }
    return Edit::None;
}

bool IsMenu(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

// The last widget outside the menus that had the focus.
QPointer<QWidget>& FocusBeforeMenu() {
    static QPointer<QWidget> widget;
    return widget;
}

// What the editing commands act on: the focused widget, or, while the menu bar has the
// keyboard, the widget of the same window that had the focus before it.
QWidget* EditTarget() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* before = FocusBeforeMenu();
    if (IsMenu(focus) && before && before->window() == focus->window()) {
        return before;
    }
    return focus;
}

bool ClipboardHasText() {
    return !QApplication::clipboard()->text().isEmpty();
}

// What the commands need to know of the two kinds of text field.
bool HasSelection(const QLineEdit* edit) {
    return edit->hasSelectedText();
}
bool HasSelection(const QTextEdit* edit) {
    return edit->textCursor().hasSelection();
}
bool HasText(const QLineEdit* edit) {
    return !edit->text().isEmpty();
}
bool HasText(const QTextEdit* edit) {
    return !edit->document()->isEmpty();
}
// A password field does not give its text away.
bool HidesText(const QLineEdit* edit) {
    return edit->echoMode() != QLineEdit::Normal;
}
bool HidesText(const QTextEdit*) {
    return false;
}
void DeleteSelection(QLineEdit* edit) {
    edit->del();
}
void DeleteSelection(QTextEdit* edit) {
    edit->textCursor().removeSelectedText();
}
// The field takes in what the command did: a paste its rule changes, and the undo step.
void FinishCommand(QLineEdit* edit) {
    if (auto* field = dynamic_cast<LineEdit*>(edit)) {
        field->EndCommand();
    }
}
void FinishCommand(QTextEdit*) {}

template <class Editor>
bool EnabledOn(const Editor* edit, Edit command) {
    const bool editable = !edit->isReadOnly() && edit->isEnabled();
    switch (command) {
        case Edit::Cut:
        case Edit::Clear:
            return editable && HasSelection(edit);
        case Edit::Copy:
            return HasSelection(edit) && !HidesText(edit);
        case Edit::Paste:
            return editable && ClipboardHasText();
        case Edit::SelectAll:
            return HasText(edit);
        case Edit::None:
            break;
    }
    return true;
}

template <class Editor>
void Run(Editor* edit, Edit command) {
    switch (command) {
        case Edit::Cut:
            edit->cut();
            break;
        case Edit::Copy:
            edit->copy();
            break;
        case Edit::Paste:
            edit->paste();
            break;
        case Edit::Clear:
            DeleteSelection(edit);
            break;
        case Edit::SelectAll:
            edit->selectAll();
            break;
        case Edit::None:
            break;
    }
    FinishCommand(edit);
}

}  // namespace

void FollowFocusForEditing() {
    static QPointer<QObject> follower;
    if (follower || !qApp) {
        return;
    }
    follower = new QObject(qApp);
    FocusBeforeMenu() = QApplication::focusWidget();
    QObject::connect(qApp, &QApplication::focusChanged, follower, [](QWidget*, QWidget* now) {
        if (now && !IsMenu(now)) {
            FocusBeforeMenu() = now;
        }
    });
}

bool StandardCommandEnabled(const MenuItem& item) {
    const Edit command = EditCommandOf(item);
    if (command == Edit::None) {
        return true;
    }
    QWidget* focus = EditTarget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        return EnabledOn(line, command);
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        return EnabledOn(text, command);
    }
    return false;
}

void RunStandardCommand(const MenuItem& item) {
    if (dynamic_cast<const QuitMenuItem*>(&item)) {
        Quit();
        return;
    }
    const Edit command = EditCommandOf(item);
    // An editing command acts only where its item would be enabled: Clear without a
    // selection must not delete the character after the cursor.
    if (command == Edit::None || !StandardCommandEnabled(item)) {
        return;
    }
    QWidget* focus = EditTarget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        Run(line, command);
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        Run(text, command);
    }
}

}  // namespace platform
