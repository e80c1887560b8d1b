#pragma once

#include <memory>

class QMainWindow;

namespace bench {

// The baseline: a plain QMainWindow of the main window's size whose central widget holds as
// many labels and line edits as the main window has controls. Not shown yet.
std::unique_ptr<QMainWindow> MakeBareWindow();

}  // namespace bench
