#pragma once

#include "platform/window.h"

namespace platform {
class Control;
}

// The About window: the program's picture, a version line, a credits line and "OK".
class Info : public platform::Window {
  public:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    // Completes the version line with the application's short version.
    void StaticText1_Open(platform::Control& raised);
    // Closes the window.
    void PushButton1_Action(platform::Control& raised);
    void Event_Open() override {}
};

namespace global {

// The open About window, or a new one, which opens.
::Info& Info();

}  // namespace global
