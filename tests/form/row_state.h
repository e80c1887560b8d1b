#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class Window1;

namespace platform {
class Control;
}

// One input group of the main window: the pop-up that chooses each row's type or location,
// the number of rows and every array of a row, from left to right.
struct RowGroup {
    const char* selector;
    int rows;
    int page;  // the page of the tab panel that shows the group, from 0
    std::vector<const char*> arrays;
};

extern const RowGroup kAircraftRows;
extern const RowGroup kBoatRows;
extern const RowGroup kVehicleRows;
extern const RowGroup kMainResidenceRows;
extern const RowGroup kSecondaryResidenceRows;

// What the user sees of one control: its text, tick or choices, and whether it is enabled.
std::string ControlState(const platform::Control& control);

// The state of every control of a group, by array name and row.
using GroupState = std::map<std::pair<std::string, int>, std::string>;
GroupState StateOf(const Window1& window, const RowGroup& group);

// The controls whose state differs between two snapshots of a group, as "Array(row)", row by
// row and from left to right within a row.
std::vector<std::string> ChangedControls(const RowGroup& group, const GroupState& before,
                                         const GroupState& after);

// "Array(row)", the way the helpers above and the change recorder name a control.
std::string ElementName(const std::string& array, int row);
