// Starts Tributino, shows each page of the main window in turn and saves a picture of the
// window for the documentation. Usage: take_screenshots <output-folder> (under xvfb-run).
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <string>

#include "form/window1.h"
#include "platform/application.h"
#include "platform/tab_panel.h"
#include "shell/startup.h"

namespace {

const char* const kPageFiles[] = {"mezzi-di-trasporto.png", "residenze.png", "altre-spese.png",
                                  "risultato.png"};

void SavePages(const QString& folder) {
    Window1& window = global::Window1();
    auto& panel = window.Get<platform::TabPanel>("TabPanel1");
    for (int page = 0; page < 4; ++page) {
        panel.SetValue(page);
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
        }
        QMainWindow* widget = window.Widget();
        QPixmap shot = widget->screen()->grabWindow(widget->winId());
        if (shot.isNull() || shot.width() < 10) {
            shot = widget->grab();
        }
        shot.save(folder + "/" + kPageFiles[page]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    auto startup = [&folder] {
        Startup();
        QTimer::singleShot(500, qApp, [&folder] {
            SavePages(folder);
            platform::Quit();
        });
    };
    return platform::RunProcess(argc, argv, startup, [] {});
}
