#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "form/change_recorder.h"
#include "form/row_handler_test.h"
#include "form/row_state.h"
#include "platform/exceptions.h"

// Choosing "Nessuno" as a row's type or location empties the row's data fields and unticks
// its boxes, in a fixed order, and nothing else: not the share and months, not another row.
namespace {

struct ClearingCase {
    const char* name;
    const RowGroup* group;
    int filled_choice;                 // a type or location under which the row is filled in
    std::vector<std::string> cleared;  // what "Nessuno" empties or unticks, in this order
};

const std::vector<ClearingCase>& ClearingCases() {
    static const std::vector<ClearingCase> cases = {
        // An aeroplane's power classes go first, then its flying-club box, then its hours.
        {"Aircraft", &kAircraftRows, 1, {"PotenzaAM", "AeroclubAM", "OreVoloAM"}},
        {"Boats", &kBoatRows, 2, {"LunghNI", "HPNI", "CanoneNI", "ImmatrNI", "PersNI"}},
        {"Vehicles", &kVehicleRows, 1, {"HPAV", "ImmatrAV"}},
        {"MainResidences", &kMainResidenceRows, 1, {"MqRP", "CanoneRP", "MutuoRP", "NudaRP"}},
        {"SecondaryResidences",
         &kSecondaryResidenceRows,
         4,
         {"MqRS", "CanoneRS", "LocStRS", "SettRS", "MutuoRS", "NudaRS"}},
    };
    return cases;
}

struct RowOf {
    const ClearingCase* clearing;
    int row;
};

std::vector<RowOf> EveryRow() {
    std::vector<RowOf> rows;
    for (const ClearingCase& clearing : ClearingCases()) {
        for (int row = 0; row < clearing.group->rows; ++row) {
            rows.push_back({&clearing, row});
        }
    }
    return rows;
}

bool IsCleared(const ClearingCase& clearing, const std::string& array) {
    return std::find(clearing.cleared.begin(), clearing.cleared.end(), array) !=
           clearing.cleared.end();
}

void PrintTo(const RowOf& r, std::ostream* os) {
    *os << r.clearing->name << " row " << r.row;
}

class NessunoClearsTheRow : public RowHandlerTest, public ::testing::WithParamInterface<RowOf> {
  protected:
    const ClearingCase& Case() const { return *GetParam().clearing; }
    const RowGroup& Group() const { return *Case().group; }
    int Row() const { return GetParam().row; }
    platform::PopupMenu& Selector(int row) { return Popup(Group().selector, row); }

    // Every row of the group holds values under the case's type or location.
    void FillEveryRow() {
        for (int row = 0; row < Group().rows; ++row) {
            ShowPage(Group().page);
            Choose(Selector(row), Case().filled_choice);
            FillRow(Group(), row);
        }
    }

    // The row's cleared fields are empty and its cleared boxes unticked.
    void ExpectClearedFieldsEmpty() {
        for (const std::string& array : Case().cleared) {
            platform::Control& control = Element(array.c_str(), Row());
            if (auto* field = dynamic_cast<platform::EditField*>(&control)) {
                EXPECT_EQ(field->Text(), "") << ElementName(array, Row());
            } else if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) {
                EXPECT_FALSE(box->Value()) << ElementName(array, Row());
            }
        }
    }
};

TEST_P(NessunoClearsTheRow, EmptiesExactlyItsOwnFieldsInOrder) {
    FillEveryRow();
    const GroupState before = StateOf(Main(), Group());
    ChangeRecorder recorder(Main(), Group(), Row());

    Choose(Selector(Row()), "Nessuno");

    std::vector<std::string> cleared_in_order;
    std::vector<std::string> changed_left_to_right;
    for (const std::string& array : Case().cleared) {
        cleared_in_order.push_back(ElementName(array, Row()));
    }
    for (const char* array : Group().arrays) {
        if (array == std::string(Group().selector) || IsCleared(Case(), array)) {
            changed_left_to_right.push_back(ElementName(array, Row()));
        }
    }
    EXPECT_EQ(recorder.Changes(), cleared_in_order);
    // Share, months and every other row keep what they held.
    EXPECT_EQ(ChangedControls(Group(), before, StateOf(Main(), Group())), changed_left_to_right);
    ExpectClearedFieldsEmpty();
}

TEST_P(NessunoClearsTheRow, ChoosingAgainRestoresNothing) {
    FillEveryRow();
    Choose(Selector(Row()), "Nessuno");
    Choose(Selector(Row()), Case().filled_choice);
    ExpectClearedFieldsEmpty();
}

