#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include "main_window_driver.h"

namespace {

QtMessageHandler g_qt_handler = nullptr;

// The offscreen platform warns on every raise and size hint; those lines would bury the table.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    g_qt_handler(type, context, message);
}

}  // namespace

// The widgets need one QApplication for the whole run; offscreen unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    g_qt_handler = qInstallMessageHandler(&QuietOffscreenWarnings);
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::StopApplication();
    return 0;
}
