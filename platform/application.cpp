#include "platform/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include "platform/exceptions.h"
#include "platform/menu.h"
#include "platform/qt_translations.h"
#include "platform/runtime_start.h"
#include "platform/standard_commands.h"
#include "platform/window.h"

namespace platform {
namespace {

struct ProcessState {
    std::unique_ptr<Application> app;
    bool failed = false;
    bool reporting = false;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

// The menu bar in use: the front window's, or the application's when the window has none.
MenuBar* CurrentMenuBar() {
    Window* front = FrontWindow();
    if (front && front->GetMenuBar()) {
        return front->GetMenuBar();
    }
    Application* app = GetAppObject();
    return app ? app->GetMenuBar() : nullptr;
}

void ApplyEnabling(MenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
        MenuItem& child = *item.Item(i);
        if (!child.AutoEnable()) {
            child.SetEnabled(false);
        } else {
            child.SetEnabled(StandardCommandEnabled(child));
        }
        ApplyEnabling(child);
    }
}

}  // namespace

void Application::AddMenuHandler(std::string item_name, std::function<bool()> handler) {
    menu_handlers_.Add(std::move(item_name), std::move(handler));
}

bool Application::HandleMenuCommand(std::string_view item_name) {
    return menu_handlers_.Handle(item_name);
}

std::string Application::ShortVersion() const {
    return QCoreApplication::applicationVersion().toStdString();
}

void RegisterAppObject(std::unique_ptr<Application> app) {
    Process().app = std::move(app);
}

Application* GetAppObject() {
    return Process().app.get();
}

int RunProcess(int& argc, char** argv, const std::function<void()>& startup,
               const std::function<void()>& release) {
    std::unique_ptr<QApplication> runtime;
    if (!QCoreApplication::instance()) {
        runtime = StartRuntime(argc, argv);
    }
    InstallQtTranslations();
    // A run starts without a failure of an earlier one (tests run several in one process).
    Process().failed = false;

    int status = 0;
    try {
        startup();
        if (!Process().failed) {
            status = QApplication::exec();
        }
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }

    ReleaseWindows();
    try {
        release();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
    if (Process().failed && status == 0) {
        status = 1;
    }
    Process().app.reset();
    return status;
}

void SetApplicationIdentity(const std::string& name, const std::string& version) {
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
}

void Quit() {
    QCoreApplication::exit(0);
}

void Yield() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Input held back above must not wait for the next input event once the handler returns:
    // the event loop looks at the window system's queue again only after a wake-up.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

void UpdateMenus() {
    if (MenuBar* bar = CurrentMenuBar()) {
        ApplyEnabling(*bar);
    }
    if (Window* front = FrontWindow()) {
        front->Event_EnableMenuItems();
    }
}

void DispatchMenuCommand(std::string_view item_name) {
    if (Window* front = FrontWindow(); front && front->HandleMenuCommand(item_name)) {
        return;
    }
    if (Application* app = GetAppObject(); app && app->HandleMenuCommand(item_name)) {
        return;
    }
    MenuBar* bar = CurrentMenuBar();
    if (MenuItem* item = bar ? bar->Lookup(item_name) : nullptr) {
        RunStandardCommand(*item);
    }
}

std::string UnhandledExceptionMessage(const std::exception_ptr& error) {
    return "Si è verificato un errore non gestito: " + ExceptionClassName(error) +
           ".\nIl programma verrà chiuso.";
}

void ReportUnhandledException(const std::exception_ptr& error) noexcept {
    ProcessState& state = Process();
    // A report on screen ends the process itself once it is closed; ending the event loops now
    // would take the message away before it is read.
    if (state.reporting) {
        return;
    }
    const bool first = !state.failed;
    state.failed = true;
    if (first) {
        state.reporting = true;
        try {
            QMessageBox::critical(nullptr, QStringLiteral("Tributino"),
                                  QString::fromStdString(UnhandledExceptionMessage(error)));
        } catch (...) {
            // A failure of the report itself is not reported again.
        }
        state.reporting = false;
    }
    QCoreApplication::exit(1);
}

}  // namespace platform
