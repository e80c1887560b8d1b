// Edit fields: TextChange only on a real change, carriage returns kept by multi-line fields,
// the read-only result field, LimitText, and masks held for typed and pasted text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "platform/edit_field.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::Control;
using platform::EditField;
using platform::PropertyList;

class EditFieldTest : public ::testing::Test {
  protected:
    // A window with one field given the list.
    EditField& MakeField(const PropertyList& list) {
        window_ = MakeWindow(
            [&](TestWindow& w) { w.Add<EditField>("Campo", At(10, 10, 200, 60) + list); });
        EditField& field = window_->Get<EditField>("Campo");
        field.InstallInstanceEventHandler("TextChange", [this](Control& raised) {
            changes_.push_back(static_cast<EditField&>(raised).Text());
            EXPECT_EQ(&raised, window_->ControlByName("Campo"));
        });
        return field;
    }

    std::unique_ptr<TestWindow> window_;
    // The text seen by each TextChange.
    std::vector<std::string> changes_;
};

using Texts = std::vector<std::string>;

TEST_F(EditFieldTest, TextChangeFromCodeOnlyWhenTheTextDiffers) {
    for (bool multiline : {false, true}) {
        SCOPED_TRACE(multiline ? "multi-line" : "single-line");
        EditField& field = MakeField({{"Multiline", multiline}});
        changes_.clear();
        field.SetText("12");
        field.SetText("12");
        field.SetText("");
        field.SetText("");
        field.SetProperty("Text", "");
        field.SetText(multiline ? "a\rb" : "ab");
        field.SetText(multiline ? "a\rb" : "ab");
        EXPECT_EQ(changes_, (Texts{"12", "", multiline ? "a\rb" : "ab"}));
    }
}

TEST_F(EditFieldTest, TextChangeForEachTypedCharacter) {
    for (bool multiline : {false, true}) {
        SCOPED_TRACE(multiline ? "multi-line" : "single-line");
        EditField& field = MakeField({{"Multiline", multiline}});
        changes_.clear();
        testsupport::TypeText(field.Widget(), "45");
        EXPECT_EQ(changes_, (Texts{"4", "45"}));
        EXPECT_EQ(field.Text(), "45");
    }
}

TEST_F(EditFieldTest, MultilineTextReadsBackWithCarriageReturns) {
    EditField& field = MakeField({{"Multiline", true}});
    const std::string texts[] = {
        "riga uno\rriga due",
        "a\r\rb",
        "\r",
        "\r\r\r",
        "fine\r",
        "\rinizio",
        "  spazi  \r\tcolonna\t",
        "Reddito dichiarato:            12.000,00\rReddito accertabile:   3.603,00\r",
        "",
    };
    for (const std::string& text : texts) {
        field.SetText(text);
        EXPECT_EQ(field.Text(), text);
        EXPECT_EQ(field.Text().find('\n'), std::string::npos);
    }
}

TEST_F(EditFieldTest, MultilineKeepsTextAndLimitsWhenMadeAfterThem) {
    EditField& field =
        MakeField({{"Text", "prima\rseconda"}, {"ReadOnly", true}, {"Multiline", true}});
    EXPECT_TRUE(field.Multiline());
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_EQ(field.Text(), "prima\rseconda");
    EXPECT_NE(qobject_cast<QTextEdit*>(field.Widget()), nullptr);
    // The new widget raises TextChange like the old one.
    changes_.clear();
    field.SetText("x");
    EXPECT_EQ(changes_, Texts{"x"});
}

// The result field: the user can select and copy the text but not change it; code can.
TEST_F(EditFieldTest, ReadOnlyMultilineIsSelectableNotEditable) {
    const PropertyList orders[] = {
        {{"Multiline", true}, {"ReadOnly", true}},
        {{"ReadOnly", true}, {"Multiline", true}},
    };
    for (const PropertyList& order : orders) {
        SCOPED_TRACE(order.front().key + " first");
        EditField& field = MakeField(order);
        field.SetText("Reddito\r3.603,00");
        changes_.clear();
        auto* edit = qobject_cast<QTextEdit*>(field.Widget());
        ASSERT_NE(edit, nullptr);

        testsupport::TypeText(edit, "abc");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Backspace);
        testsupport::PasteText(edit, "incollato");
        EXPECT_EQ(field.Text(), "Reddito\r3.603,00");
        EXPECT_TRUE(changes_.empty());

        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->textCursor().selectedText().size(), 16);
        EXPECT_TRUE(edit->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

        field.SetText("nuovo");
        EXPECT_EQ(field.Text(), "nuovo");
    }
}

TEST_F(EditFieldTest, ReadOnlySingleLineRefusesTyping) {
    EditField& field = MakeField({{"ReadOnly", true}, {"Text", "fisso"}});
    testsupport::TypeText(field.Widget(), "abc");
    testsupport::PasteText(field.Widget(), "x");
    EXPECT_EQ(field.Text(), "fisso");
}

