// Variant conversions: integer truncation, double and text read-backs, text that holds no
// number, and values out of the integer's range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/variant.h"

namespace platform {
namespace {

// Out-of-range doubles and infinity are expected to clamp to these bounds, and kMin itself must
// read back exactly as a double and as text.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// One row: a Variant and what Int32Value, DoubleValue and StringValue are each expected to give;
// name becomes the test's suffix.
struct Case {
    const char* name;
    Variant value;
    int32_t as_int;
    double as_double;
    std::string as_text;
};

// Integers truncate toward zero (2.99 gives 2, -2.99 gives -2) and clamp (3e10 gives kMax). Text
// is read as a number by its leading numeric part: "7 giorni" gives 7, "1,5" gives 1 because the
// comma ends the number, and "abc" and "" give 0. Booleans read back as "True" and "False".
const Case kCases[] = {
    {"Nothing", Variant(), 0, 0.0, ""},
    {"Integer", Variant(int32_t{2012}), 2012, 2012.0, "2012"},
    {"NegativeInteger", Variant(int32_t{-5}), -5, -5.0, "-5"},
    {"LowestInteger", Variant(kMin), kMin, -2147483648.0, "-2147483648"},
    {"WholeDouble", Variant(2012.0), 2012, 2012.0, "2012"},
    {"DoubleTruncatesDown", Variant(2.99), 2, 2.99, "2.99"},
    {"NegativeDoubleTruncatesTowardZero", Variant(-2.99), -2, -2.99, "-2.99"},
    {"DoubleAboveRangeIsHeldAtMax", Variant(3e10), kMax, 3e10, "30000000000"},
    {"DoubleBelowRangeIsHeldAtMin", Variant(-3e10), kMin, -3e10, "-30000000000"},
    {"SmallDoubleIsZero", Variant(0.1), 0, 0.1, "0.1"},
    {"True", Variant(true), 1, 1.0, "True"},
    {"False", Variant(false), 0, 0.0, "False"},
    {"NumericText", Variant("12.75"), 12, 12.75, "12.75"},
    {"TextWithLeadingNumber", Variant("7 giorni"), 7, 7.0, "7 giorni"},
    {"TextWithoutNumber", Variant("abc"), 0, 0.0, "abc"},
    {"EmptyText", Variant(""), 0, 0.0, ""},
    {"TextWithComma", Variant(std::string("1,5")), 1, 1.0, "1,5"},
};

class VariantConversion : public ::testing::TestWithParam<Case> {};

// All three read-backs are checked on every row; EXPECT_DOUBLE_EQ allows a difference of a few
// units in the last place rather than demanding exact bits.
TEST_P(VariantConversion, ReadsBackAsIntegerDoubleAndText) {
    const Case& c = GetParam();
    EXPECT_EQ(c.value.Int32Value(), c.as_int);
    EXPECT_DOUBLE_EQ(c.value.DoubleValue(), c.as_double);
    EXPECT_EQ(c.value.StringValue(), c.as_text);
}

// The suffix must be a valid identifier, so names hold no spaces, e.g.
// Cases/VariantConversion.ReadsBackAsIntegerDoubleAndText/TextWithComma.
INSTANTIATE_TEST_SUITE_P(Cases, VariantConversion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// NaN has no integer to round to and gives 0, while infinity clamps to kMax just as 3e10 does.
TEST(Variant, NotANumberIsZeroAsInteger) {
    EXPECT_EQ(Variant(std::numeric_limits<double>::quiet_NaN()).Int32Value(), 0);
    EXPECT_EQ(Variant(std::numeric_limits<double>::infinity()).Int32Value(), kMax);
}

// Any nonzero number counts as true, text counts as true only when it is "True", and nil counts as
// false.
TEST(Variant, BooleanValue) {
    EXPECT_TRUE(Variant(true).BooleanValue());
    EXPECT_TRUE(Variant(int32_t{3}).BooleanValue());
    EXPECT_TRUE(Variant(0.5).BooleanValue());
    EXPECT_TRUE(Variant("True").BooleanValue());
    EXPECT_FALSE(Variant("abc").BooleanValue());
    EXPECT_FALSE(Variant().BooleanValue());
    EXPECT_FALSE(Variant(int32_t{0}).BooleanValue());
}

// Equality needs the same held type as well as the same value, so int 1 differs from 1.0 and from
// "1"; empty text is still a value, not nil.
TEST(Variant, EqualityComparesTypeAndValue) {
    EXPECT_EQ(Variant(int32_t{1}), Variant(int32_t{1}));
    EXPECT_NE(Variant(int32_t{1}), Variant(1.0));
    EXPECT_NE(Variant("1"), Variant(int32_t{1}));
    EXPECT_TRUE(Variant().IsNil());
    EXPECT_FALSE(Variant("").IsNil());
}

}  // namespace
}  // namespace platform
