#include "support/ui_helpers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testsupport {
namespace {

bool g_dialog_expected = false;
DialogSeen* g_seen = nullptr;

void CloseDialog(QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (g_seen) {
            g_seen->text = box->text().toStdString();
        }
    }
    if (g_seen) {
        g_seen->shown = true;
        g_seen->title = dialog->windowTitle().toStdString();
    }
    dialog->close();
}

void Poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        return;
    }
    if (!g_dialog_expected) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->windowTitle().toStdString();
    }
    CloseDialog(dialog);
}

}  // namespace

void WatchForUnexpectedDialogs() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, &Poll);
    timer->start(50);
}

DialogSeen ExpectDialog(const std::function<void()>& action) {
    DialogSeen seen;
    g_dialog_expected = true;
    g_seen = &seen;
    action();
    Settle();
    g_dialog_expected = false;
    g_seen = nullptr;
    return seen;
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

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace testsupport
