#pragma once

#include <memory>

#include <QMainWindow>

namespace bench {

// The main window's form made directly in Qt, without the program's framework: the same
// widgets of the same classes in the same containers, at the same places, with the same texts,
// choices, fonts and pictures, and a menu bar with the same menus. With `frames_only`, only
// the tab panel and the group boxes.
std::unique_ptr<QMainWindow> MakePlainQtForm(bool frames_only = false);

}  // namespace bench
