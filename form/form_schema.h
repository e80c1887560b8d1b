#pragma once

#include <vector>

#include "form/control_record.h"
#include "platform/property.h"

// The main window's settings, applied to the window itself while it lays itself out.
const platform::PropertyList& Window1Settings();

// Every control of the main window's form, in creation order (positions 1 to 204).
const std::vector<ControlRecord>& FormSchema();

// The property list applied to a control: its name, index, geometry, container and page,
// then every key of its kind with the record's value where it gives one and the kind's
// baseline elsewhere. A record value for a key its kind does not carry is an error.
platform::PropertyList PropertyListFor(const ControlRecord& record);
