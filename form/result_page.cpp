#include <cmath>

#include "form/window1.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/exceptions.h"

// The tax years 2002 to 2009, two to a year group: row i carries the group Floor(i / 2).
void Window1::AnnoImp_Open(platform::Control& raised) {
    auto& years = platform::Deref(dynamic_cast<platform::PopupMenu*>(&raised));
    years.DeleteAllRows();
    for (int i = 0; i <= 6; i += 2) {
        years.AddRow(platform::Str(2002 + i));
        years.SetRowTag(i, std::floor(i / 2.0));
        years.AddRow(platform::Str(2003 + i));
        years.SetRowTag(i + 1, std::floor(i / 2.0));
        platform::Yield();
    }
    years.SetListIndex(years.ListCount() - 1);
}
