#pragma once

#include "form/control_record.h"

namespace platform {
class Control;
class RectControl;
}  // namespace platform

class Window1;

// Makes the control of a record for the window and runs its constructor: a single control as
// an object of its kind, an element as an object of its array's class, constructed with its
// index. The control is not registered yet.
platform::RectControl& MakeControl(Window1& window, const ControlRecord& record);

// Casts a found control to the kind of the record (an element to the kind its class derives
// from): NilObjectException for nothing, IllegalCastException for another kind.
platform::RectControl& CastToKind(platform::Control* control, ControlKind kind);
