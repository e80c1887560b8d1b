#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace platform {

// Makes the process's QApplication. Without a graphical display to run on, Qt gives up
// inside the constructor; the process then writes one line saying so to standard error and
// ends with status 1. Qt's own messages of a start that works are passed on afterwards.
std::unique_ptr<QApplication> StartRuntime(int& argc, char** argv);

// The line written when no display could be reached: the platforms Qt tried and the display
// variable each of them reads (DISPLAY or WAYLAND_DISPLAY, as found in the environment).
std::string NoDisplayMessage(const std::vector<std::string>& platforms_tried);

}  // namespace platform
