#pragma once

#include <string>

namespace platform {
class RectControl;
class Window;
}  // namespace platform

// Whether a control shows its whole text inside its own box, measured with the control's own
// font and style as the widget draws it.
namespace testsupport {

// Empty when the text of a label, group box, check box, radio button or push button fits
// its box; otherwise says how much room the text needs and how much it has.
std::string TextOverflow(const platform::RectControl& control);

// One line per control of the window whose text does not fit, naming the control.
std::string TextOverflows(const platform::Window& window);

}  // namespace testsupport
