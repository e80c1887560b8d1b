// The engine on its own, before any ranking or reduction: the rows the aircraft, boat and
// vehicle groups write, in the order of the groups and of their rows, and the yield at the end
// of every turn of their loops.
#include <gtest/gtest.h>

#include <QObject>
#include <ostream>
#include <string>
#include <vector>

#include "calculation_fixture.h"

namespace {

using calctest::CaseInput;
using calctest::DatiRow;

const std::string kSailing =
    "Imbarcazioni da diporto di stazza lorda superiore a 3 t. e fino a 50 t. con propulsione a "
    "vela";
const std::string kMotorBoat =
    "Imbarcazioni da diporto di stazza lorda non superiore a 50 t. con propulsione a motore di "
    "potenza superiore a 25 HP effettivi";
const std::string kShip = "Navi di stazza superiore a 50 t.";
const std::string kAeroplane = "Aerei da turismo";
const std::string kHelicopter = "Elicotteri da turismo";
const std::string kGlider = "Alianti e motoalianti";
const std::string kUltralight = "Ultraleggeri e deltaplani a motore";
const std::string kPetrol = "Autoveicoli con alimentazione a benzina";
const std::string kCamper = "Camper e autocaravan";
const std::string kMotorcycle = "Motocicli con cilindrata superiore a 250 cc";
const std::string kCaravan = "Roulotte";

std::string Label(const std::string& type) {
    return type + " = ";
}

// The rows that hold a label: while the engine clears, those not yet cleared; then those it
// has written.
int LabelledRows(const Dati& dati) {
    int labelled = 0;
    for (int r = 0; r < Dati::kRighe; ++r) {
        labelled += dati(r, 0).empty() ? 0 : 1;
    }
    return labelled;
}

// Records the labelled rows at every yield: a queued call runs once per yield and queues itself
// again for the next one; the call still queued when the recorder goes is dropped with it.
class RowsAtEachYield : public QObject {
  public:
    explicit RowsAtEachYield(const Dati& dati) : dati_(dati) { QueueLook(); }

    std::vector<int> seen;

  private:
    void QueueLook() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                seen.push_back(LabelledRows(dati_));
                QueueLook();
            },
            Qt::QueuedConnection);
    }

    const Dati& dati_;
};

using EngineRowsTest = CalculationTest;

// The nine items of all_transport_rows.txt, worked there, as the engine writes them: the
// aircraft, then the boats, then the vehicles, each group in the order of its rows, although
// the ship earns most and the motorcycle least.
TEST_F(EngineRowsTest, EveryTransportRowInTheOrderOfGroupsAndRows) {
    ASSERT_NO_FATAL_FAILURE(Enter(calctest::ReadCase("all_transport_rows")));

    RunEngine();

    ExpectDati({{0, Label(kUltralight), 25739, 3677},
                {1, Label(kHelicopter), 53745.3, 5971.7},
                {2, Label(kGlider), 28315, 4045},
                {3, Label(kShip), 311824.28, 77956.07},
                {4, Label(kMotorBoat), 30003.895, 6000.779},
                {5, Label(kCaravan), 4044.9, 808.98},
                {6, Label(kPetrol), 6819.08, 1704.77},
                {7, Label(kCamper), 19433.1, 3238.85},
                {8, Label(kMotorcycle), 3566.85, 713.37}},
               false);
}

// Small forms in 2009 (row 3 of the tables) and the rows the engine writes for them.
struct EngineCase {
    const char* name;
    std::vector<CaseInput> inputs;
    std::vector<DatiRow> rows;
    // The rows written at the yield that ends each turn of the aircraft, boat and vehicle
    // loops, in that order.
    std::vector<int> rows_at_transport_yields;
};

void PrintTo(const EngineCase& engine_case, std::ostream* os) {
    *os << engine_case.name;
}

