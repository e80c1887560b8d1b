/*
 * One end-to-end run on the opened main window: a car row of type 1 at 18 HP registered in 2005,
 * plus a taxpayer name, run for tax year 2009, must give exactly this report, with carriage-return
 * line ends and comma-decimal totals.
 */
#include "support/main_window_fixture.h"

namespace {

using CalculationSmokeTest = MainWindowTest;

TEST_F(CalculationSmokeTest, PetrolCarOf18HpIn2009RegisteredIn2005) {
    Choose(Popup("TipoAV", 0), 1);
    Type(Field("HPAV", 0), "18");
    Type(Field("ImmatrAV", 0), "2005");
    Type(Field("Contrib"), "Rossi Mario");
    EXPECT_EQ(RunCalculation("2009"),
              "Contribuente = Rossi Mario\r\r"
              "Anno di imposta = 2009\r\r"
              "Autoveicoli con alimentazione a benzina = 16.801,49\r"
              "----------------------------------------------------------------\r"
              "Totale reddito sintetico = 16.801,49\r\r"
              "Totale reddito minimo da dichiarare = 13.441,19\r\r");
}

}  // namespace
