/*
 * Drives real Qt widgets from tests and keeps modal dialogs from blocking them. A repeating timer
 * started by WatchForUnexpectedDialogs polls for the active modal widget. ExpectDialog sets the
 * shared globals (the expected flag, the record slot and a one-shot answer) around an action, so
 * that the poll records and answers the dialog instead of failing the test. ClickAndAnswer runs
 * its own short timer during a click and sets g_answering so that the global poll stays out of the
 * way. CapturedMessages installs a Qt message handler that stores warnings and errors in a
 * function-local static list until the object is destroyed.
 */
#include "support/ui_helpers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testsupport {
namespace {

// True only while ExpectDialog runs; Poll fails the test for any modal widget it finds while this
// is false.
bool g_dialog_expected = false;
// Points at ExpectDialog's local result while it runs and is null otherwise, so RecordSeen writes
// nothing outside that span.
DialogSeen* g_seen = nullptr;
// One-shot: Poll moves it out and clears it, so a second dialog during the same action is closed
// rather than answered again.
std::function<void(QWidget*)> g_answer;
// While an answer runs, the dialogs it opens are its own.
bool g_answering = false;

// Notes what the expected dialog shows.
void RecordSeen(QWidget* dialog) {
    if (!g_seen) {
        return;
    }
    g_seen->shown = true;
    g_seen->title = dialog->windowTitle().toStdString();
    // Only a QMessageBox yields text; for any other dialog the text stays empty.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        g_seen->text = box->text().toStdString();
    }
}

// Lets an answer use the dialog, then closes it unless the answer did.
void Answer(QWidget* dialog, const std::function<void(QWidget*)>& answer) {
    // Restores the previous flag instead of clearing it, so an answer nested in another answer, or
    // in ClickAndAnswer, keeps the outer suppression in force.
    const bool outer = g_answering;
    g_answering = true;
    answer(dialog);
    g_answering = outer;
    // The answer may already have accepted or closed the dialog.
    if (dialog->isVisible()) {
        dialog->close();
    }
}

void Poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || g_answering) {
        return;
    }
    // After failing, it still records and closes the dialog so the test goes on instead of waiting
    // in the dialog's event loop.
    if (!g_dialog_expected) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->windowTitle().toStdString();
    }
    RecordSeen(dialog);
    if (g_answer) {
        // One answer for the one dialog expected.
        const std::function<void(QWidget*)> answer = std::move(g_answer);
        g_answer = nullptr;
        Answer(dialog, answer);
        return;
    }
    dialog->close();
}

}  // namespace

void WatchForUnexpectedDialogs() {
    // Parented to qApp so it lives as long as the application; each call starts another poller.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, &Poll);
    timer->start(50);
}

DialogSeen ExpectDialog(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& answer) {
    DialogSeen seen;
    g_dialog_expected = true;
    g_seen = &seen;
    g_answer = answer;
    action();
    Settle();
    // The globals are reset so a later dialog counts as unexpected again; seen is returned by
    // value because g_seen pointed at this local.
    g_dialog_expected = false;
    g_seen = nullptr;
    g_answer = nullptr;
    return seen;
}

bool ClickAndAnswer(QAbstractButton* button, const std::function<void(QWidget*)>& answer) {
    // Remembers a modal widget already showing so that the timer never takes it for the new
    // dialog.
    QWidget* const before = QApplication::activeModalWidget();
    bool opened = false;
    // The dialog runs its own event loop inside the click; the timer answers it from there.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before || opened) {
            return;
        }
        opened = true;
        timer.stop();
        Answer(dialog, answer);
    });
    // Started before the click because the click does not return until the dialog's event loop
    // ends.
    timer.start(10);
    const bool outer = g_answering;
    g_answering = true;
    Click(button);
    g_answering = outer;
    return opened;
}

void ChooseWithKeys(QComboBox* popup, int row) {
    popup->setFocus();
    // Home first makes the count start at the first entry whatever was current; row 2 gives Home,
    // Down, Down, and row 0 presses no Down.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(popup, Qt::Key_Down);
    }
}

void TypeText(QWidget* widget, const std::string& text) {
    widget->setFocus();
    QTest::keyClicks(widget, QString::fromStdString(text));
}

void PasteText(QWidget* widget, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

QMenu* RightClick(QWidget* widget) {
    QWidget* top = widget->window();
    // The click goes to the top-level window handle at the widget's centre mapped into window
    // coordinates, so it takes the window-system path; null comes back when no popup shows or the
    // popup is no QMenu.
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(top, widget->rect().center()));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* ItemShowing(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        // Text before the first tab: "&Copy\tCtrl+C" gives "&Copy", so the caller must include the
        // "&".
        if (action->text().section(u'\t', 0, 0) == text) {
            return action;
        }
    }
    return nullptr;
}

void ClickItem(QAction* item) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // On failure ASSERT returns from this void function and nothing is clicked.
    ASSERT_NE(menu, nullptr) << "no menu shows";
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void PressAlt(QWidget* widget) {
    QTest::keyPress(widget, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(widget, Qt::Key_Alt, Qt::NoModifier);
}

namespace {

std::vector<std::string>& Captured() {
    static std::vector<std::string> texts;
    return texts;
}

void Capture(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Debug and info messages are dropped: they are neither stored nor passed to the previous
    // handler.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        Captured().push_back(text.toStdString());
    }
}

}  // namespace

// The constructor clears the static list, which all instances share.
CapturedMessages::CapturedMessages() : previous_(qInstallMessageHandler(Capture)) {
    Captured().clear();
}

CapturedMessages::~CapturedMessages() {
    qInstallMessageHandler(previous_);
}

std::vector<std::string> CapturedMessages::Texts() const {
    return Captured();
}

void Settle() {
    // Repeats so that events posted while one pass handles events run in a later pass.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace testsupport
