// Test entry point: boots one QApplication offscreen for the whole test program, with Qt's
// own texts in Italian as the program has them, and watches for modal dialogs that no test
// asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt_translations.h"
#include "platform/window.h"
#include "support/ui_helpers.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallQtTranslations();
    testsupport::WatchForUnexpectedDialogs();
    const int status = RUN_ALL_TESTS();
    platform::ReleaseWindows();
    return status;
}
