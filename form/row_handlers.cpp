/*
 * Handles the Change events of the selector arrays on the main window. Each handler takes its row
 * from the raising element's index and works only on the same row of the other arrays. Choosing
 * "Nessuno" empties that row, and the aircraft selector also refills the row's power menu and
 * flying-club box.
 */
#include <initializer_list>
#include <string_view>
#include <vector>

#include "form/window1.h"
#include "platform/exceptions.h"

namespace {

// The row of an array handler is the index of the element that raised the event.
template <class Element>
Element& RaisingElement(platform::Control& raised) {
    return platform::Deref(dynamic_cast<Element*>(&raised));
}

// One field that "Nessuno" clears: a text emptied, or a box unticked.
struct ClearedField {
    std::string_view name;
    bool is_check_box;
};

// Each field is looked up by name and row; check boxes are unticked, and every other field has its
// text emptied.
void ClearRow(Window1& window, int32_t row, std::initializer_list<ClearedField> fields) {
    for (const ClearedField& field : fields) {
        if (field.is_check_box) {
            window.Get<platform::CheckBox>(field.name, row).SetValue(false);
        } else {
            window.Get<platform::EditField>(field.name, row).SetText("");
        }
    }
}

// Row 0 of every selector is "Nessuno".
constexpr int kNessuno = 0;

// The power classes of each aircraft type; gliders (3) have none.
const std::vector<const char*>& PowerClasses(int aircraft_type) {
    // Types 1, 2 and 4 have lists; 3 and any other index get the shared empty list.
    static const std::vector<const char*> none;
    static const std::vector<const char*> aeroplanes = {
        "Fino a 100 HP",   "Da 101 a 150 HP", "Da 151 a 200 HP", "Da 201 a 250 HP",
        "Da 251 a 300 HP", "Da 301 a 450 HP", "Da 451 a 600 HP"};
    static const std::vector<const char*> helicopters = {"Fino a 150 HP", "Da 151 a 300 HP"};
    static const std::vector<const char*> ultralights = {"Fino a 50 HP", "Da 51 a 100 HP",
                                                         "Superiore a 100 HP"};
    switch (aircraft_type) {
        case 1:
            return aeroplanes;
        case 2:
            return helicopters;
        case 4:
            return ultralights;
        default:
            return none;
    }
}

}  // namespace

void Window1::TipoAM_Change(platform::Control& raised) {
    const auto& element = RaisingElement<TipoAM>(raised);
    const int32_t row = element.Index();
    auto& power = Get<platform::PopupMenu>("PotenzaAM", row);
    // The menu is emptied and the club box disabled and unticked before the type is read, so each
    // change starts from a blank row.
    power.DeleteAllRows();
    Get<platform::CheckBox>("AeroclubAM", row).SetEnabled(false);
    Get<platform::CheckBox>("AeroclubAM", row).SetValue(false);
    const int type = element.ListIndex();
    if (type == kNessuno) {
        // Choosing "Nessuno" also empties the flight hours; the other types keep them.
        Get<platform::EditField>("OreVoloAM", row).SetText("");
        return;
    }
    const std::vector<const char*>& classes = PowerClasses(type);
    // A glider (3) ends here, with an empty power menu and the club box off.
    if (classes.empty()) {
        return;
    }
    for (const char* power_class : classes) {
        power.AddRow(power_class);
    }
    // Example: type 2 fills "Fino a 150 HP" and "Da 151 a 300 HP", selects the first, then enables
    // the club box.
    power.SetListIndex(0);
    // Only aeroplanes and helicopters can belong to a flying club.
    if (type == 1 || type == 2) {
        Get<platform::CheckBox>("AeroclubAM", row).SetEnabled(true);
    }
}

void Window1::TipoNI_Change(platform::Control& raised) {
    const auto& element = RaisingElement<TipoNI>(raised);
    if (element.ListIndex() == kNessuno) {
        // Only "Nessuno" clears; the five fields are all text fields.
        ClearRow(*this, element.Index(),
                 {{"LunghNI", false},
                  {"HPNI", false},
                  {"CanoneNI", false},
                  {"ImmatrNI", false},
                  {"PersNI", false}});
    }
}

void Window1::TipoAV_Change(platform::Control& raised) {
    const auto& element = RaisingElement<TipoAV>(raised);
    const int32_t row = element.Index();
    if (element.ListIndex() == kNessuno) {
        ClearRow(*this, row, {{"HPAV", false}, {"ImmatrAV", false}});
    }
    // A caravan ("Roulotte") has no power to enter.
    constexpr int kRoulotte = 5;
    // Runs for every choice: "Roulotte" disables HPAV without emptying it, and any other choice,
    // "Nessuno" included, enables it again.
    Get<platform::EditField>("HPAV", row).SetEnabled(element.ListIndex() != kRoulotte);
}

void Window1::UbicRP_Change(platform::Control& raised) {
    const auto& element = RaisingElement<UbicRP>(raised);
    if (element.ListIndex() == kNessuno) {
        // NudaRP is the only check box of this row.
        ClearRow(*this, element.Index(),
                 {{"MqRP", false}, {"CanoneRP", false}, {"MutuoRP", false}, {"NudaRP", true}});
    }
}

void Window1::UbicRS_Change(platform::Control& raised) {
    const auto& element = RaisingElement<UbicRS>(raised);
    if (element.ListIndex() == kNessuno) {
        // LocStRS and NudaRS are check boxes; the other four fields are emptied.
        ClearRow(*this, element.Index(),
                 {{"MqRS", false},
                  {"CanoneRS", false},
                  {"LocStRS", true},
                  {"SettRS", false},
                  {"MutuoRS", false},
                  {"NudaRS", true}});
    }
}
