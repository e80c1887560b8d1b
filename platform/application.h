#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/guard.h"
#include "platform/menu_handlers.h"

namespace platform {

class MenuBar;

// The application object: the application's menu bar and its menu handlers, which work
// whichever window is in front.
class Application {
  public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void SetMenuBar(MenuBar* bar) { menu_bar_ = bar; }
    MenuBar* GetMenuBar() const { return menu_bar_; }
    void AddMenuHandler(std::string item_name, std::function<bool()> handler);
    bool HandleMenuCommand(std::string_view item_name);
    // The application's short version string.
    std::string ShortVersion() const;

  private:
    MenuBar* menu_bar_ = nullptr;
    MenuHandlers menu_handlers_;
};

// Makes the object the application object; the platform keeps it until the process ends.
void RegisterAppObject(std::unique_ptr<Application> app);
// The application object, or null before one is registered.
Application* GetAppObject();

// Runs the whole process: readies the run time (one QApplication, with Qt's own texts in
// Italian; without a display the process ends there, see StartRuntime), runs `startup` once
// before any user event, runs the event loop until the application quits, then shuts down:
// releases the windows, runs `release` and returns the exit status (0 after a quit, non-zero
// after an unhandled exception).
int RunProcess(int& argc, char** argv, const std::function<void()>& startup,
               const std::function<void()>& release);

// Names the application and its short version string.
void SetApplicationIdentity(const std::string& name, const std::string& version);

// The quit command: ends the event loop.
void Quit();

// The cooperative yield of long loops: handles pending events but no user input, so the
// window repaints but a click cannot start anything inside the running handler.
void Yield();

// Brings the menus' enabled states up to date for the front window: disables every item whose
// automatic enabling is off, enables the others by the platform's rules, then raises the
// front window's EnableMenuItems.
void UpdateMenus();

// Carries out the menu command of the item name: the front window's handler, then the
// application's, then the platform's standard command (quit, editing).
void DispatchMenuCommand(std::string_view item_name);

// The report of an unhandled exception: its message names the exception's class.
std::string UnhandledExceptionMessage(const std::exception_ptr& error);

}  // namespace platform
