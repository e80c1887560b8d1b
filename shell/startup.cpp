/*
 * Runs the process with Startup as the start-up routine and releases the menu bar at shutdown.
 * Startup's steps must stay in order: NewAppInstance registers the app before
 * ApplicationAddMenuHandlers looks it up through global::App, and the main window is made last.
 */
#include "shell/startup.h"

#include <memory>

#include "form/menu_bar1.h"
#include "form/window1.h"
#include "platform/application.h"
#include "shell/app.h"

int RunTributino(int& argc, char** argv) {
    return platform::RunProcess(argc, argv, &Startup, [] { global::ReleaseMenuBar1(); });
}

void Startup() {
    platform::SetApplicationIdentity("Tributino", TRIBUTINO_VERSION);
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

// The program keeps no documents, so it declares no file types.
void InitFileTypes() {}

void NewAppInstance() {
    auto app = std::make_unique<App>();
    app->SetMenuBar(&global::MenuBar1());
    platform::RegisterAppObject(std::move(app));
}

void ApplicationAddMenuHandlers() {
    ::App& app = global::App();
    app.AddMenuHandler("ArchivioInfosu", [&app] { return app.ArchivioInfosu_Action(); });
}

void MakeDefaultView() {
    global::Window1();
}
