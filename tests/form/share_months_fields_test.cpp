// The share and months fields of the main window, single fields and array elements alike:
// what they take when the window opens, and how they keep their value in range: text set by
// code at once, text the user types or pastes when the edit ends. Also the masks of the plain
// amount fields and the taxpayer field.

#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "form/ef_mesi.h"
#include "form/ef_perc.h"
#include "form/expected_form.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using expected::Kind;

// The opening test compares each field's help tag with these strings as a whole, so any change to
// the form's help text shows up there.
constexpr const char* kShareHelp = "Inserire la percentuale di possesso/sostenimento delle spese";
constexpr const char* kMonthsHelp =
    "Inserire il numero dei mesi in cui il bene/servizio viene utilizzato";

// One input and the text the field must show afterwards; the two are compared as strings, so "0"
// and "0,00" count as different results.
struct Case {
    const char* entered;
    const char* shown;
};

// Entered whole, from code or pasted over the field's text.
const std::vector<Case> kShareCases = {
    {"0", "0,00"},      {"0,01", "0,01"},  {"50", "50"},
    {"99,99", "99,99"}, {"100", "100,00"}, {"100,00", "100,00"},
    {"250", "100,00"},  {"00,00", "0,00"}, {"999,99", "100,00"},
};
// Months texts that both the "99" mask and code accept: "13" and "99" become "12" and "00" becomes
// "0", while "07" is already in range and keeps its leading zero.
const std::vector<Case> kMonthsCases = {
    {"0", "0"}, {"00", "0"}, {"1", "1"}, {"12", "12"}, {"13", "12"}, {"99", "12"}, {"07", "07"},
};
// Only code can set texts that the masks refuse.
const std::vector<Case> kShareCasesFromCode = {
    {"", "0,00"}, {"0,009", "0,00"}, {"abc", "0,00"}, {"1000", "100,00"}};
// Empty text and "x" become "0", and "120", three digits the two-digit mask refuses, is held to
// "12".
const std::vector<Case> kMonthsCasesFromCode = {{"", "0"}, {"x", "0"}, {"120", "12"}};

// Typed key by key after selecting the field's text, then the edit ends: the rule reads only
// the finished text, so the "0" that begins "0,01" stays.
const std::vector<Case> kShareTyped = {
    {"7", "7"},        {"99,99", "99,99"}, {"12.5", "12,5"},  {"100", "100,00"},
    {"250", "100,00"}, {"0", "0,00"},      {"5a", "5"},       {"1234", "100,00"},
    {"0,01", "0,01"},  {"0,5", "0,5"},     {"0,009", "0,00"},
};
// These cases run with change counting off, since typing key by key raises one text change for
// each key the field accepts, not the one or two that pasting raises.
const std::vector<Case> kMonthsTyped = {
    {"0", "0"},   {"00", "0"},  {"1", "1"},  {"12", "12"},
    {"13", "12"}, {"99", "12"}, {"5a", "5"}, {"123", "12"},
};

// Each helper focuses the field and selects its whole text with Ctrl+A, so whatever is typed or
// pasted next replaces the text instead of being inserted into it.
class ShareMonthsFieldsTest : public MainWindowTest {
  protected:
    // Single fields and array elements are both looked up by name and index, so every test reaches
    // either kind through this one call.
    platform::EditField& FieldOf(const expected::Control& control) {
        return Field(control.name, control.index);
    }

    // Gives the QLineEdit behind the field so a test can connect to its textChanged signal;
    // qobject_cast returns null if the widget is some other type.
    static QLineEdit* Line(platform::EditField& field) {
        return qobject_cast<QLineEdit*>(field.Widget());
    }

    // The focus must come first, because the Ctrl+A key click selects the text only in the widget
    // that receives it.
    void SelectAll(platform::EditField& field) {
        FocusOn(field);
        QTest::keyClick(field.Widget(), Qt::Key_A, Qt::ControlModifier);
    }

    void Overtype(platform::EditField& field, const std::string& text) {
        SelectAll(field);
        QTest::keyClicks(field.Widget(), QString::fromStdString(text));
    }

    // Pasting puts the whole text over the selection in one edit, while Overtype enters it one key
    // at a time.
    void Overpaste(platform::EditField& field, const std::string& text) {
        SelectAll(field);
        testsupport::PasteText(field.Widget(), text);
    }

    // Ends the edit as the user moves on: Tab takes the focus to the next field.
    static void EndEdit(platform::EditField& field) {
        QTest::keyClick(field.Widget(), Qt::Key_Tab);
    }

