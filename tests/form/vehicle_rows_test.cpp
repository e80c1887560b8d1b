/*
 * Drives the vehicle rows through `RowHandlerTest` helpers. Each check takes a `StateOf` snapshot
 * of the row group before and after a choice, and `ChangedControls` names the controls that
 * differ, written as "name(row)".
 */
#include <string>
#include <vector>

#include "form/row_handler_test.h"
#include "form/row_state.h"

// The power field of a vehicle row is disabled exactly while the row shows "Roulotte"; its
// text stays whatever the type, except that "Nessuno" empties power and year.
namespace {

// The pop-up index that these tests choose by number and treat as "Roulotte".
constexpr int kRoulotte = 5;

class VehicleRowTest : public RowHandlerTest {};

TEST_F(VehicleRowTest, PowerFieldIsDisabledExactlyWhileTheTypeIsRoulotte) {
    const int row = 2;
    Choose(Popup("TipoAV", row), 1);
    Type(Field("HPAV", row), "90");
    Type(Field("ImmatrAV", row), "2004");
    // Every type after a caravan, and a caravan after every type.
    for (int type : {5, 1, 5, 2, 5, 3, 5, 4, 5}) {
        const GroupState before = StateOf(Main(), kVehicleRows);
        Choose(Popup("TipoAV", row), type);
        EXPECT_EQ(Field("HPAV", row).Enabled(), type != kRoulotte) << "type " << type;
        EXPECT_EQ(Field("HPAV", row).Text(), "90") << "type " << type;
        EXPECT_EQ(Field("ImmatrAV", row).Text(), "2004") << "type " << type;
        EXPECT_TRUE(Field("ImmatrAV", row).Enabled()) << "type " << type;
        // Power and year keep their text, so a change in "HPAV(2)" can only be its enabled state.
        const std::vector<std::string> changed =
            ChangedControls(kVehicleRows, before, StateOf(Main(), kVehicleRows));
        for (const std::string& name : changed) {
            EXPECT_TRUE(name == "TipoAV(2)" || name == "HPAV(2)") << name << " changed";
        }
    }
}

TEST_F(VehicleRowTest, NessunoAfterRoulotteEmptiesAndEnablesThePowerField) {
    // Every row is filled first, so emptying any row other than row 1 would show up in the changed
    // list.
    for (int row = 0; row < kVehicleRows.rows; ++row) {
        Choose(Popup("TipoAV", row), 1);
        FillRow(kVehicleRows, row);
    }
    Choose(Popup("TipoAV", 1), "Roulotte");
    const GroupState before = StateOf(Main(), kVehicleRows);

    Choose(Popup("TipoAV", 1), "Nessuno");

    EXPECT_TRUE(Field("HPAV", 1).Enabled());
    EXPECT_EQ(Field("HPAV", 1).Text(), "");
    EXPECT_EQ(Field("ImmatrAV", 1).Text(), "");
    // Compares the exact list, so any further control that changed would fail the test.
    EXPECT_EQ(ChangedControls(kVehicleRows, before, StateOf(Main(), kVehicleRows)),
              (std::vector<std::string>{"TipoAV(1)", "HPAV(1)", "ImmatrAV(1)"}));
}

TEST_F(VehicleRowTest, DisabledPowerFieldTakesNoTyping) {
    Choose(Popup("TipoAV", 0), "Roulotte");
    // The field is disabled, so the typed "75" is dropped, while the year field in the same row
    // still takes typing.
    Type(Field("HPAV", 0), "75");
    EXPECT_EQ(Field("HPAV", 0).Text(), "");
    Type(Field("ImmatrAV", 0), "1999");
    EXPECT_EQ(Field("ImmatrAV", 0).Text(), "1999");
}

}  // namespace
