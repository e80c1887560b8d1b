// Whole tax scenarios from the case files in tests/data/calc: the inputs go into the real
// window, "Esegui il calcolo" is pressed, and the report and the result rows must be exactly
// the ones worked out by hand in the file.
#include <gtest/gtest.h>

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "calculation_fixture.h"
#include "test_names.h"

namespace {

using calctest::CaseFile;

class CalculationScenarioTest : public CalculationTest,
                                public testing::WithParamInterface<std::filesystem::path> {};

TEST_P(CalculationScenarioTest, GivesTheHandWorkedReportAndRows) {
    const CaseFile scenario = calctest::ReadCaseFile(GetParam());
    ASSERT_NO_FATAL_FAILURE(Enter(scenario));

    const std::string report = RunCalculation(scenario.Year());
    EXPECT_EQ(report.find('\n'), std::string::npos) << "a line feed in the report";
    EXPECT_EQ(Lines(report), Lines(scenario.report));
    if (scenario.dati) {
        ExpectDati(*scenario.dati);
    }

    // The window's default button answers Return: a second run on the same inputs starts
    // from an empty result and cleared rows, and gives the same text.
    Field("EditField1").SetText("stale");
    EXPECT_EQ(Lines(PressReturn()), Lines(scenario.report));
    if (scenario.dati) {
        ExpectDati(*scenario.dati);
    }
}

std::string CaseName(const testing::TestParamInfo<std::filesystem::path>& info) {
    return calctest::TestName(info.param.stem().string());
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, CalculationScenarioTest,
                         testing::ValuesIn(calctest::CaseFilesIn(calctest::CalcDataFolder())),
                         CaseName);

TEST(CalculationCaseFiles, AreFoundAndReadable) {
    const auto files = calctest::CaseFilesIn(calctest::CalcDataFolder());
    ASSERT_FALSE(files.empty()) << "no case files in " << calctest::CalcDataFolder();
    for (const auto& file : files) {
        EXPECT_NO_THROW(calctest::ReadCaseFile(file)) << file;
    }
}

// The program is started under several locales (see CMakeLists.txt); the same expected texts
// must come out. This checks that the locale asked for really is the process's locale.
TEST(CalculationLocale, IsTheOneOfTheEnvironment) {
    const char* wanted = std::getenv("LC_ALL");
    if (!wanted || !*wanted) {
        GTEST_SKIP() << "LC_ALL not set";
    }
    locale_t probe = newlocale(LC_ALL_MASK, wanted, nullptr);
    if (!probe) {
        GTEST_SKIP() << "locale " << wanted << " is not installed";
    }
    freelocale(probe);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), wanted);
}

}  // namespace
