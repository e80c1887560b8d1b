/*
 * Drives the real main window as a user would. OpenFreshMainWindow makes the application object
 * and menu handlers on the first call, closes any Window1 left open, and opens one through the
 * global accessor; SetUp keeps a pointer to it for Main(). The input helpers act on each control's
 * Qt widget. Settle is called after windows open, close or change page, so that pending events are
 * handled before a test looks.
 */
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QTest>

#include "platform/application.h"
#include "shell/startup.h"
#include "support/ui_helpers.h"

Window1& OpenFreshMainWindow() {
    // Only the first call finds no application object, so the menu handlers are added once per
    // test program.
    if (!platform::GetAppObject()) {
        NewAppInstance();
        ApplicationAddMenuHandlers();
    }
    // The leftover window is closed, and the close is let finish, before the accessor is asked for
    // a window.
    if (Window1* open = platform::GetImplicitWindow<Window1>()) {
        open->Close();
        testsupport::Settle();
    }
    Window1& window = global::Window1();
    testsupport::Settle();
    return window;
}

void MainWindowTest::SetUp() {
    window_ = &OpenFreshMainWindow();
}

void MainWindowTest::TearDown() {
    testsupport::Settle();
}

void MainWindowTest::Choose(platform::PopupMenu& popup, int row) {
    // A user's choice reaches the program through the widget's own signal.
    static_cast<QComboBox*>(popup.Widget())->setCurrentIndex(row);
}

void MainWindowTest::Choose(platform::PopupMenu& popup, const std::string& text) {
    auto* combo = static_cast<QComboBox*>(popup.Widget());
    const int row = combo->findText(QString::fromStdString(text));
    ASSERT_GE(row, 0) << "no row " << text;
    combo->setCurrentIndex(row);
}

void MainWindowTest::Type(platform::EditField& field, const std::string& text) {
    // Types over what the field holds, as a user who selects it all first: the first key
    // replaces the selection (a share or months field never sees an empty text in between).
    QWidget* widget = field.Widget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) {
        QTest::keyClick(widget, Qt::Key_Delete);
    } else {
        QTest::keyClicks(widget, QString::fromStdString(text));
    }
}

void MainWindowTest::Tick(platform::CheckBox& box) {
    testsupport::Click(box.Widget());
}

void MainWindowTest::Click(platform::ButtonControl& button) {
    testsupport::Click(button.Widget());
}

void MainWindowTest::ShowPage(int page) {
    Main().Get<platform::TabPanel>("TabPanel1").SetValue(page);
    testsupport::Settle();
}

void MainWindowTest::FocusOn(platform::RectControl& control) {
    // The page is TabPanelIndex minus one, so an index of 4 shows page 3 unless it is already
    // shown; a result below 0 leaves the shown page alone.
    const int page = control.TabPanelIndex() - 1;
    if (page >= 0 && Main().Get<platform::TabPanel>("TabPanel1").Value() != page) {
        ShowPage(page);
    }
    // Focus given to a widget takes effect only in the active window, so the main window is made
    // active first.
    QApplication::setActiveWindow(Main().Widget());
    control.Widget()->setFocus(Qt::MouseFocusReason);
}

std::string MainWindowTest::RunCalculation(const std::string& year) {
    Choose(Popup("AnnoImp"), year);
    ShowPage(3);
    Click(Main().Get<platform::PushButton>("PushButton1"));
    return Field("EditField1").Text();
}
