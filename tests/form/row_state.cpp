/*
 * Defines the five asset groups and the snapshot helpers the row tests use to tell which controls
 * an action changed. ControlState renders one control as a string, and StateOf maps every element
 * of a group to that string by array and row. ChangedControls then compares two such maps and
 * names the elements that differ.
 */
#include "form/row_state.h"

#include "form/window1.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"

// Fields in order: selector, row count, page from 0, arrays; the selector is also the first array,
// so snapshots include it.
const RowGroup kAircraftRows = {
    "TipoAM", 3, 0, {"TipoAM", "PotenzaAM", "OreVoloAM", "AeroclubAM", "PercAM", "MesiAM"}};
const RowGroup kBoatRows = {
    "TipoNI",
    2,
    0,
    {"TipoNI", "LunghNI", "HPNI", "CanoneNI", "ImmatrNI", "PersNI", "PercNI", "MesiNI"}};
const RowGroup kVehicleRows = {"TipoAV", 4, 0, {"TipoAV", "HPAV", "ImmatrAV", "PercAV", "MesiAV"}};
const RowGroup kMainResidenceRows = {
    "UbicRP", 2, 1, {"UbicRP", "MqRP", "CanoneRP", "MutuoRP", "NudaRP", "PercRP", "MesiRP"}};
const RowGroup kSecondaryResidenceRows = {
    "UbicRS",
    4,
    1,
    {"UbicRS", "MqRS", "CanoneRS", "LocStRS", "SettRS", "MutuoRS", "NudaRS", "PercRS", "MesiRS"}};

std::string ControlState(const platform::Control& control) {
    std::string state;
    if (const auto* field = dynamic_cast<const platform::EditField*>(&control)) {
        state = "text '" + field->Text() + "'";
    } else if (const auto* popup = dynamic_cast<const platform::PopupMenu*>(&control)) {
        state = "rows [";
        for (int row = 0; row < popup->ListCount(); ++row) {
            // Rows joined with "|" and no leading separator: rows A and B with A selected give
            // "rows [A|B] selected 0".
            state += (row ? "|" : "") + popup->List(row);
        }
        state += "] selected " + std::to_string(popup->ListIndex());
    } else if (const auto* box = dynamic_cast<const platform::CheckBox*>(&control)) {
        state = box->Value() ? "ticked" : "unticked";
    } else {
        // Returned before the enabled suffix, so two unknown controls always compare equal.
        return "unknown kind";
    }
    const auto& visible = static_cast<const platform::RectControl&>(control);
    return state + (visible.Enabled() ? ", enabled" : ", disabled");
}

GroupState StateOf(const Window1& window, const RowGroup& group) {
    GroupState state;
    for (const char* array : group.arrays) {
        for (int row = 0; row < group.rows; ++row) {
            state[{array, row}] = ControlState(window.Get<platform::Control>(array, row));
        }
    }
    return state;
}

// Row-major, then left to right. at throws std::out_of_range if a key is missing, so both
// snapshots must come from StateOf on the same group.
std::vector<std::string> ChangedControls(const RowGroup& group, const GroupState& before,
                                         const GroupState& after) {
    std::vector<std::string> changed;
    for (int row = 0; row < group.rows; ++row) {
        for (const char* array : group.arrays) {
            const std::pair<std::string, int> key{array, row};
            if (before.at(key) != after.at(key)) {
                changed.push_back(ElementName(array, row));
            }
        }
    }
    return changed;
}

std::string ElementName(const std::string& array, int row) {
    return array + "(" + std::to_string(row) + ")";
}