TEST_F(EditFieldTest, DisabledFieldShowsItsTextAndCodeStillWritesIt) {
    EditField& field = MakeField({{"Text", "100"}, {"Enabled", false}});
    auto* line = qobject_cast<QLineEdit*>(field.Widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "100");
    testsupport::TypeText(line, "5");
    EXPECT_EQ(field.Text(), "100");
    field.SetText("200");
    EXPECT_EQ(line->text(), "200");
    EXPECT_EQ(field.Text(), "200");
}

TEST_F(EditFieldTest, LimitTextHoldsTypedAndPastedText) {
    EditField& limited = MakeField({{"LimitText", 5}});
    testsupport::TypeText(limited.Widget(), "abcdefgh");
    EXPECT_EQ(limited.Text(), "abcde");
    limited.SetText("");
    testsupport::PasteText(limited.Widget(), "123456789");
    EXPECT_EQ(limited.Text(), "12345");
    EXPECT_EQ(limited.LimitText(), 5);

    EditField& unlimited = MakeField({{"LimitText", 0}});
    const std::string long_text(200, 'x');
    testsupport::TypeText(unlimited.Widget(), long_text);
    EXPECT_EQ(unlimited.Text(), long_text);
}

struct MaskCase {
    const char* name;
    const char* mask;
    const char* held;  // already in the field
    bool paste;
    const char* input;
    const char* expected;
};

const MaskCase kMaskCases[] = {
    {"FourDigitsTyped", "9999", "", false, "2012", "2012"},
    {"FifthDigitRefused", "9999", "", false, "20123", "2012"},
    {"LetterRefused", "9999", "", false, "12a3", "123"},
    {"SignRefused", "9999", "", false, "-1", "1"},
    {"PointRefusedWithoutDecimals", "9999", "", false, "1.5", "15"},
    {"CommaRefusedWithoutDecimals", "9999", "", false, "1,5", "15"},
    {"BlankRefused", "9999", "", false, " 12 ", "12"},
    {"FewerDigitsAccepted", "9999", "", false, "7", "7"},
    {"PastedDigitsAccepted", "9999", "", true, "2012", "2012"},
    {"PastedFiveDigitsRefusedWhole", "9999", "", true, "20123", ""},
    {"PastedLettersRefused", "9999", "", true, "abc", ""},
    {"PastedMixRefusedWhole", "9999", "", true, "12a", ""},
    {"PasteThatOverflowsHeldRefused", "9999", "12", true, "345", "12"},
    {"PasteThatFitsHeldAccepted", "9999", "12", true, "34", "1234"},
    {"OtherScriptDigitsRefused", "9999", "", true, "\u0661\u0662", ""},
    {"FullWidthDigitsRefused", "9999", "", false, "\uff11\uff12", ""},
    {"PointTypedShowsAsComma", "999.99", "", false, "123.45", "123,45"},
    {"CommaTyped", "999.99", "", false, "123,45", "123,45"},
    {"FourthIntegerDigitRefused", "999.99", "", false, "1234", "123"},
    {"ThirdDecimalRefused", "999.99", "", false, "12,345", "12,34"},
    {"SecondSeparatorRefused", "999.99", "", false, "1,2,3", "1,23"},
    {"SecondPointRefused", "999.99", "", false, "1.2.3", "1,23"},
    {"LeadingComma", "999.99", "", false, ",5", ",5"},
    {"LettersRefusedInDecimals", "999.99", "", false, "1x,y5", "1,5"},
    {"PastedPointShowsAsComma", "999.99", "", true, "12.5", "12,5"},
    {"PastedComma", "999.99", "", true, "12,5", "12,5"},
    {"PastedTooManyIntegersRefused", "999.99", "", true, "1234,5", ""},
    {"PastedTooManyDecimalsRefused", "999.99", "", true, "1,234", ""},
    {"PastedGroupedThousandsRefused", "999.99", "", true, "1.000,00", ""},
    {"PastedNegativeRefused", "999.99", "", true, "-5", ""},
};

class MaskTest : public EditFieldTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, HoldsTheTextToTheMask) {
    const MaskCase& c = GetParam();
    EditField& field = MakeField({{"Mask", c.mask}, {"Text", c.held}});
    if (c.paste) {
        testsupport::PasteText(field.Widget(), c.input);
    } else {
        TypeCharacters(field.Widget(), c.input);
    }
    EXPECT_EQ(field.Text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskTest, ::testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFieldTest, RefusedKeyRaisesNoTextChange) {
    EditField& field = MakeField({{"Mask", "99"}});
    testsupport::TypeText(field.Widget(), "1x23");
    EXPECT_EQ(changes_, (Texts{"1", "12"}));
}

}  // namespace
}  // namespace platformtest
