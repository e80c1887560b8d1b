// The engine on a form where every asset row and every single field counts: 22 result rows,
// written group after group before any ranking. The inputs are those of the case file
// full_form_every_row.txt, whose report covers the ranking and reduction of the same rows.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "support/ui_helpers.h"

namespace {

using calctest::DatiRow;

const std::string kSailing =
    "Imbarcazioni da diporto di stazza lorda superiore a 3 t. e fino a 50 t. con propulsione "
    "a vela = ";
const std::string kMain = "Residenza principale = ";
const std::string kSecondary = "Residenza secondaria = ";

// Worked by hand from the 2009 coefficients (see the case file's comment).
const std::vector<DatiRow> kEveryRow = {
    {0, "Aerei da turismo = ", 279524.7, 31058.3},
    {1, "Elicotteri da turismo = ", 30783.6, 3420.4},
    {2, "Alianti e motoalianti = ", 12423.6, 1774.8},
    {3, kSailing, 29926.26, 4275.18},
    {4, "Navi di stazza superiore a 50 t. = ", 361404.28, 90351.07},
    {5, "Autoveicoli con alimentazione a benzina = ", 16801.488, 2800.248},
    {6, "Camper e autocaravan = ", 18983.4, 3163.9},
    {7, "Motocicli con cilindrata superiore a 250 cc = ", 7207.2, 1029.6},
    {8, "Roulotte = ", 4436.9, 887.38},
    {9, kMain, 10972, 2743},
    {10, kMain, 20000, 5000},
    {11, kSecondary, 18000, 3000},
    {12, kSecondary, 12000, 2000},
    {13, kSecondary, 2901.6, 483.6},
    {14, kSecondary, 8065, 1613},
    {15, "Colf a tempo pieno = ", 65181.8, 16295.45},
    {16, "Colf a tempo parziale = ", 18560, 4640},
    {17, "Cavalli da corsa in proprio = ", 50822.45, 7260.35},
    {18, "Cavalli da equitazione in proprio = ", 29041.38, 4840.23},
    {19, "Cavalli da corsa a pensione = ", 101644.9, 14520.7},
    {20, "Cavalli da equitazione a pensione = ", 48402.36, 8067.06},
    {21, "Premi di assicurazione = ", 15000, 1500},
};

class FullFormTest : public CalculationTest {
  protected:
    void SetUp() override {
        CalculationTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter(calctest::ReadCase("full_form_every_row")));
    }
};

TEST_F(FullFormTest, WritesTwentyTwoRowsInTheOrderOfTheGroups) {
    RunEngine();
    ExpectDati(kEveryRow, false);
}

// A later run that counts fewer items leaves nothing of the earlier one behind, and the rows
// after an item that no longer counts move up without a gap.
TEST_F(FullFormTest, ALaterRunWithFewerItemsClosesTheGaps) {
    RunEngine();

    ShowPage(0);
    Choose(Popup("TipoAM", 1), "Nessuno");
    // New flight hours pasted over the glider's: 88.74 x 40 = 3549.6; x 7 = 24847.2.
    QWidget* hours = Field("OreVoloAM", 2).Widget();
    hours->setFocus();
    QTest::keyClick(hours, Qt::Key_A, Qt::ControlModifier);
    testsupport::PasteText(hours, "40");
    ShowPage(2);
    // The part-time hours rubbed out key by key.
    QWidget* part_time = Field("ColfPT").Widget();
    part_time->setFocus();
    QTest::keyClick(part_time, Qt::Key_End);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(part_time, Qt::Key_Backspace);
    }
    ASSERT_EQ(Field("ColfPT").Text(), "");
    RunEngine();

    std::vector<DatiRow> fewer = kEveryRow;
    fewer.erase(fewer.begin() + 16);  // part-time collaborators
    fewer.erase(fewer.begin() + 1);   // the helicopter
    fewer[1] = {1, "Alianti e motoalianti = ", 24847.2, 3549.6};
    // The rows after them move up.
    for (size_t row = 0; row < fewer.size(); ++row) {
        fewer[row].position = static_cast<int>(row);
    }
    ExpectDati(fewer, false);
}

}  // namespace
