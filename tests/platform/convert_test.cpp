/*
 * Checks the conversions between text and numbers (Val, CDbl, Str and Format) against tables of
 * named rows. Each table has its own row type and Check overload, and CONVERT_TABLE turns a table
 * into a parametrised suite whose rows are named by RowName and printed by PrintTo. The locale
 * suite then runs every table again through CheckAll, first with the C locale switched and then
 * with Qt's default locale switched, restoring both in TearDown. The tables show that Val reads a
 * point as the decimal separator and takes an exponent, CDbl reads a comma as the decimal
 * separator and a point as grouping, and Format writes commas for decimals and points for groups.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <limits>
#include <ostream>
#include <string>

namespace platform {
namespace {

// Infinity serves as an expected double; NaN appears only where a string is expected, since NaN
// never compares equal to itself.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Names each parametrised row after the case's own name.
struct RowName {
    // Works for any row type with a name field; gtest accepts only letters, digits and underscores
    // in parameter names, which the camel-case row names satisfy.
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// The expected value is compared with exact double equality, so it must be the very double the
// text rounds to.
struct ValCase {
    const char* name;
    std::string text;
    double expected;
};

// Val skips blanks, reads an optional sign, digits with at most one point and an optional
// exponent, and stops at the first other character, so "1.2.3" gives 1.2 and "1e" gives 1. Results
// beyond range become infinity or zero: "1000e-330" is 1e-327, below the smallest subnormal, so it
// reads as 0; "0.01e311" is 1e309, above the largest double, so it reads as infinity; an exponent
// too long for a long goes the same way.
const ValCase kValCases[] = {
    {"EmptyTextIsZero", "", 0},
    {"TextWithoutNumberIsZero", "abc", 0},
    {"ReadsInteger", "3603", 3603},
    {"StopsAtFirstOtherCharacter", "12abc", 12},
    {"SkipsBlanksAndReadsMinus", "  -3.5x", -3.5},
    {"SkipsTabs", "\t 7", 7},
    {"ReadsPlus", "+2.5", 2.5},
    {"FractionWithoutIntegerDigits", ".5", 0.5},
    {"TrailingPointIsPartOfNumber", "5.", 5},
    {"LonePointIsZero", ".", 0},
    {"SignAloneIsZero", "-x", 0},
    {"BlankAfterSignIsNoNumber", "- 5", 0},
    {"CommaEndsNumber", "12,5", 12},
    {"SecondPointEndsNumber", "1.2.3", 1.2},
    {"HexIsNotRead", "0x1A", 0},
    {"InfinityWordIsNoNumber", "inf", 0},
    {"NanWordIsNoNumber", "nan", 0},
    {"ReadsExponent", "1e3", 1000},
    {"ReadsCapitalExponentWithMinus", "2.5E-2", 0.025},
    {"ReadsExponentWithPlus", "1e+2", 100},
    {"LetterWithoutDigitsIsNoExponent", "1e", 1},
    {"SignWithoutDigitsIsNoExponent", "1e+x", 1},
    {"ManyDigitsGiveNearestDouble", "0.30000000000000004", 0.30000000000000004},
    {"HugeExponentIsInfinity", "1e400", kInf},
    {"NegativeHugeIsMinusInfinity", "-1e400", -kInf},
    {"TinyExponentIsZero", "1e-400", 0},
    {"LongIntegerBeyondRangeIsInfinity", "1" + std::string(400, '0'), kInf},
    {"LongZeroFractionBelowRangeIsZero", "0." + std::string(400, '0') + "1", 0},
    {"ExponentOutweighsIntegerDigits", "1000e-330", 0},
    {"ExponentOutweighsFractionZeros", "0.01e311", kInf},
    {"OverlongExponentIsInfinity", "1e99999999999999999999", kInf},
    {"OverlongNegativeExponentIsZero", "1e-99999999999999999999", 0},
    {"ExponentAtLargestLongIsInfinity", "10e9223372036854775807", kInf},
    {"NegativeExponentAtLargestLongIsZero", "0.001e-9223372036854775807", 0},
};

struct CDblCase {
    const char* name;
    std::string text;
    double expected;
};

// In CDbl a point is grouping wherever it stands, so "1.5" reads as 15. After the comma, a second
// comma or a point ends the number, and there is no exponent, so "12,5e3" stops at 12.5.
const CDblCase kCDblCases[] = {
    {"EmptyTextIsZero", "", 0},
    {"TextWithoutNumberIsZero", "abc", 0},
    {"CommaSeparatesDecimals", "100,00", 100},
    {"ZeroWithDecimals", "0,00", 0},
    {"PointGroupsThousands", "12.000,50", 12000.5},
    {"NegativeGrouped", "-1.234,50", -1234.5},
    {"OneCent", "0,01", 0.01},
    {"TwoDecimals", "99,99", 99.99},
    {"WholeNumberWithoutComma", "250", 250},
    {"FractionWithoutIntegerDigits", ",5", 0.5},
    {"NegativeFractionOnly", "-,5", -0.5},
    {"ReadsPlus", "+5", 5},
    {"SkipsBlanksAndTabs", " \t12,5", 12.5},
    {"StopsAtFirstOtherCharacter", "12abc", 12},
    {"PointIsAlwaysGrouping", "1.5", 15},
    {"SeveralGroups", "1.000.000", 1000000},
    {"SecondCommaEndsNumber", "12,5,3", 12.5},
    {"PointAfterCommaEndsNumber", "1,5.3", 1.5},
    {"NoExponent", "12,5e3", 12.5},
    {"CommaAloneIsZero", ",", 0},
    {"PointsAloneAreZero", "...", 0},
    {"BlankAfterSignIsNoNumber", "- 5", 0},
    {"GivesDoubleNearestDecimal", "0,1234567890123456789", 0.1234567890123456789},
    {"GroupedWithThreeDecimals", "1.234.567,891", 1234567.891},
    {"LongIntegerBeyondRangeIsInfinity", "1" + std::string(400, '0'), kInf},
};

struct StrCase {
    const char* name;
    double value;
    std::string expected;
};

// Fractions get the shortest digits that read back, so 0.1 gives "0.1" and 1/3 gives sixteen
// threes. Large and small values are written without an exponent: 1e23 is not exactly a double, so
// its exact integer value is written. Minus zero loses its sign, and NaN and the infinities become
// words.
const StrCase kStrCases[] = {
    {"ShortestTenth", 0.1, "0.1"},
    {"Integer", 3603, "3603"},
    {"LargeIntegerWithoutExponent", 1e21, "1000000000000000000000"},
    {"LargeInexactShowsItsExactDigits", 1e23, "99999999999999991611392"},
    {"Negative", -2.5, "-2.5"},
    {"Zero", 0, "0"},
    {"NegativeZeroHasNoSign", -0.0, "0"},
    {"SmallWithoutExponent", 1e-7, "0.0000001"},
    {"Cents", 58.33, "58.33"},
    {"SumShowsItsError", 0.1 + 0.2, "0.30000000000000004"},
    {"ThirdUsesSixteenDigits", 1.0 / 3, "0.3333333333333333"},
    {"NotANumber", kNaN, "nan"},
    {"Infinity", kInf, "inf"},
    {"MinusInfinity", -kInf, "-inf"},
};

// Str must read back through Val to the very same double.
struct RoundTripCase {
    const char* name;
    double value;
};

// These values lose bits under a rounded or too-short text. For example, 9007199254740994 lies
// above 2^53, where not every integer is a double, and the extremes test the edges of the range.
const RoundTripCase kRoundTripCases[] = {
    {"Third", 1.0 / 3},
    {"NegativeSum", -(0.1 + 0.2)},
    {"LargestDouble", std::numeric_limits<double>::max()},
    {"SmallestNormal", std::numeric_limits<double>::min()},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min()},
    {"LargeInexact", 1e23},
    {"AboveExactIntegers", 9007199254740994.0},
    {"Amount", 123456.789},
};

// In the pattern, '#' and '0' stand for digits, ',' asks for grouping and '.' marks the decimals;
// the output then groups with points and writes a comma for decimals.
struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    std::string expected;
};

const FormatCase kFormatCases[] = {
    {"GroupsThousands", 12000, "###,###.00", "12.000,00"},
    {"GroupsMillionsAndRounds", 1234567.891, "###,###.00", "1.234.567,89"},
    {"NegativeGrouped", -1234.5, "###,###.00", "-1.234,50"},
    {"ZeroGrouped", 0, "###,###.00", "0,00"},
    {"ThreeDigitsHaveNoSeparator", 999, "###,###.00", "999,00"},
    {"SixDigitsGroupOnce", 123456, "###,###.00", "123.456,00"},
    {"CarryIntoNewGroup", 999999.995, "###,###.00", "1.000.000,00"},
    {"LargeValueInFullDigits", 1e21, "###,###.00", "1.000.000.000.000.000.000.000,00"},
    {"CommaAnywhereGroups", 1234, "#,##0.00", "1.234,00"},
    {"BelowOneKeepsLeadingZero", 0.5, "#.00", "0,50"},
    {"NoGroupingWithoutComma", 12000, "#.00", "12000,00"},
    {"HalfRoundsUpOnShortestText", 2.675, "#.00", "2,68"},
    {"NegativeHalfRoundsAwayFromZero", -2.675, "#.00", "-2,68"},
    {"SmallNegativeHalfRoundsAway", -0.005, "#.00", "-0,01"},
    {"JustBelowHalfRoundsDown", 2.674999, "#.00", "2,67"},
    {"ThreeDecimals", 11.915, "#.000", "11,915"},
    {"RepeatingDecimalCut", 58.3333333, "#.00", "58,33"},
    {"NegativeRoundingToZeroHasNoSign", -0.001, "#.00", "0,00"},
    {"CarryIntoIntegerPart", 999.995, "#.00", "1000,00"},
    {"TinyValueIsZero", 1e-7, "#.000", "0,000"},
    {"HashDecimalsActLikeZeros", 1.5, "#.##", "1,50"},
    {"RequiredIntegerDigits", 5, "000.00", "005,00"},
    {"NoDecimalsRoundsToInteger", 1234.5, "###,###", "1.235"},
    {"NotANumber", kNaN, "#.00", "nan"},
    {"Infinity", kInf, "###,###.00", "inf"},
};

// What the program relies on: an amount laid out with two decimals reads back rounded.
struct ReadBackCase {
    const char* name;
    double value;
    const char* pattern;
    double expected;
};

// Each row is laid out by Format and read back by CDbl: for example, 58.333333 with "#.00" gives
// "58,33", which reads as 58.33.
const ReadBackCase kReadBackCases[] = {
    {"RepeatingDecimalToCents", 58.333333, "#.00", 58.33},
    {"HalfCentRoundsUp", 2.675, "#.00", 2.68},
    {"EighthRoundsUp", 0.125, "#.00", 0.13},
    {"WholeAmount", 100, "#.00", 100},
    {"GroupedAmount", 1234567.891, "###,###.00", 1234567.89},
    {"NegativeGroupedAmount", -1234.5, "###,###.00", -1234.5},
    {"ThreeDecimals", 11.915, "#.000", 11.915},
};

// Each overload compares exactly with EXPECT_EQ and streams the row's name, so a failure inside
// CheckAll still shows which row broke.
void Check(const ValCase& row) {
    EXPECT_EQ(Val(row.text), row.expected) << row.name;
}
void Check(const CDblCase& row) {
    EXPECT_EQ(CDbl(row.text), row.expected) << row.name;
}
void Check(const StrCase& row) {
    EXPECT_EQ(Str(row.value), row.expected) << row.name;
}
// Str followed by Val must compare equal to the starting value.
void Check(const RoundTripCase& row) {
    EXPECT_EQ(Val(Str(row.value)), row.value) << row.name;
}
void Check(const FormatCase& row) {
    EXPECT_EQ(Format(row.value, row.pattern), row.expected) << row.name;
}
void Check(const ReadBackCase& row) {
    EXPECT_EQ(CDbl(Format(row.value, row.pattern)), row.expected) << row.name;
}

// A single template gives each table its own fixture type once the macro names it.
template <class Case>
class ConvertTest : public testing::TestWithParam<Case> {};

// One parametrised test per table; a failing row prints as its name.
#define CONVERT_TABLE(Suite, Case, table)             \
    void PrintTo(const Case& row, std::ostream* os) { \
        *os << row.name;                              \
    }                                                 \
    using Suite = ConvertTest<Case>;                  \
    TEST_P(Suite, Row) {                              \
        Check(GetParam());                            \
    }                                                 \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(table), RowName())

// Each use expands to a PrintTo for the row type, a suite alias, one TEST_P that calls the
// matching Check overload, and an instantiation named Table over every row of the table.
CONVERT_TABLE(ValTest, ValCase, kValCases);
CONVERT_TABLE(CDblTest, CDblCase, kCDblCases);
CONVERT_TABLE(StrTest, StrCase, kStrCases);
CONVERT_TABLE(StrRoundTripTest, RoundTripCase, kRoundTripCases);
CONVERT_TABLE(FormatTest, FormatCase, kFormatCases);
CONVERT_TABLE(FormatReadBackTest, ReadBackCase, kReadBackCases);

// The process locale, C's or Qt's, must not change any conversion.
struct LocaleCase {
    const char* name;
    const char* c_locale;       // null: leave the C locale alone
    const char* decimal_point;  // what the C locale then uses
    // When true, Qt's default locale is set to German for the duration of the test.
    bool qt_german;
};

void PrintTo(const LocaleCase& locale, std::ostream* os) {
    *os << locale.name;
}

class ConvertLocaleTest : public testing::TestWithParam<LocaleCase> {
  protected:
    // A C locale that setlocale cannot set skips the test instead of failing it; Qt's locale is
    // switched independently of the C one.
    void SetUp() override {
        const LocaleCase& locale = GetParam();
        if (locale.c_locale && !std::setlocale(LC_ALL, locale.c_locale)) {
            GTEST_SKIP() << "locale " << locale.c_locale << " is not installed";
        }
        if (locale.qt_german) {
            QLocale::setDefault(QLocale(QLocale::German));
        }
    }
    // Restoring both locales keeps later tests in the same process from running under the switched
    // locale.
    void TearDown() override {
        std::setlocale(LC_ALL, saved_c_locale_.c_str());
        QLocale::setDefault(saved_qt_locale_);
    }

  private:
    // Member initialisers run before SetUp, so this captures the locale in force before any
    // switch. The copy into a string is needed because setlocale returns static storage that a
    // later call may overwrite.
    const std::string saved_c_locale_ = std::setlocale(LC_ALL, nullptr);
    // A default-constructed QLocale copies the current default, saved here before SetUp changes
    // it.
    const QLocale saved_qt_locale_;
};

// Runs every row of one table inside a single test, leaving the row name in each failure message.
template <class Table>
void CheckAll(const Table& table) {
    for (const auto& row : table) {
        Check(row);
    }
}

TEST_P(ConvertLocaleTest, GivesSameResults) {
    // The locale really is in force, so the check can catch a locale-bound conversion.
    if (GetParam().c_locale) {
        ASSERT_STREQ(std::localeconv()->decimal_point, GetParam().decimal_point);
    }
    if (GetParam().qt_german) {
        // The Qt case leaves the C locale alone, so only Qt's decimal point is checked.
        ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    }
    CheckAll(kValCases);
    CheckAll(kCDblCases);
    CheckAll(kStrCases);
    CheckAll(kRoundTripCases);
    CheckAll(kFormatCases);
    CheckAll(kReadBackCases);
}

// Under "German" the C locale's decimal point is a comma, so any conversion that followed the C
// locale would read or write a different text; "QtGerman" leaves C untouched and switches Qt
// alone.
const LocaleCase kLocaleCases[] = {
    {"C", "C", ".", false},
    {"English", "en_US.UTF-8", ".", false},
    {"German", "de_DE.UTF-8", ",", false},
    {"QtGerman", nullptr, nullptr, true},
};

// Each locale row reruns every table, with the test named after the locale.
INSTANTIATE_TEST_SUITE_P(Locales, ConvertLocaleTest, testing::ValuesIn(kLocaleCases), RowName());

}  // namespace
}  // namespace platform