    // Runs every case on every field of the kind, starting each from a value in range, and
    // counts the texts the field goes through: the entered one, then at most its replacement.
    template <class Enter>
    void ExpectCases(Kind kind, const char* start, const std::vector<Case>& cases, Enter enter,
                     bool count_changes) {
        for (const expected::Control& control : expected::OfKind(kind)) {
            platform::EditField& field = FieldOf(control);
            for (const Case& c : cases) {
                SCOPED_TRACE(control.Label() + " given \"" + c.entered + "\"");
                // Every case starts from the same in-range text so no earlier case can leak into
                // it; the ASSERT checks that setting the start did not itself change the text.
                field.SetText(start);
                ASSERT_EQ(field.Text(), start);
                int changes = 0;
                QLineEdit* line = Line(field);
                // The counter is connected only after the start text is set, so it counts just the
                // changes that enter makes. It is disconnected before the loop moves on because
                // the lambda holds a reference to changes, a local that goes out of scope.
                auto connection = QObject::connect(line, &QLineEdit::textChanged, line,
                                                   [&changes] { ++changes; });
                enter(field, c.entered);
                QObject::disconnect(connection);
                EXPECT_EQ(field.Text(), c.shown);
                if (count_changes) {
                    const std::string entered = c.entered;
                    // For example, "250" over "42,00" changes the text to "250" and then to
                    // "100,00", so two changes are expected, while "50" gives one.
                    EXPECT_EQ(changes, 1 + (entered != c.shown ? 1 : 0));
                }
            }
        }
    }
};

TEST_F(ShareMonthsFieldsTest, OpeningGivesEveryFieldItsMaskDefaultAndHelpTag) {
    const auto shares = expected::OfKind(Kind::Perc);
    const auto months = expected::OfKind(Kind::Mesi);
    // These ASSERTs stop the test if the form has a different number of fields, rather than
    // letting it check fewer fields than expected.
    ASSERT_EQ(shares.size(), 21u);
    ASSERT_EQ(months.size(), 21u);
    for (const auto& control : shares) {
        SCOPED_TRACE(control.Label());
        EXPECT_EQ(FieldOf(control).Mask(), "999.99");
        EXPECT_EQ(FieldOf(control).Text(), "100,00");
        EXPECT_EQ(FieldOf(control).HelpTag(), kShareHelp);
    }
    for (const auto& control : months) {
        SCOPED_TRACE(control.Label());
        EXPECT_EQ(FieldOf(control).Mask(), "99");
        EXPECT_EQ(FieldOf(control).Text(), "12");
        EXPECT_EQ(FieldOf(control).HelpTag(), kMonthsHelp);
    }
}

TEST_F(ShareMonthsFieldsTest, TextSetFromCodeIsClampedOnce) {
    auto set = [](platform::EditField& field, const std::string& text) { field.SetText(text); };
    for (const auto* cases : {&kShareCases, &kShareCasesFromCode}) {
        // Both tables go through SetText, including texts the mask would refuse if typed or
        // pasted, because code writes the text without passing through the mask.
        ExpectCases(Kind::Perc, "42,00", *cases, set, true);
    }
    for (const auto* cases : {&kMonthsCases, &kMonthsCasesFromCode}) {
        ExpectCases(Kind::Mesi, "6", *cases, set, true);
    }
}

TEST_F(ShareMonthsFieldsTest, PastedTextIsClampedOnceWhenTheEditEnds) {
    auto paste = [this](platform::EditField& field, const std::string& text) {
        Overpaste(field, text);
        EndEdit(field);
    };
    // Only the texts the masks accept are pasted here, since a paste the mask refuses leaves the
    // field unchanged.
    ExpectCases(Kind::Perc, "42,00", kShareCases, paste, true);
    ExpectCases(Kind::Mesi, "6", kMonthsCases, paste, true);
}

TEST_F(ShareMonthsFieldsTest, TypedTextIsClampedWhenTheEditEnds) {
    auto type = [this](platform::EditField& field, const std::string& text) {
        Overtype(field, text);
        EndEdit(field);
    };
    ExpectCases(Kind::Perc, "42,00", kShareTyped, type, false);
    ExpectCases(Kind::Mesi, "6", kMonthsTyped, type, false);
}

