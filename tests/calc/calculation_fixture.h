#pragma once

#include <string>
#include <vector>

#include "case_file.h"
#include "support/main_window_fixture.h"

// The main window with a whole tax scenario entered the way a user enters it.
class CalculationTest : public MainWindowTest {
  protected:
    // Enters every input of the case, in the order of the file.
    void Enter(const calctest::CaseFile& scenario);
    void Enter(const std::vector<calctest::CaseInput>& inputs);
    void Enter(const calctest::CaseInput& input);

    // The calculation engine alone: the rows as written, neither ranked nor reduced.
    void RunEngine();

    // Presses Return in the taxpayer field on the page "Risultato"; gives the report text.
    std::string PressReturn();

    // The report as lines (split at the carriage returns), for readable failures.
    static std::vector<std::string> Lines(const std::string& report);

    // Compares every result row of the window with the rows the case lists; the rows it does
    // not list must be empty (after the reduction, an empty row below the first holds "0";
    // before it, `reduced` false, wholly empty).
    void ExpectDati(const std::vector<calctest::DatiRow>& expected, bool reduced = true);
};
