// Edit fields: TextChange only on a real change, carriage returns kept by multi-line fields,
// the read-only result field, LimitText, masks held for typed and pasted text, single-line
// fields kept on one line, and when the user's edit ends.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "platform/edit_field.h"
#include "support/key_steps.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::Control;
using platform::EditField;
using platform::PropertyList;

// Each MakeField call assigns window_ a new TestWindow, which destroys the previous one, so these
// tests are done with one field before they make the next. changes_ is never cleared here, so
// tests that loop, or that set text before acting, clear it themselves.
class EditFieldTest : public ::testing::Test {
  protected:
    // A window with one field given the list.
    EditField& MakeField(const PropertyList& list) {
        // The lambda holds list by reference, so the list must outlive MakeWindow's use of it. The
        // rectangle from At is joined to the caller's properties by operator+.
        window_ = MakeWindow(
            [&](TestWindow& w) { w.Add<EditField>("Campo", At(10, 10, 200, 60) + list); });
        EditField& field = window_->Get<EditField>("Campo");
        // The handler is installed only after the window is built, so a Text given in the property
        // list never reaches changes_. Each call records the field's text at the moment TextChange
        // is raised, and checks that the raising control is this window's "Campo".
        field.InstallInstanceEventHandler("TextChange", [this](Control& raised) {
            // The cast holds because this handler is installed only on the EditField.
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

// Traced for each kind of field: "12" raises TextChange and the repeated "12" does not. "" raises,
// since it differs from "12". The second "" and the Text property set to "" raise nothing. The new
// text raises, and its repeat does not, so exactly three entries remain.
TEST_F(EditFieldTest, TextChangeFromCodeOnlyWhenTheTextDiffers) {
    for (bool multiline : {false, true}) {
        SCOPED_TRACE(multiline ? "multi-line" : "single-line");
        EditField& field = MakeField({{"Multiline", multiline}});
        // changes_ outlives the window that MakeField replaces, so without this the second pass
        // would see the first pass's texts.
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
        // One TextChange per typed key, each carrying the text as it stands after that key.
        testsupport::TypeText(field.Widget(), "45");
        EXPECT_EQ(changes_, (Texts{"4", "45"}));
        EXPECT_EQ(field.Text(), "45");
    }
}

// A multi-line text uses a lone carriage return between lines. Every shape must read back
// unchanged: empty lines, separators at either end, nothing but separators, tabs and runs of
// blanks, and the empty text.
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
        // The widget's own line separator must never show through Text().
        EXPECT_EQ(field.Text().find('\n'), std::string::npos);
    }
}

TEST_F(EditFieldTest, MultilineKeepsTextAndLimitsWhenMadeAfterThem) {
    // Multiline comes last in the list, after Text and ReadOnly, so turning it on must carry both
    // the text and the read-only state over to the new widget.
    EditField& field =
        MakeField({{"Text", "prima\rseconda"}, {"ReadOnly", true}, {"Multiline", true}});
    EXPECT_TRUE(field.Multiline());
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_EQ(field.Text(), "prima\rseconda");
    // Multi-line fields are backed by a QTextEdit and single-line ones by a QLineEdit, as the
    // casts in these tests rely on.
    EXPECT_NE(qobject_cast<QTextEdit*>(field.Widget()), nullptr);
    // The new widget raises TextChange like the old one.
    changes_.clear();
    field.SetText("x");
    EXPECT_EQ(changes_, Texts{"x"});
}

// The result field: the user can select and copy the text but not change it; code can.
TEST_F(EditFieldTest, ReadOnlyMultilineIsSelectableNotEditable) {
    // Both orders of the two properties are tried, so the result must not depend on which one the
    // field applies first.
    const PropertyList orders[] = {
        {{"Multiline", true}, {"ReadOnly", true}},
        {{"ReadOnly", true}, {"Multiline", true}},
    };
    for (const PropertyList& order : orders) {
        SCOPED_TRACE(order.front().key + " first");
        EditField& field = MakeField(order);
        field.SetText("Reddito\r3.603,00");
        // Cleared after the code's SetText, so only the user's attempts below could add entries.
        changes_.clear();
        auto* edit = qobject_cast<QTextEdit*>(field.Widget());
        ASSERT_NE(edit, nullptr);

        // Typing, Return, Delete, BackSpace and a paste are all tried; none of them may alter the
        // text or raise TextChange.
        testsupport::TypeText(edit, "abc");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Backspace);
        testsupport::PasteText(edit, "incollato");
        EXPECT_EQ(field.Text(), "Reddito\r3.603,00");
        EXPECT_TRUE(changes_.empty());

        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // 16 characters: the 7 of the first line, one for the line break (which the selection
        // holds as a single paragraph separator), and the 8 of the second line.
        EXPECT_EQ(edit->textCursor().selectedText().size(), 16);
        EXPECT_TRUE(edit->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

        // Read-only stops only the user; code still writes the text.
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

// A disabled field still shows its text in the QLineEdit. Typed keys are lost, while text from
// code reaches both the widget and Text().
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
    // With a limit of 5, typing keeps the first five keys and a paste keeps its first five
    // characters. A limit of 0 sets no limit, so all 200 typed characters stay.
    EditField& limited = MakeField({{"LimitText", 5}});
    testsupport::TypeText(limited.Widget(), "abcdefgh");
    EXPECT_EQ(limited.Text(), "abcde");
    // Emptied first so that the paste alone meets the limit.
    limited.SetText("");
    testsupport::PasteText(limited.Widget(), "123456789");
    EXPECT_EQ(limited.Text(), "12345");
    EXPECT_EQ(limited.LimitText(), 5);

    EditField& unlimited = MakeField({{"LimitText", 0}});
    const std::string long_text(200, 'x');
    testsupport::TypeText(unlimited.Widget(), long_text);
    EXPECT_EQ(unlimited.Text(), long_text);
}

// The limit counts the text as the field keeps it, in characters as the user sees them.
struct LimitPasteCase {
    // Also used as the suffix of the generated test name, so it must be a valid gtest name.
    const char* name;
    const char* held;  // already in the field
    int cursor;        // where the paste goes
    const char* pasted;
    // The whole text of the field after the paste.
    const char* expected;
};

// Every case runs in a field of 30, and the 30-character line used here fills it exactly. Ten
// leading control characters are dropped and take no place. A character outside the basic plane
// counts once and either fits whole or is dropped whole. A letter with its combining marks counts
// once. CR LF becomes one blank. In the middle case 11 characters are held and the cursor stands
// after the sixth, so 19 places remain; the paste is cut after its 19th character, each CR LF
// counted as one blank.
const LimitPasteCase kLimitPasteCases[] = {
    {"ControlCharactersDoNotCount", "", 0,
     "\x01\x02\x03\x04\x05\x06\x07\x08\x0e\x0f"
     "Rossi Mario, via Roma 12 Pavia",
     "Rossi Mario, via Roma 12 Pavia"},
    {"CharacterOutsideTheBasicPlaneTakesTheLastPlace", "", 0,
     "Rossi Mario, via Roma 12 Pavi\U0001F600x", "Rossi Mario, via Roma 12 Pavi\U0001F600"},
    {"CharacterOutsideTheBasicPlaneThatDoesNotFitGoesWhole", "", 0,
     "\U0001F600 Rossi Mario, via Roma 12 Pav\U0001F600",
     "\U0001F600 Rossi Mario, via Roma 12 Pav"},
    {"LetterAndItsAccentCountOnce", "", 0, "Bianchi Rene\u0301, Valle d\u2019Aosta 11",
     "Bianchi Rene\u0301, Valle d\u2019Aosta 11"},
    {"CutAfterTheMarksOfTheLastLetter", "", 0, "Rossi Mario, via Roma 12 Pavia\u0301\u0300x",
     "Rossi Mario, via Roma 12 Pavia\u0301\u0300"},
    {"CrLfCountsAsOneBlank", "", 0, "Bianchi Mario\r\nvia Garibaldi 10, Pavia",
     "Bianchi Mario via Garibaldi 10"},
    {"PasteInTheMiddleKeepsItsBeginningAndTheHeldText", "Rossi Pavia", 6,
     "Maria\r\nTeresa\r\nvia Roma 12 ", "Rossi Maria Teresa via RoPavia"},
    {"FullFieldTakesNothing", "Rossi Mario, via Roma 12 Pavia", 5, " Anna",
     "Rossi Mario, via Roma 12 Pavia"},
    {"FullFieldTakesNoControlCharacter", "Rossi Mario, via Roma 12 Pavia", 30, "\x01",
     "Rossi Mario, via Roma 12 Pavia"},
};

// Runs the fixture once per row of kLimitPasteCases.
class LimitPasteTest : public EditFieldTest,
                       public ::testing::WithParamInterface<LimitPasteCase> {};

// Pasted at the cursor into a field of 30; TextChange only when the paste kept something.
TEST_P(LimitPasteTest, KeepsThePastedBeginningThatFits) {
    const LimitPasteCase& c = GetParam();
    EditField& field = MakeField({{"LimitText", 30}, {"Text", c.held}});
    QWidget* line = field.Widget();
    // The cursor is placed with keys: Home, then one Right per character. This counts characters
    // because the held texts are plain ASCII.
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Home);
    for (int i = 0; i < c.cursor; ++i) {
        QTest::keyClick(line, Qt::Key_Right);
    }
    changes_.clear();
    testsupport::PasteText(line, c.pasted);
    EXPECT_EQ(field.Text(), c.expected);
    // A paste that kept nothing leaves the held text and raises no TextChange. Any other paste
    // raises exactly one, carrying the final text.
    EXPECT_EQ(changes_, std::string(c.expected) == c.held ? Texts{} : Texts{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitPasteTest, ::testing::ValuesIn(kLimitPasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys whose edit leaves the text as it was, as typed or as the field's rule holds it: no
// TextChange, and the cursor stands where the edit left it, so that the next key goes in there.
struct SameTextCase {
    const char* name;
    const char* mask;
    const char* held;
    // Performed in order by Perform before next_key is typed.
    std::vector<testsupport::Step> steps;
    const char* next_key;
    // The whole text after next_key, which shows where the steps left the cursor.
    const char* expected;
};

// gtest prints a parameter with this, so failures show the row's name rather than its bytes.
void PrintTo(const SameTextCase& row, std::ostream* os) {
    *os << row.name;
}

using testsupport::kEnd;
using testsupport::kHome;
using testsupport::kRedo;
using testsupport::kRight;
using testsupport::kSelectLeft;
using testsupport::kSelectRight;
using testsupport::kUndo;
using testsupport::Pasted;
using testsupport::Typed;

// Each edit replaces a selection with what the field would hold anyway. In
// "PointTypedOverTheComma" Home and Right put the cursor after the 3 and the comma is selected.
// The typed point shows as a comma under the mask, leaving "3,3" with the cursor at 2, so "4"
// gives "3,43". A pasted line break becomes the same blank it replaced, and the control character
// after the pasted letter is dropped.
const SameTextCase kSameTextCases[] = {
    {"LetterTypedOverItself", "", "Rossi", {kHome, kSelectRight, Typed("R")}, "X", "RXossi"},
    {"PointTypedOverTheComma",
     "999.99",
     "3,3",
     {kHome, kRight, kSelectRight, Typed(".")},
     "4",
     "3,43"},
    {"LineBreakPastedOverTheBlank",
     "",
     "Rossi Mario",
     {kHome, kRight, kRight, kRight, kRight, kRight, kSelectRight, Pasted("\n")},
     "X",
     "Rossi XMario"},
    {"ControlCharacterPastedOverItsLetter",
     "",
     "Rossi",
     {kEnd, kSelectLeft, Pasted("i\a")},
     "X",
     "RossiX"},
};

class SameTextTest : public EditFieldTest, public ::testing::WithParamInterface<SameTextCase> {};

TEST_P(SameTextTest, NoTextChangeAndTheNextKeyGoesWhereTheEditLeftTheCursor) {
    const SameTextCase& c = GetParam();
    EditField& field = MakeField({{"Mask", c.mask}, {"LimitText", 30}, {"Text", c.held}});
    QWidget* line = field.Widget();
    line->setFocus();
    changes_.clear();
    testsupport::Perform(line, c.steps);
    // The steps must leave the held text and raise no TextChange, whatever they replaced.
    EXPECT_EQ(field.Text(), c.held);
    EXPECT_TRUE(changes_.empty());
    QTest::keyClicks(line, c.next_key);
    EXPECT_EQ(field.Text(), c.expected);
    // Only the next key changes the text, so it alone raises TextChange.
    EXPECT_EQ(changes_, Texts{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Cases, SameTextTest, ::testing::ValuesIn(kSameTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys typed into a field of 5: a full field refuses the next character without a TextChange,
// and an accent typed after a letter joins it.
TEST_F(EditFieldTest, LimitTextCountsTypedCharactersWhole) {
    // Traced in a field of 5: a, b, the character outside the basic plane and c take four places.
    // The combining accent joins the e before it, so e with its accent is the fifth. Each key, the
    // accent included, raises its own TextChange.
    EditField& field = MakeField({{"LimitText", 5}});
    QWidget* line = field.Widget();
    TypeCharacters(line, "ab\U0001F600c");
    TypeCharacters(line, "e\u0301");
    EXPECT_EQ(field.Text(), "ab\U0001F600ce\u0301");
    EXPECT_EQ(changes_, (Texts{"a", "ab", "ab\U0001F600", "ab\U0001F600c", "ab\U0001F600ce",
                               "ab\U0001F600ce\u0301"}));

    changes_.clear();
    // The field is full, so both the letter and the wide character are refused and nothing is
    // raised.
    TypeCharacters(line, "x\U0001F600");
    EXPECT_EQ(field.Text(), "ab\U0001F600ce\u0301");
    EXPECT_TRUE(changes_.empty());

    // BackSpace takes the accent, then the letter; the place it frees takes one character.
    QTest::keyClick(line, Qt::Key_Backspace);
    // The first BackSpace removes only the accent and the second removes the e, freeing one place.
    // The wide character takes it, and the x after it is refused.
    QTest::keyClick(line, Qt::Key_Backspace);
    TypeCharacters(line, "\U0001F600x");
    EXPECT_EQ(field.Text(), "ab\U0001F600c\U0001F600");

    // Typed over a selection, the first key replaces it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    // The first key replaces all five selected characters, the next four fill the field, and the
    // rest are refused.
    QTest::keyClicks(line, "Rossi Mario");
    EXPECT_EQ(field.Text(), "Rossi");
}

// Text from code is cut at the limit too, after a whole character, and is otherwise kept as
// given; setting the same text again changes nothing.
TEST_F(EditFieldTest, TextFromCodeIsCutAtTheLimitBetweenCharacters) {
    struct Cut {
        const char* given;
        const char* held;
    };
    // Each text is cut at 5 without splitting a character. The wide character counts once, so
    // "abcd" plus one of them is full, and "abc" plus two of them fits whole. The accent stays
    // with its e. The last text has 4 characters and keeps its carriage return and control
    // character, since text from code is not filtered.
    const Cut cuts[] = {
        {"Rossi Mario", "Rossi"},
        {"abcd\U0001F600x", "abcd\U0001F600"},
        {"abc\U0001F600\U0001F600", "abc\U0001F600\U0001F600"},
        {"abcde\u0301f", "abcde\u0301"},
        {"a\rb\x01", "a\rb\x01"},
    };
    EditField& field = MakeField({{"LimitText", 5}});
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.given);
        changes_.clear();
        // The repeat gives the same uncut text again, yet raises nothing, so only one entry
        // appears.
        field.SetText(cut.given);
        field.SetText(cut.given);
        EXPECT_EQ(field.Text(), cut.held);
        EXPECT_EQ(changes_, Texts{cut.held});
    }
    // A limit set after the text cuts it the same way.
    EditField& later = MakeField({{"Text", "abcd\U0001F600x"}, {"LimitText", 5}});
    // LimitText is listed after Text here, and must cut the held text exactly as SetText does.
    EXPECT_EQ(later.Text(), "abcd\U0001F600");
}

// A masked field holds pasted text to its mask first: text the mask refuses goes whole, even
// when its beginning would fit the limit.
TEST_F(EditFieldTest, MaskedFieldHoldsThePasteToTheMaskBeforeTheLimit) {
    struct Paste {
        const char* mask;
        int limit;
        const char* pasted;
        const char* expected;
    };
    // The mask judges the whole pasted text first, then the limit cuts what passed. "1234" passes
    // and is cut to "123". "12a" is refused whole, though "12" would fit a limit of 2. "12.34"
    // passes, its point shown as a comma, and is cut to four characters. "12.345" has a third
    // decimal, so nothing goes in.
    const Paste pastes[] = {
        {"9999", 3, "1234", "123"},
        {"9999", 2, "12a", ""},
        {"999.99", 4, "12.34", "12,3"},
        {"999.99", 4, "12.345", ""},
    };
    for (const Paste& paste : pastes) {
        SCOPED_TRACE(paste.pasted);
        // A new window per row, so no text carries over from the row before.
        EditField& field = MakeField({{"Mask", paste.mask}, {"LimitText", paste.limit}});
        testsupport::PasteText(field.Widget(), paste.pasted);
        EXPECT_EQ(field.Text(), paste.expected);
    }
}

struct MaskCase {
    const char* name;
    const char* mask;
    const char* held;  // already in the field
    // True sends input as one paste; false types it key by key.
    bool paste;
    const char* input;
    const char* expected;
};

// Typed keys are judged one at a time, so a refused key drops out and the rest go in: "12a3" gives
// "123", and "1,2,3" gives "1,23" because the second comma is refused. Pasted text is judged whole
// against what the field already holds. With "12" held, "345" would make five digits and is
// refused, while "34" fits. Digits of other scripts and full-width digits are refused, and a point
// shows as a comma.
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
    {"PastedLineBreakRefused", "9999", "", true, "12\n", ""},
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

struct OneLineCase {
    const char* name;
    const char* pasted;
    const char* expected;
};

// Each line break becomes one blank: LF, CR, a CR LF pair, the Unicode line and paragraph
// separators, NEL, vertical tab and form feed. LF followed by CR counts as two breaks, so "a\n\rb"
// gives two blanks. Other control characters (tab, DEL and C1 controls among them) are dropped
// without a blank, and every other character is kept.
const OneLineCase kOneLineCases[] = {
    {"LineFeeds", "riga1\nriga2\nriga3", "riga1 riga2 riga3"},
    {"CarriageReturns", "riga1\rriga2", "riga1 riga2"},
    {"CrLfIsOneBreak", "riga1\r\nriga2\r\n", "riga1 riga2 "},
    {"LfCrIsTwoBreaks", "a\n\rb", "a  b"},
    {"UnicodeBreaks", "a\u2028b\u2029c\u0085d", "a b c d"},
    {"VerticalTabAndFormFeed", "a\vb\fc", "a b c"},
    {"ControlCharactersDropped", "\x01Rossi\x1b Mario\x7f", "Rossi Mario"},
    {"TabDropped", "Rossi\tMario", "RossiMario"},
    {"C1ControlDropped", "a\u0090b", "ab"},
    {"OnlyControls", "\x01\x02", ""},
    {"OtherCharactersKept", "Ren\u00e8, Valle d\u2019Aosta", "Ren\u00e8, Valle d\u2019Aosta"},
};

class OneLineTest : public EditFieldTest, public ::testing::WithParamInterface<OneLineCase> {};

// Pasted into an empty field without a mask; TextChange sees only the text on one line, and
// does not come when nothing is left.
TEST_P(OneLineTest, PastedTextStaysOnOneLine) {
    const OneLineCase& c = GetParam();
    // The limit of 30 is above every pasted length here, so only the one-line rule shapes the
    // text.
    EditField& field = MakeField({{"LimitText", 30}});
    changes_.clear();
    testsupport::PasteText(field.Widget(), c.pasted);
    EXPECT_EQ(field.Text(), c.expected);
    // An empty expected text means the paste left nothing, and then no TextChange comes.
    EXPECT_EQ(changes_, *c.expected ? Texts{c.expected} : Texts{});
}

INSTANTIATE_TEST_SUITE_P(Cases, OneLineTest, ::testing::ValuesIn(kOneLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFieldTest, PasteInTheMiddleLeavesTheCursorAfterThePastedText) {
    EditField& field = MakeField({{"Text", "AB"}});
    auto* line = qobject_cast<QLineEdit*>(field.Widget());
    line->setFocus();
    // With the cursor between A and B, the paste becomes "x y" and the cursor must stand after it,
    // so z follows y and B stays last.
    line->setCursorPosition(1);
    testsupport::PasteText(line, "x\r\ny");
    QTest::keyClicks(line, "z");
    EXPECT_EQ(field.Text(), "Ax yzB");
}

TEST_F(EditFieldTest, PastedLineBreaksStillCountTowardsTheLimit) {
    EditField& field = MakeField({{"LimitText", 10}});
    // The line feed becomes a blank that takes a place: "12345 67890abc" has 14 characters and is
    // cut to its first 10.
    testsupport::PasteText(field.Widget(), "12345\n67890abc");
    EXPECT_EQ(field.Text(), "12345 6789");
}

TEST_F(EditFieldTest, MultilineFieldKeepsPastedLineBreaks) {
    EditField& field = MakeField({{"Multiline", true}});
    // A multi-line field keeps the line feed, read back as a carriage return, and keeps the
    // control character too.
    testsupport::PasteText(field.Widget(), "riga1\nriga2\x01");
    EXPECT_EQ(field.Text(), "riga1\rriga2\x01");
}

// Code writes its own texts as they are: neither the mask nor the one-line rule applies.
TEST_F(EditFieldTest, TextFromCodeGoesInAsGiven) {
    EditField& plain = MakeField({});
    plain.SetText("a\rb");
    EXPECT_EQ(plain.Text(), "a\rb");
    EditField& masked = MakeField({{"Mask", "999.99"}});
    // None of these fits the mask: letters, a point where typed text would show a comma, and five
    // integer digits. All are stored as given.
    for (const char* text : {"abc", "1.5", "12345"}) {
        masked.SetText(text);
        EXPECT_EQ(masked.Text(), text);
    }
}

// Text that code wrote past the mask is held to it, whole, by the user's next edit.
TEST_F(EditFieldTest, EditOfTextCodeWrotePastTheMaskHoldsItAllToTheMask) {
    EditField& masked = MakeField({{"Mask", "999.99"}});
    masked.SetText("1.5");
    masked.Widget()->setFocus();
    // Only one digit is typed, yet the point that code wrote becomes a comma, so the whole text is
    // held to the mask and not just the key.
    testsupport::Perform(masked.Widget(), {kEnd, Typed("2")});
    EXPECT_EQ(masked.Text(), "1,52");
}

TEST_F(EditFieldTest, RefusedKeyRaisesNoTextChange) {
    EditField& field = MakeField({{"Mask", "99"}});
    // x is refused by the mask and 3 would be a third digit, so only two entries come.
    testsupport::TypeText(field.Widget(), "1x23");
    EXPECT_EQ(changes_, (Texts{"1", "12"}));
}

// Undo and Redo raise TextChange when they change the text; a step that left the text as it
// was ("3" typed over itself) raises none, undone or redone.
TEST_F(EditFieldTest, UndoAndRedoRaiseTextChangeOnlyWhenTheTextChanges) {
    EditField& field = MakeField({});
    field.Widget()->setFocus();
    // Traced: typing gives "4" and "45", Home and "3" give "345", Undo goes back to "45", and Redo
    // forward to "345"; each step raises TextChange.
    testsupport::Perform(field.Widget(), {Typed("45"), kHome, Typed("3"), kUndo, kRedo});
    EXPECT_EQ(changes_, (Texts{"4", "45", "345", "45", "345"}));
    // Typing 3 over the selected 3 leaves "345", and neither that step nor its Undo or Redo adds
    // an entry.
    testsupport::Perform(field.Widget(), {kHome, kSelectRight, Typed("3"), kUndo, kRedo});
    EXPECT_EQ(changes_, (Texts{"4", "45", "345", "45", "345"}));
    EXPECT_EQ(field.Text(), "345");
}

// Text set by code starts a new history: Undo goes back no further than it.
TEST_F(EditFieldTest, TextFromCodeStartsANewHistory) {
    EditField& field = MakeField({});
    field.Widget()->setFocus();
    testsupport::Perform(field.Widget(), {Typed("45")});
    // SetText clears the history, so the next Undo leaves "7". After typing 8, one Undo returns to
    // "7", the second does nothing, and Redo restores "78".
    field.SetText("7");
    testsupport::Perform(field.Widget(), {kUndo});
    EXPECT_EQ(field.Text(), "7");
    testsupport::Perform(field.Widget(), {Typed("8"), kUndo, kUndo});
    EXPECT_EQ(field.Text(), "7");
    testsupport::Perform(field.Widget(), {kRedo});
    EXPECT_EQ(field.Text(), "78");
}

// A field whose finished edits are recorded, beside a second field that can take the focus.
class EditingTest : public ::testing::Test {
  public:
    // Each test gets a fresh window with the recording field "Campo" and a plain field "Altro"
    // that can take the focus away from it.
    void SetUp() override {
        window_ = MakeWindow([](TestWindow& w) {
            w.Add<FinishRecordingField>("Campo", At(10, 10));
            w.Add<EditField>("Altro", At(10, 40));
        });
    }
    FinishRecordingField& Field() { return window_->Get<FinishRecordingField>("Campo"); }
    QWidget* FieldWidget() { return Field().Widget(); }
    // "Altro" is the target whenever the focus must leave "Campo".
    QWidget* OtherWidget() { return window_->Get<EditField>("Altro").Widget(); }

    std::unique_ptr<TestWindow> window_;
};

struct Ending {
    const char* name;
    // Performs one way of ending the edit on the given test.
    std::function<void(EditingTest&)> end;
};

// Seven ways: Tab, Shift+Tab, Return, keypad Enter, a click in "Altro", code moving the focus, and
// the window finishing its edits.
const std::vector<Ending> kEndings = {
    {"Tab", [](EditingTest& t) { QTest::keyClick(t.FieldWidget(), Qt::Key_Tab); }},
    {"Shift+Tab",
     [](EditingTest& t) { QTest::keyClick(t.FieldWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"Return", [](EditingTest& t) { QTest::keyClick(t.FieldWidget(), Qt::Key_Return); }},
    {"Enter",
     [](EditingTest& t) { QTest::keyClick(t.FieldWidget(), Qt::Key_Enter, Qt::KeypadModifier); }},
    {"click in another field", [](EditingTest& t) { testsupport::Click(t.OtherWidget()); }},
    {"focus given away by code", [](EditingTest& t) { t.OtherWidget()->setFocus(); }},
    {"window finishes its edits", [](EditingTest& t) { t.window_->FinishEditing(); }},
};

// Each pass resets the field by code, which starts no edit. It then types "45", so an edit is in
// progress with nothing finished yet, ends it, and expects the typed text to be recorded exactly
// once.
TEST_F(EditingTest, EachWayOfEndingAnEditFinishesItOnce) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        Field().SetText("");
        Field().finished.clear();
        testsupport::TypeText(FieldWidget(), "45");
        EXPECT_TRUE(Field().EditInProgress());
        EXPECT_TRUE(Field().finished.empty());
        ending.end(*this);
        EXPECT_FALSE(Field().EditInProgress());
        EXPECT_EQ(Field().finished, Texts{"45"});
        // Ended again without a change, nothing more.
        FieldWidget()->setFocus();
        // The focus goes back first, since the ending may have moved it to "Altro"; with no new
        // change, the same ending records nothing more.
        ending.end(*this);
        EXPECT_EQ(Field().finished, Texts{"45"});
    }
}

struct UserChange {
    const char* name;
    std::function<void(QWidget*)> change;
    // The field's text when Tab ends the edit.
    const char* text;
};

TEST_F(EditingTest, EveryChangeByTheUserStartsAnEdit) {
    // Each change starts from "12" with the cursor at the end. Typing or pasting 7 gives "127",
    // BackSpace leaves "1", and select-all then cut leaves "".
    const std::vector<UserChange> changes = {
        {"typed", [](QWidget* w) { QTest::keyClicks(w, "7"); }, "127"},
        {"pasted", [](QWidget* w) { testsupport::PasteText(w, "7"); }, "127"},
        {"BackSpace", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, "1"},
        {"cut",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
         },
         ""},
    };
    for (const UserChange& change : changes) {
        SCOPED_TRACE(change.name);
        Field().SetText("12");
        Field().finished.clear();
        FieldWidget()->setFocus();
        // end(false) moves the cursor to the end without selecting, so typed or pasted text goes
        // after "12" and BackSpace removes the 2.
        qobject_cast<QLineEdit*>(FieldWidget())->end(false);
        change.change(FieldWidget());
        EXPECT_TRUE(Field().EditInProgress());
        // Tab finishes the edit, so finished then holds the text the change left.
        QTest::keyClick(FieldWidget(), Qt::Key_Tab);
        EXPECT_EQ(Field().finished, Texts{change.text});
    }
}

TEST_F(EditingTest, NoEditWithoutAChangeByTheUser) {
    EditField& masked = window_->Get<EditField>("Altro");
    // "Altro" takes the mask "99", so the refused key below has a masked field to hit.
    masked.SetMask("99");
    // Focus in and out; a key the mask refuses; text written by code.
    FieldWidget()->setFocus();
    QTest::keyClick(FieldWidget(), Qt::Key_Tab);
    QTest::keyClicks(masked.Widget(), "x");
    // A key the mask refuses changes nothing, so no edit starts.
    EXPECT_FALSE(masked.EditInProgress());
    Field().SetText("99");
    // A SetText by code starts no edit either.
    EXPECT_FALSE(Field().EditInProgress());
    FieldWidget()->setFocus();
    QTest::keyClick(FieldWidget(), Qt::Key_Return);
    // After the focus moves, a refused key and code's text, Return has no edit to finish, so
    // finished stays empty.
    EXPECT_TRUE(Field().finished.empty());
}

// Text set by code replaces what the user was typing: that edit is over, unfinished.
TEST_F(EditingTest, TextFromCodeEndsTheEditWithoutFinishingIt) {
    testsupport::TypeText(FieldWidget(), "4");
    // Text set while the user's "4" is being edited ends that edit, so the later Tab records
    // nothing and the code's "7" stays.
    Field().SetText("7");
    EXPECT_FALSE(Field().EditInProgress());
    QTest::keyClick(FieldWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Field().finished.empty());
    EXPECT_EQ(Field().Text(), "7");
}

}  // namespace
}  // namespace platformtest