// Typing "1", then Home, then "0,0" makes the text pass through "01" and "0,1" before it ends as
// "0,01". None of these steps may be held to the range while the edit is still open.
TEST_F(ShareMonthsFieldsTest, SmallestShareCanBeTypedFromItsLastDigit) {
    for (const expected::Control& control : expected::OfKind(Kind::Perc)) {
        SCOPED_TRACE(control.Label());
        platform::EditField& field = FieldOf(control);
        Overtype(field, "1");
        QTest::keyClick(field.Widget(), Qt::Key_Home);
        QTest::keyClicks(field.Widget(), "0,0");
        EXPECT_EQ(field.Text(), "0,01");
    }
}

TEST_F(ShareMonthsFieldsTest, EmptiedFieldStaysEmptyUntilTheEditEndsThenShowsZero) {
    for (Kind kind : {Kind::Perc, Kind::Mesi}) {
        for (const expected::Control& control : expected::OfKind(kind)) {
            SCOPED_TRACE(control.Label());
            platform::EditField& field = FieldOf(control);
            // Backspace on the whole selection leaves an empty field. The empty text must stay
            // while the edit is open and must turn into zero only after Tab.
            SelectAll(field);
            QTest::keyClick(field.Widget(), Qt::Key_Backspace);
            EXPECT_EQ(field.Text(), "");
            EndEdit(field);
            EXPECT_EQ(field.Text(), kind == Kind::Perc ? "0,00" : "0");
        }
    }
}

TEST_F(ShareMonthsFieldsTest, PastedTextTheMaskRefusesLeavesTheFieldAsItWas) {
    const std::vector<std::pair<Kind, std::vector<std::string>>> refused = {
        {Kind::Perc, {"abc", "1234", "1,234", "5%", "-5", "1,2,3"}},
        {Kind::Mesi, {"123", "1a", "1,5", "-1"}},
    };
    for (const auto& [kind, texts] : refused) {
        for (const expected::Control& control : expected::OfKind(kind)) {
            platform::EditField& field = FieldOf(control);
            // The text is read once for each field, because every refused paste in the list must
            // leave this same text behind.
            const std::string before = field.Text();
            for (const std::string& text : texts) {
                SCOPED_TRACE(control.Label() + " pasting \"" + text + "\"");
                Overpaste(field, text);
                EXPECT_EQ(field.Text(), before);
            }
        }
    }
}

// A share or months field that counts the runs of its text-change handling.
template <class Base>
class Counting : public Base {
  public:
    // This counter is public so the test can reset it after setting the start text and read it
    // after the entered text is set.
    int runs = 0;
    void Event_TextChange() override {
        ++runs;
        // The base handler still runs after the count, so the field keeps the value handling under
        // test.
        Base::Event_TextChange();
    }
};

struct RunCase {
    const char* start;
    const char* entered;
    const char* shown;
    int runs;
};

// Examples: "250" over "50" runs the handler once, and that run writes "100,00", which runs it a
// second time without changing anything, so 2 runs. "0,01" is kept as entered, so 1 run. "100,00"
// over "100,00" does not change the text, so 0 runs.
TEST(ShareMonthsHandlingTest, ReplacementRaisesOneMoreRunThatSetsNothing) {
    const std::vector<RunCase> share_cases = {
        {"50", "250", "100,00", 2},
        {"50", "100", "100,00", 2},
        {"50", "0", "0,00", 2},
        {"50", "", "0,00", 2},
        {"50", "100,00", "100,00", 1},
        {"50", "0,01", "0,01", 1},
        {"100,00", "100,00", "100,00", 0},
    };
    const std::vector<RunCase> months_cases = {
        {"6", "13", "12", 2}, {"6", "00", "0", 2},  {"6", "", "0", 2},
        {"6", "0", "0", 1},   {"6", "12", "12", 1}, {"12", "12", "12", 0},
    };
    // There is no window fixture here, so the field's setup calls run by hand before any SetText.
    // The generic lambda takes both Counting types.
    auto run = [](auto& field, const std::vector<RunCase>& cases) {
        field.Constructor();
        field.Event_Open();
        for (const RunCase& c : cases) {
            SCOPED_TRACE(std::string(c.start) + " -> \"" + c.entered + "\"");
            field.SetText(c.start);
            // The count is reset after the start text is set, so only the runs caused by the
            // entered text are counted.
            field.runs = 0;
            field.SetText(c.entered);
            EXPECT_EQ(field.Text(), c.shown);
            EXPECT_EQ(field.runs, c.runs);
        }
    };
    Counting<efPerc> share;
    run(share, share_cases);
    Counting<efMesi> months;
    run(months, months_cases);
}

