/*
 * Tests how choosing a type in an aircraft row rebuilds that row. The parameterized test runs
 * every type case on every row of kAircraftRows. First the other rows are set to type 1 and
 * filled, and the row under test goes through the case's earlier types. Then the new type is
 * chosen, and the row's class list, club box and hours are compared with the case. StateOf
 * snapshots taken before and after must differ only in that row's type, class, box and hours. Two
 * fixed tests cover a box that cannot be ticked and what survives a type change.
 */
#include <ostream>
#include <string>
#include <vector>

#include "form/row_handler_test.h"
#include "form/row_state.h"

// Every type chosen in an aircraft row rebuilds the row's power classes and its flying-club
// box: the list holds the classes of the new type with the first selected, the box is
// unticked and enabled only for aeroplanes and helicopters, the hours go only on "Nessuno".
namespace {

using Classes = std::vector<std::string>;

// The exact list texts expected for types 1, 2 and 4; types 0 and 3 expect an empty list.
const Classes kAeroplaneClasses = {"Fino a 100 HP",   "Da 101 a 150 HP", "Da 151 a 200 HP",
                                   "Da 201 a 250 HP", "Da 251 a 300 HP", "Da 301 a 450 HP",
                                   "Da 451 a 600 HP"};
const Classes kHelicopterClasses = {"Fino a 150 HP", "Da 151 a 300 HP"};
const Classes kUltralightClasses = {"Fino a 50 HP", "Da 51 a 100 HP", "Superiore a 100 HP"};

struct TypeCase {
    const char* name;
    std::vector<int> earlier_types;  // chosen first, each with a class picked and the box ticked
    int type;
    Classes classes;
    bool club_box_enabled;
    bool hours_kept;
};

// For example, HelicopterAfterTickedAeroplane fills the row under type 1, with a class picked and
// the box ticked, then picks type 2. It expects the two helicopter classes with index 0, the box
// enabled but unticked, and the hours 120 kept.
const TypeCase kTypeCases[] = {
    {"AeroplaneFromNessuno", {}, 1, kAeroplaneClasses, true, true},
    {"HelicopterAfterTickedAeroplane", {1}, 2, kHelicopterClasses, true, true},
    {"GliderAfterTickedAeroplane", {1}, 3, {}, false, true},
    {"UltralightAfterTickedAeroplane", {1}, 4, kUltralightClasses, false, true},
    {"UltralightAfterGlider", {3}, 4, kUltralightClasses, false, true},
    // The class picked before is forgotten: back to the first one.
    {"AeroplaneAgainAfterHelicopter", {1, 2}, 1, kAeroplaneClasses, true, true},
    {"NessunoAfterTickedHelicopter", {2}, 0, {}, false, false},
    {"NessunoAfterUltralight", {4}, 0, {}, false, false},
};

struct AircraftRowCase {
    const TypeCase* type_case;
    int row;
};

// The cross product of the 8 cases and every row; the stored pointers stay valid because
// kTypeCases is a namespace-scope array.
std::vector<AircraftRowCase> EveryRowOfEveryCase() {
    std::vector<AircraftRowCase> cases;
    for (const TypeCase& type_case : kTypeCases) {
        for (int row = 0; row < kAircraftRows.rows; ++row) {
            cases.push_back({&type_case, row});
        }
    }
    return cases;
}

Classes ClassesOf(const platform::PopupMenu& power) {
    Classes classes;
    for (int row = 0; row < power.ListCount(); ++row) {
        classes.push_back(power.List(row));
    }
    return classes;
}

void PrintTo(const AircraftRowCase& c, std::ostream* os) {
    *os << c.type_case->name << " in row " << c.row;
}

class AircraftTypeTest : public RowHandlerTest,
                         public ::testing::WithParamInterface<AircraftRowCase> {};

TEST_P(AircraftTypeTest, RebuildsClassesAndClubBoxOfItsRowOnly) {
    const TypeCase& type_case = *GetParam().type_case;
    const int row = GetParam().row;
    for (int other = 0; other < kAircraftRows.rows; ++other) {
        if (other != row) {
            Choose(Popup("TipoAM", other), 1);
            FillRow(kAircraftRows, other);
        }
    }
    // Each earlier type is followed by FillRow, so the final choice always starts from a picked
    // class and a ticked box.
    for (int earlier : type_case.earlier_types) {
        Choose(Popup("TipoAM", row), earlier);
        FillRow(kAircraftRows, row);
    }
    // The hours are typed after the earlier types, so hours_kept judges only the final type
    // change.
    Type(Field("OreVoloAM", row), "120");
    const GroupState before = StateOf(Main(), kAircraftRows);

    Choose(Popup("TipoAM", row), type_case.type);

    auto& power = Popup("PotenzaAM", row);
    auto& club = Box("AeroclubAM", row);
    EXPECT_EQ(ClassesOf(power), type_case.classes);
    // An empty list has no first row, so its index and text are checked only when classes are
    // expected.
    if (!type_case.classes.empty()) {
        EXPECT_EQ(power.ListIndex(), 0);
        EXPECT_EQ(power.Text(), type_case.classes.front());
    }
    EXPECT_EQ(club.Enabled(), type_case.club_box_enabled);
    // The box is unticked after every change, even when the new type enables it, and the class
    // pop-up and hours field stay enabled whatever the type.
    EXPECT_FALSE(club.Value());
    EXPECT_EQ(Field("OreVoloAM", row).Text(), type_case.hours_kept ? "120" : "");
    EXPECT_TRUE(power.Enabled());
    EXPECT_TRUE(Field("OreVoloAM", row).Enabled());

    // Share, months and the other rows stay as they were.
    const GroupState after = StateOf(Main(), kAircraftRows);
    for (const std::string& changed : ChangedControls(kAircraftRows, before, after)) {
        EXPECT_TRUE(
            changed == ElementName("TipoAM", row) || changed == ElementName("PotenzaAM", row) ||
            changed == ElementName("AeroclubAM", row) || changed == ElementName("OreVoloAM", row))
            << changed << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, AircraftTypeTest, ::testing::ValuesIn(EveryRowOfEveryCase()),
                         [](const ::testing::TestParamInfo<AircraftRowCase>& info) {
                             return std::string(info.param.type_case->name) + "Row" +
                                    std::to_string(info.param.row);
                         });

class AircraftRowTest : public RowHandlerTest {};

TEST_F(AircraftRowTest, DisabledClubBoxCannotBeTicked) {
    // Under "Nessuno", gliders and ultralights the box stays disabled and unticked.
    for (int type : {0, 3, 4, 0}) {
        Choose(Popup("TipoAM", 1), type);
        Tick(Box("AeroclubAM", 1));
        EXPECT_FALSE(Box("AeroclubAM", 1).Enabled()) << "type " << type;
        EXPECT_FALSE(Box("AeroclubAM", 1).Value()) << "type " << type;
    }
}

TEST_F(AircraftRowTest, PickedClassAndTickHoldUntilTheTypeChanges) {
    Choose(Popup("TipoAM", 0), "Elicotteri da turismo");
    Choose(Popup("PotenzaAM", 0), "Da 151 a 300 HP");
    Tick(Box("AeroclubAM", 0));
    Type(Field("OreVoloAM", 0), "35");
    Overtype(Field("PercAM", 0), "25,50");
    EXPECT_EQ(Popup("PotenzaAM", 0).ListIndex(), 1);
    EXPECT_TRUE(Box("AeroclubAM", 0).Value());
    EXPECT_EQ(Field("PercAM", 0).Text(), "25,50");

    // Switching to aeroplanes drops the helicopter class for the first aeroplane class and clears
    // the tick, but keeps the hours 35 and the share 25,50.
    Choose(Popup("TipoAM", 0), "Aerei da turismo");
    EXPECT_EQ(Popup("PotenzaAM", 0).Text(), "Fino a 100 HP");
    EXPECT_FALSE(Box("AeroclubAM", 0).Value());
    EXPECT_EQ(Field("OreVoloAM", 0).Text(), "35");
    EXPECT_EQ(Field("PercAM", 0).Text(), "25,50");
}

}  // namespace
