#pragma once

#include <memory>
#include <string_view>

namespace platform {
class Control;
class Picture;
}  // namespace platform

class Window1;

// An instance handler of the main window attached to one event of a control, or of every
// element of an array.
struct HandlerEntry {
    std::string_view control;
    std::string_view event;
    void (Window1::*handler)(platform::Control&);
};

// The handler of the control's name, or null when it has none.
const HandlerEntry* FindHandler(std::string_view control);

// The picture accessor of a canvas, or null when the name is no canvas of the form.
using PictureAccessor = std::shared_ptr<platform::Picture> (*)();
PictureAccessor CanvasPicture(std::string_view canvas);