const EngineCase kEngineCases[] = {
    {"NessunoRowsWriteNothingWhateverTheyHold",
     {{"OreVoloAM", 0, "300"},
      {"LunghNI", 1, "900"},
      {"HPNI", 1, "40"},
      {"HPAV", 2, "16"},
      {"ImmatrAV", 2, "2005"}},
     {},
     {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Glider 10 h: 88.74 x 10 = 887.4, x 7 = 6211.8. Ship 50 t: 72603.51, x 4 = 290414.04.
    // Caravan: 887.38, x 5 = 4436.9. The aeroplane without hours and the motorcycle of 250 cc
    // write rows of 0; the rows left "Nessuno" leave no gap.
    {"RowsFollowOneAnotherWithoutGaps",
     {{"TipoAM", 0, kGlider},
      {"OreVoloAM", 0, "10"},
      {"OreVoloAM", 1, "300"},
      {"TipoAM", 2, kAeroplane},
      {"LunghNI", 0, "900"},
      {"TipoNI", 1, kShip},
      {"LunghNI", 1, "50"},
      {"TipoAV", 1, kMotorcycle},
      {"HPAV", 1, "250"},
      {"TipoAV", 3, kCaravan}},
     {{0, Label(kGlider), 6211.8, 887.4},
      {1, Label(kAeroplane), 0, 0},
      {2, Label(kShip), 290414.04, 72603.51},
      {3, Label(kMotorcycle), 0, 0},
      {4, Label(kCaravan), 4436.9, 887.38}},
     {1, 1, 2, 2, 3, 3, 4, 4, 5}},
    // Caravan: 887.38, x 5 = 4436.9. Petrol car of 25 HP: 5160.50 + 1 x 215.39 = 5375.89,
    // x 8 = 43007.12; it earns more but comes second, as it stands in the form.
    {"ACaravanInRowZeroBeforeACarInRowOne",
     {{"TipoAV", 0, kCaravan}, {"TipoAV", 1, kPetrol}, {"HPAV", 1, "25"}},
     {{0, Label(kCaravan), 4436.9, 887.38}, {1, Label(kPetrol), 43007.12, 5375.89}},
     {0, 0, 0, 0, 0, 1, 2, 2, 2}},
    // Sailing boat 1000 cm: 3630.18 + 100 x 6.45 = 4275.18, x 7 = 29926.26. Motor boat 500 cm
    // with 200 HP: excess 75, 3226.82 + 16.13 x 75 = 4436.57, x 5 = 22182.85.
    {"BoatsInTheOrderOfTheirRows",
     {{"TipoNI", 0, kSailing},
      {"LunghNI", 0, "1000"},
      {"TipoNI", 1, kMotorBoat},
      {"LunghNI", 1, "500"},
      {"HPNI", 1, "200"}},
     {{0, Label(kSailing), 29926.26, 4275.18}, {1, Label(kMotorBoat), 22182.85, 4436.57}},
     {0, 0, 0, 1, 2, 2, 2, 2, 2}},
};

class EngineCaseTest : public EngineRowsTest, public testing::WithParamInterface<EngineCase> {};

TEST_P(EngineCaseTest, WritesTheRowsInFormOrder) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam().inputs));

    RunEngine();

    ExpectDati(GetParam().rows, false);
}

// The engine yields once per row it clears, then once at the end of every turn of the loops of
// aircraft (3), boats (2), vehicles (4), main residences (2) and secondary residences (4),
// whether the turn wrote a row or not.
TEST_P(EngineCaseTest, YieldsOnceAtTheEndOfEveryTurn) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam().inputs));
    Dati& dati = Main().dati;
    for (int r = 0; r < Dati::kRighe; ++r) {
        dati(r, 0) = "left from an earlier run = ";
    }

    std::vector<int> expected;
    for (int cleared = 1; cleared <= Dati::kRighe; ++cleared) {
        expected.push_back(Dati::kRighe - cleared);
    }
    const std::vector<int>& transport = GetParam().rows_at_transport_yields;
    expected.insert(expected.end(), transport.begin(), transport.end());
    expected.insert(expected.end(), 2 + 4, static_cast<int>(GetParam().rows.size()));

    RowsAtEachYield recorder(dati);
    RunEngine();

    EXPECT_EQ(recorder.seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, EngineCaseTest, testing::ValuesIn(kEngineCases),
                         [](const testing::TestParamInfo<EngineCase>& info) {
                             return std::string(info.param.name);
                         });

// The flying-club box of a glider or an ultralight is disabled and unticked by the type's
// change, so no user can tick it; ticked from code it still changes nothing.
// Glider 40 h: 88.74 x 40 = 3549.6, x 7 = 24847.2. Ultralight "Fino a 50 HP", 100 h:
// 40.34 x 100 = 4034, x 7 = 28238.
TEST_F(EngineRowsTest, GlidersAndUltralightsIgnoreTheFlyingClubBox) {
    ASSERT_NO_FATAL_FAILURE(Enter({{"TipoAM", 0, kGlider},
                                   {"OreVoloAM", 0, "40"},
                                   {"TipoAM", 1, kUltralight},
                                   {"OreVoloAM", 1, "100"}}));
    for (int row = 0; row < 2; ++row) {
        ASSERT_FALSE(Box("AeroclubAM", row).Enabled()) << "row " << row;
        Box("AeroclubAM", row).SetValue(true);
    }

    RunEngine();

    ExpectDati({{0, Label(kGlider), 24847.2, 3549.6}, {1, Label(kUltralight), 28238, 4034}}, false);
}

}  // namespace
