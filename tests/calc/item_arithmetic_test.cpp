/*
 * Table-driven checks of calc::fnProp and calc::calcHP. Each case table feeds a parameterized test
 * through ValuesIn, and each case's proves phrase becomes its test name through TestName, so
 * phrases must stay distinct once every non-alphanumeric character turns into an underscore.
 * fnProp results are compared exactly; calcHP results are compared with EXPECT_DOUBLE_EQ, which
 * allows a few units in the last place because they are not rounded.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/item_arithmetic.h"
#include "test_names.h"

namespace {

struct FnPropCase {
    const char* proves;
    double amount;
    std::string share;
    std::string months;
    double expected;  // exact: the result is read back from a two-decimal text
};

const FnPropCase kFnPropCases[] = {
    {"half share for half a year", 12000, "50,00", "6", 3000},
    {"seven months rounded to two decimals", 100, "100,00", "7", 58.33},
    {"two decimals rounded up", 200, "100,00", "7", 116.67},  // 116.666...
    {"share with decimals", 1200, "33,33", "12", 399.96},
    {"defaults give the amount", 1909.47, "100,00", "12", 1909.47},
    {"defaults round the amount", 1234.5678, "100,00", "12", 1234.57},
    {"zero share", 12000, "0,00", "12", 0},
    {"zero months", 12000, "100,00", "0", 0},
    {"empty months", 12000, "100,00", "", 0},
    {"months without a number", 12000, "100,00", "mesi", 0},
    {"share without a number", 12000, "abc", "12", 0},
    {"zero amount", 0, "100,00", "12", 0},
};

class FnPropTest : public testing::TestWithParam<FnPropCase> {};

TEST_P(FnPropTest, SpreadsTheAmountByShareAndMonths) {
    const FnPropCase& c = GetParam();
    EXPECT_EQ(calc::fnProp(c.amount, c.share, c.months), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FnPropTest, testing::ValuesIn(kFnPropCases),
                         [](const auto& info) { return calctest::TestName(info.param.proves); });

struct CalcHPCase {
    const char* proves;
    double power;
    double length;
    double expected;
};

// The cases fit an allowance of 5 x (length/100)^2: a length of 600 gives 5 x 6 x 6 = 180, so 300
// - 180 = 120. When the allowance is at or above the power, the result is 0.
const CalcHPCase kCalcHPCases[] = {
    {"power above the allowance of 6 m", 300, 600, 120},
    {"allowance above the power gives 0", 300, 1000, 0},
    {"no length, no allowance", 100, 0, 100},
    {"allowance equal to the power", 45, 300, 0},
    {"not rounded", 100, 333, 44.5555},  // 100 - 5 x 3.33 x 3.33
};

class CalcHPTest : public testing::TestWithParam<CalcHPCase> {};

TEST_P(CalcHPTest, GivesThePowerAboveTheAllowance) {
    const CalcHPCase& c = GetParam();
    EXPECT_DOUBLE_EQ(calc::calcHP(c.power, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcHPTest, testing::ValuesIn(kCalcHPCases),
                         [](const auto& info) { return calctest::TestName(info.param.proves); });

}  // namespace
