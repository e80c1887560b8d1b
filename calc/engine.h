#pragma once

#include "calc/item_arithmetic.h"

struct WindowTables;

namespace platform {
class Window;
}

namespace calc {

// The calculation engine: clears the result rows, then turns every item entered in the form
// into at most one result row, group after group, from row 0 on.
void EseguiCalcoli(const platform::Window& form, WindowTables& tables);

}  // namespace calc
