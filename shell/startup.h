#pragma once

// The whole process: start-up, the event loop until the user quits, the shutdown. Returns
// the exit status.
int RunTributino(int& argc, char** argv);

// The start-up routine: the application object with the menu bar and the About command,
// then the main window.
void Startup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();
