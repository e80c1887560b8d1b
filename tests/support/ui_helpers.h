#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QtMessageHandler>

class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QString;
class QWidget;

// Helpers that drive the real widgets the way a user would, for tests that run offscreen.
namespace testsupport {

// Starts a watcher that fails the running test and closes any modal dialog that opens while
// no test expects one, so that a stray dialog never hangs the test program.
void WatchForUnexpectedDialogs();

// Expects one modal dialog while `action` runs; `answer`, when given, gets the dialog to read
// or press as a user would (any dialog it opens from there is its own to answer), then a
// dialog still open is closed. Returns the dialog's window text and title as seen.
struct DialogSeen {
    bool shown = false;
    std::string title;
    std::string text;
};
DialogSeen ExpectDialog(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& answer = {});

// Clicks a button that opens a modal dialog and lets `answer` use that dialog; a dialog still
// open afterwards is closed. Returns false when no dialog opened.
bool ClickAndAnswer(QAbstractButton* button, const std::function<void(QWidget*)>& answer);

// Picks a row of a pop-up with the keyboard: the first row, then down row by row.
void ChooseWithKeys(QComboBox* popup, int row);

// Types text into the focused-by-click widget key by key, as a user would.
void TypeText(QWidget* widget, const std::string& text);

// Pastes text into a widget through the clipboard and the standard paste shortcut.
void PasteText(QWidget* widget, const std::string& text);

// Clicks a widget in its middle with the left mouse button.
void Click(QWidget* widget);

// Clicks a widget in its middle with the right mouse button, as the window system delivers
// it; gives the menu that opens, or null.
QMenu* RightClick(QWidget* widget);

// The item of the menu whose text, less its shortcut, is `text` (with its "&"), or null.
QAction* ItemShowing(const QMenu& menu, const QString& text);

// Clicks the item of the pop-up menu that shows, as the user does.
void ClickItem(QAction* item);

// Presses and releases Alt alone in the widget: the menu bar takes the keyboard, or gives it
// back.
void PressAlt(QWidget* widget);

// Collects the warnings and errors Qt writes while it lives, instead of printing them.
class CapturedMessages {
  public:
    CapturedMessages();
    ~CapturedMessages();
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<std::string> Texts() const;

  private:
    QtMessageHandler previous_;
};

// Processes pending events a few times so that queued work runs.
void Settle();

}  // namespace testsupport
