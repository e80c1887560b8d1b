#pragma once

#include "platform/application.h"

// The application object; its one command of its own is the About command.
class App : public platform::Application {
  public:
    // Shows the About window; the command is always handled.
    bool ArchivioInfosu_Action();
};

namespace global {

// The registered application object, as an App.
::App& App();

}  // namespace global
