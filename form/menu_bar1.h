#pragma once

#include "platform/menu.h"

// The program's one menu bar: "Archivio" and "Composizone".
class MenuBar1 : public platform::MenuBar {
  public:
    // Builds both menus.
    void Constructor();
    // Builds "Archivio" (MenuFile).
    void Untitled0();
    // Builds "Composizone" (EditMenu).
    void Untitled1();
};

namespace global {

// The single MenuBar1, made on the first call and kept until ReleaseMenuBar1.
::MenuBar1& MenuBar1();
// Releases the menu bar at shutdown.
void ReleaseMenuBar1();

}  // namespace global