TEST_F(ShareMonthsFieldsTest, AmountFieldsTakeDigitsOnlyAsManyAsTheirMask) {
    for (const expected::Control& control : expected::Form()) {
        if (control.kind != Kind::EditField || std::string(control.name) == "EditField1" ||
            std::string(control.name) == "Contrib") {
            continue;
        }
        SCOPED_TRACE(control.Label());
        platform::EditField& field = FieldOf(control);
        // The expected text is the first mask-length digits of "1234567": a five-character mask
        // gives "12345". The ASSERT fails for any mask longer than seven characters.
        const std::string full = std::string("1234567").substr(0, field.Mask().size());
        ASSERT_EQ(full.size(), field.Mask().size()) << "mask " << field.Mask();

        // With a five-character mask, "1a,.-2345" followed by "9" should end as "12345", because
        // the mask refuses the letter, the punctuation marks and the extra digit.
        Overtype(field, "1a,.-" + full.substr(1) + "9");
        EXPECT_EQ(field.Text(), full) << "typed";

        field.SetText("");
        // Pasted onto the emptied field: one digit too many, a letter and a minus sign must each
        // leave the field empty.
        for (const std::string& refused : {full + "9", std::string("12a"), std::string("-1")}) {
            Overpaste(field, refused);
            EXPECT_EQ(field.Text(), "") << "pasted " << refused;
        }
        Overpaste(field, full);
        EXPECT_EQ(field.Text(), full) << "pasted";
    }
}

TEST_F(ShareMonthsFieldsTest, TaxpayerFieldRefusesTheThirtyFirstCharacter) {
    ShowPage(3);
    auto& taxpayer = Field("Contrib");
    const std::string typed = "Rossi Mario, via Roma 12 Pavia";
    ASSERT_EQ(typed.size(), 30u);
    Overtype(taxpayer, typed + "X");
    EXPECT_EQ(taxpayer.Text(), typed);
    const std::string pasted = "Bianchi Ren\u00e9, Valle d\u2019Aosta 11";
    // QString counts UTF-16 code units, so each accented letter and the curly apostrophe count as
    // one and the pasted text is 30 long; the three extra characters are dropped.
    ASSERT_EQ(QString::fromStdString(pasted).size(), 30);
    Overpaste(taxpayer, pasted + "XYZ");
    EXPECT_EQ(taxpayer.Text(), pasted);
    // Typing nothing leaves the whole text selected, so a single Backspace clears it.
    Overtype(taxpayer, "");
    QTest::keyClick(taxpayer.Widget(), Qt::Key_Backspace);
    EXPECT_EQ(taxpayer.Text(), "");
}

// Pasted line breaks become blanks and other control characters go, so the report's taxpayer
// is one line. The limit cuts what is kept, in characters as they show: "...Roma 12", the
// break, "Pavia" make 30; the control characters do not count; a character outside the basic
// plane, or a letter with its accent, is one, kept whole or not at all.
TEST_F(ShareMonthsFieldsTest, TaxpayerFieldHoldsOneLineAndTheReportOneTaxpayerLine) {
    const std::vector<Case> pasted = {
        {"riga1\nriga2\nriga3", "riga1 riga2 riga3"},
        {"Rossi\r\nMario\r\n", "Rossi Mario "},
        {"\x01Rossi\x1b Mario\x7f", "Rossi Mario"},
        {"Rossi Mario, via Roma 12\nPavia 27100", "Rossi Mario, via Roma 12 Pavia"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x0e\x0f"
         "Rossi Mario, via Roma 12 Pavia",
         "Rossi Mario, via Roma 12 Pavia"},
        {"Rossi Mario, via Roma 12 Pavi\U0001F600x", "Rossi Mario, via Roma 12 Pavi\U0001F600"},
        {"Bianchi Rene\u0301, Valle d\u2019Aosta 11", "Bianchi Rene\u0301, Valle d\u2019Aosta 11"},
    };
    auto& taxpayer = Field("Contrib");
    for (const Case& c : pasted) {
        SCOPED_TRACE(c.shown);
        Overpaste(taxpayer, c.entered);
        EXPECT_EQ(taxpayer.Text(), c.shown);
        const std::string report = RunCalculation();
        // rfind with position 0 only matches at the very start of the report, so the report must
        // open with the taxpayer line followed directly by the year line.
        EXPECT_EQ(
            report.rfind(
                "Contribuente = " + std::string(c.shown) + "\r\rAnno di imposta = 2009\r\r", 0),
            0u)
            << report;
    }
}

}  // namespace