TEST_P(NessunoClearsTheRow, FieldsTakeInputWhileNessunoAndKeepItUntilNessunoAgain) {
    FillRow(Group(), Row());
    ASSERT_EQ(Selector(Row()).ListIndex(), 0);
    const GroupState typed = StateOf(Main(), Group());
    for (const char* array : Group().arrays) {
        if (auto* field = dynamic_cast<platform::EditField*>(&Element(array, Row()))) {
            EXPECT_NE(field->Text(), "") << ElementName(array, Row()) << " took no input";
        }
    }

    // Another choice keeps the typed values; only "Nessuno" empties them. The aircraft
    // handler rebuilds its power classes and box on every type, so only the texts count.
    Choose(Selector(Row()), Case().filled_choice);
    const GroupState chosen = StateOf(Main(), Group());
    for (const char* array : Group().arrays) {
        if (dynamic_cast<platform::EditField*>(&Element(array, Row()))) {
            EXPECT_EQ(chosen.at({array, Row()}), typed.at({array, Row()}))
                << ElementName(array, Row());
        }
    }
    Choose(Selector(Row()), "Nessuno");
    ExpectClearedFieldsEmpty();
}

INSTANTIATE_TEST_SUITE_P(EveryRow, NessunoClearsTheRow, ::testing::ValuesIn(EveryRow()),
                         [](const ::testing::TestParamInfo<RowOf>& info) {
                             return std::string(info.param.clearing->name) + "Row" +
                                    std::to_string(info.param.row);
                         });

// Moving a row from one type or location to another (not "Nessuno") changes nothing but the
// pop-up itself. Aircraft rows rebuild their power classes; their own tests cover that.
struct KeepCase {
    const char* name;
    const RowGroup* group;
    int from;
    int to;
};

void PrintTo(const KeepCase& k, std::ostream* os) {
    *os << k.name;
}

class OtherChoiceKeepsTheRow : public RowHandlerTest,
                               public ::testing::WithParamInterface<KeepCase> {};

TEST_P(OtherChoiceKeepsTheRow, OnlyThePopupChanges) {
    const KeepCase& keep = GetParam();
    const RowGroup& group = *keep.group;
    for (int row = 0; row < group.rows; ++row) {
        ShowPage(group.page);
        Choose(Popup(group.selector, row), keep.from);
        FillRow(group, row);
    }
    for (int row = 0; row < group.rows; ++row) {
        const GroupState before = StateOf(Main(), group);
        Choose(Popup(group.selector, row), keep.to);
        EXPECT_EQ(ChangedControls(group, before, StateOf(Main(), group)),
                  std::vector<std::string>{ElementName(group.selector, row)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherChoiceKeepsTheRow,
    ::testing::Values(KeepCase{"SailingToMotorBoat", &kBoatRows, 1, 2},
                      // The length now stands for the tonnage; the power stays as typed.
                      KeepCase{"MotorBoatToShip", &kBoatRows, 2, 3},
                      KeepCase{"PetrolToDieselCar", &kVehicleRows, 1, 2},
                      // The power now stands for the displacement in cc.
                      KeepCase{"CarToMotorcycle", &kVehicleRows, 1, 4},
                      KeepCase{"CamperToCar", &kVehicleRows, 3, 1},
                      KeepCase{"MainResidenceNorthToSouth", &kMainResidenceRows, 1, 3},
                      KeepCase{"MainResidenceSouthToCentre", &kMainResidenceRows, 3, 2},
                      KeepCase{"SecondaryResidenceAbroadToRegion", &kSecondaryResidenceRows, 4, 1},
                      KeepCase{"SecondaryResidenceRegionToAbroad", &kSecondaryResidenceRows, 2, 4},
                      KeepCase{"SecondaryResidenceRegionToRegion", &kSecondaryResidenceRows, 1, 3}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

// A handler works only on an element of its own array; any other control is a nil element.
TEST_F(RowHandlerTest, EachHandlerRefusesAControlOfAnotherArray) {
    struct Misuse {
        void (Window1::*handler)(platform::Control&);
        const char* other_array;
    };
    const Misuse misuses[] = {{&Window1::TipoAM_Change, "TipoAV"},
                              {&Window1::TipoNI_Change, "TipoAM"},
                              {&Window1::TipoAV_Change, "UbicRP"},
                              {&Window1::UbicRP_Change, "UbicRS"},
                              {&Window1::UbicRS_Change, "UbicRP"}};
    for (const Misuse& misuse : misuses) {
        EXPECT_THROW((Main().*misuse.handler)(Popup(misuse.other_array, 1)),
                     platform::NilObjectException)
            << misuse.other_array;
    }
}

}  // namespace
