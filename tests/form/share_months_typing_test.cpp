// What the user types and pastes into the share and months fields: the field keeps the text
// as typed while the edit lasts and holds it to its range when the edit ends, however it ends;
// a calculation run reads the finished values.

#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/expected_form.h"
#include "menu_actions.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/exceptions.h"
#include "support/key_steps.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using expected::Kind;

using testsupport::kBackspace;
using testsupport::kCut;
using testsupport::kDelete;
using testsupport::kEnd;
using testsupport::kSelectAll;
using testsupport::Pasted;
using testsupport::Perform;
using testsupport::Step;
using testsupport::Typed;

// Keys on a field at its default ("100,00" or "12"), the text they leave, the text once the
// edit ends, and what fnProp makes of 1200 with it, the other field at its default:
// 1200 / 100 x share / 12 x 12 = 12 x share, and 1200 / 100 x 100 / 12 x months = 100 x months.
struct TypingCase {
    const char* name;
    std::vector<Step> steps;
    const char* typed;
    const char* finished;
    double spread;
};

const std::vector<TypingCase> kShareTyping = {
    {"ClearedThenTyped", {kSelectAll, kDelete, Typed("50")}, "50", "50", 600},
    {"EmptiedByBackSpaceThenTyped",
     {kEnd, kBackspace, kBackspace, kBackspace, kBackspace, kBackspace, kBackspace, Typed("50")},
     "50",
     "50",
     600},
    {"CutThenTyped", {kSelectAll, kCut, Typed("40")}, "40", "40", 480},
    {"LastDigitsRetyped",
     {kEnd, kBackspace, kBackspace, kBackspace, kBackspace, Typed(",5")},
     "10,5",
     "10,5",
     126},
    {"OneBackSpaceOnTheDefault", {kEnd, kBackspace}, "100,0", "100,00", 1200},
    {"BelowOneWithLeadingZero", {kSelectAll, Typed("0,5")}, "0,5", "0,5", 6},
    {"Smallest", {kSelectAll, Typed("0,01")}, "0,01", "0,01", 0.12},
    {"LargestBelowTheTop", {kSelectAll, Typed("99,99")}, "99,99", "99,99", 1199.88},
    {"PointForComma", {kSelectAll, Typed("12.5")}, "12,5", "12,5", 150},
    {"Zero", {kSelectAll, Typed("0")}, "0", "0,00", 0},
    {"Emptied", {kSelectAll, kDelete}, "", "0,00", 0},
    {"ThirdDecimalRefused", {kSelectAll, Typed("0,009")}, "0,00", "0,00", 0},
    {"HundredTyped", {kSelectAll, Typed("100")}, "100", "100,00", 1200},
    {"AboveTheTop", {kSelectAll, Typed("250")}, "250", "100,00", 1200},
    {"PastedOverTheText", {kSelectAll, Pasted("75")}, "75", "75", 900},
    {"PastedZeroThenTyped", {kSelectAll, Pasted("0"), Typed(",25")}, "0,25", "0,25", 3},
    {"PastedEmptiedThenTyped", {kSelectAll, kDelete, Pasted("1"), Typed("5")}, "15", "15", 180},
};

const std::vector<TypingCase> kMonthsTyping = {
    {"EmptiedByBackSpaceThenTyped", {kEnd, kBackspace, kBackspace, Typed("12")}, "12", "12", 1200},
    {"ClearedThenTyped", {kSelectAll, kDelete, Typed("12")}, "12", "12", 1200},
    {"SecondDigitRetyped", {kEnd, kBackspace, Typed("0")}, "10", "10", 1000},
    {"OneBackSpaceOnTheDefault", {kEnd, kBackspace}, "1", "1", 100},
    {"Typed", {kSelectAll, Typed("7")}, "7", "7", 700},
    {"LeadingZeroKept", {kSelectAll, Typed("07")}, "07", "07", 700},
    {"Zero", {kSelectAll, Typed("0")}, "0", "0", 0},
    {"TwoZeros", {kSelectAll, Typed("00")}, "00", "0", 0},
    {"Emptied", {kSelectAll, kDelete}, "", "0", 0},
    {"AboveTheTop", {kSelectAll, Typed("13")}, "13", "12", 1200},
    {"Largest", {kSelectAll, Typed("99")}, "99", "12", 1200},
    {"PastedThenTyped", {kSelectAll, Pasted("1"), Typed("1")}, "11", "11", 1100},
};

class ShareMonthsTypingTest : public MainWindowTest {
  protected:
    platform::EditField& FieldOf(const expected::Control& control) {
        return Field(control.name, control.index);
    }

    // Runs every case on every field of the kind, the edit ended by Tab.
    void ExpectTyping(Kind kind, const std::vector<TypingCase>& cases) {
        const char* start = kind == Kind::Perc ? "100,00" : "12";
        for (const expected::Control& control : expected::OfKind(kind)) {
            platform::EditField& field = FieldOf(control);
            for (const TypingCase& c : cases) {
                SCOPED_TRACE(control.Label() + " " + c.name);
                field.SetText(start);
                FocusOn(field);
                Perform(field.Widget(), c.steps);
                EXPECT_EQ(field.Text(), c.typed);
                QTest::keyClick(field.Widget(), Qt::Key_Tab);
                EXPECT_EQ(field.Text(), c.finished);
                const double spread = kind == Kind::Perc
                                          ? Main().fnProp(1200, field.Text(), "12")
                                          : Main().fnProp(1200, "100,00", field.Text());
                EXPECT_DOUBLE_EQ(spread, c.spread);
            }
        }
    }
};

TEST_F(ShareMonthsTypingTest, ShareFieldEndsWithTheValueTypedOrItsReplacement) {
    ExpectTyping(Kind::Perc, kShareTyping);
}

TEST_F(ShareMonthsTypingTest, MonthsFieldEndsWithTheValueTypedOrItsReplacement) {
    ExpectTyping(Kind::Mesi, kMonthsTyping);
}

class ShareMonthsEndingTest : public ShareMonthsTypingTest {
  public:
    static void PressKey(platform::EditField& field, Qt::Key key,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(field.Widget(), key, modifiers);
    }
    // Clicks into the first other field of the same page.
    void ClickIntoAnotherField(platform::EditField& field) {
        for (platform::Control* control : Main().Controls()) {
            auto* other = dynamic_cast<platform::EditField*>(control);
            if (other && other != &field && other->TabPanelIndex() == field.TabPanelIndex() &&
                other->Enabled()) {
                testsupport::Click(other->Widget());
                return;
            }
        }
        FAIL() << "no other field on the page";
    }
    void ShowAnotherPage() { ShowPage(Main().Get<platform::TabPanel>("TabPanel1").Value() + 1); }
    // The menu command's handler, run while the field keeps the focus.
    void RunFromTheMenu() { EXPECT_TRUE(Main().HandleMenuCommand("ArchivioEseguiilcalcolo")); }
};

// The ways a user's edit ends.
struct Ending {
    const char* name;
    std::function<void(ShareMonthsEndingTest&, platform::EditField&)> end;
};

const std::vector<Ending> kEndings = {
    {"Tab", [](auto&, auto& field) { ShareMonthsEndingTest::PressKey(field, Qt::Key_Tab); }},
    {"Shift+Tab",
     [](auto&, auto& field) {
         ShareMonthsEndingTest::PressKey(field, Qt::Key_Backtab, Qt::ShiftModifier);
     }},
    {"Return", [](auto&, auto& field) { ShareMonthsEndingTest::PressKey(field, Qt::Key_Return); }},
    {"Enter",
     [](auto&, auto& field) {
         ShareMonthsEndingTest::PressKey(field, Qt::Key_Enter, Qt::KeypadModifier);
     }},
    {"click in another field", [](auto& t, auto& field) { t.ClickIntoAnotherField(field); }},
    {"another page shown", [](auto& t, auto&) { t.ShowAnotherPage(); }},
    {"run from the menu", [](auto& t, auto&) { t.RunFromTheMenu(); }},
};

TEST_F(ShareMonthsEndingTest, EveryWayOfEndingTheEditHoldsTheTextToTheRange) {
    struct Entry {
        const char* name;
        int32_t index;
        std::vector<Step> steps;
        const char* typed;
        const char* finished;
    };
    const std::vector<Entry> entries = {
        {"PercAV", 1, {kSelectAll, Typed("250")}, "250", "100,00"},
        {"PercAV", 1, {kSelectAll, kDelete}, "", "0,00"},
        {"MesiAV", 1, {kSelectAll, Typed("99")}, "99", "12"},
        {"MesiAV", 1, {kSelectAll, kDelete}, "", "0"},
        {"PercRP", 0, {kSelectAll, Typed("0")}, "0", "0,00"},
        {"MesiCorsaPe", expected::kSingle, {kSelectAll, Typed("13")}, "13", "12"},
    };
    for (const Ending& ending : kEndings) {
        for (const Entry& entry : entries) {
            platform::EditField& field = Field(entry.name, entry.index);
            SCOPED_TRACE(std::string(ending.name) + ", " + entry.name + " to \"" + entry.typed +
                         "\"");
            field.SetText("1");
            FocusOn(field);
            Perform(field.Widget(), entry.steps);
            ASSERT_EQ(field.Text(), entry.typed);
            ASSERT_TRUE(field.EditInProgress());
            ending.end(*this, field);
            EXPECT_EQ(field.Text(), entry.finished);
            EXPECT_FALSE(field.EditInProgress());
        }
    }
}

// Text set by code while the user types replaces the edit and is held to the range at once.
TEST_F(ShareMonthsTypingTest, TextFromCodeDuringAnEditIsHeldAtOnce) {
    platform::EditField& share = Field("PercAV", 0);
    FocusOn(share);
    Perform(share.Widget(), {kSelectAll, Typed("5")});
    share.SetText("300");
    EXPECT_EQ(share.Text(), "100,00");
    EXPECT_FALSE(share.EditInProgress());
}

// Car row 1, petrol, 20 HP, tax year 2009 (row 3 of the petrol table): above 15 up to 20 HP,
// 2476.59 + (20 - 15) x 341.24 = 4182.79 a year, multiplier 6.
class TypedCarRowRunTest : public ShareMonthsTypingTest {
  protected:
    void SetUp() override {
        ShareMonthsTypingTest::SetUp();
        Choose(Popup("TipoAV", 1), "Autoveicoli con alimentazione a benzina");
        Type(Field("HPAV", 1), "20");
    }

    // The report of the one car whose income is `income`; the minimum is 80 % of it.
    static std::string ReportOfTheCar(const std::string& income, const std::string& minimum) {
        return "Contribuente = \r\r"
               "Anno di imposta = 2009\r\r"
               "Autoveicoli con alimentazione a benzina = " +
               income + "\r" + std::string(64, '-') + "\rTotale reddito sintetico = " + income +
               "\r\rTotale reddito minimo da dichiarare = " + minimum + "\r\r";
    }
};

struct RowCase {
    const char* name;
    const char* field;
    std::vector<Step> steps;
    const char* income;
    const char* minimum;
};

// 12 months, share 100: 4182.79 x 6 = 25096.74; minimum 20077.392.
// Share 40: 4182.79 / 100 x 40 = 1673.116, base 1673.12, x 6 = 10038.72; minimum 8030.976.
// Share 0,5: 4182.79 / 100 x 0.5 = 20.91395, base 20.91, x 6 = 125.46; minimum 100.368.
// 7 months: 4182.79 / 12 x 7 = 2439.9608..., base 2439.96, x 6 = 14639.76; minimum 11711.808.
const std::vector<RowCase> kRowCases = {
    {"MonthsEmptiedByBackSpaceThenTyped",
     "MesiAV",
     {kEnd, kBackspace, kBackspace, Typed("12")},
     "25.096,74",
     "20.077,39"},
    {"MonthsClearedThenTyped",
     "MesiAV",
     {kSelectAll, kDelete, Typed("12")},
     "25.096,74",
     "20.077,39"},
    {"MonthsTyped", "MesiAV", {kSelectAll, Typed("7")}, "14.639,76", "11.711,81"},
    {"ShareClearedThenTyped",
     "PercAV",
     {kSelectAll, kDelete, Typed("40")},
     "10.038,72",
     "8.030,98"},
    {"ShareBelowOne", "PercAV", {kSelectAll, Typed("0,5")}, "125,46", "100,37"},
    {"ShareBackSpaceOnTheDefault", "PercAV", {kEnd, kBackspace}, "25.096,74", "20.077,39"},
};

TEST_F(TypedCarRowRunTest, TheRunCountsTheValueTyped) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        Field("PercAV", 1).SetText("100,00");
        Field("MesiAV", 1).SetText("12");
        platform::EditField& field = Field(c.field, 1);
        FocusOn(field);
        Perform(field.Widget(), c.steps);
        EXPECT_EQ(RunCalculation("2009"), ReportOfTheCar(c.income, c.minimum));
    }
}

// However the run starts, it reads the values the user typed held to the range: a share of
// 250 counts as 100, 99 months as 12. The user goes to the page "Risultato" to press the
// button or Return or to choose the menu item; the menu command's handler can also run while
// the months field keeps the focus.
TEST_F(TypedCarRowRunTest, ARunReadsTheTypedValuesHeldToTheRange) {
    const std::vector<std::pair<const char*, std::function<void()>>> starts = {
        {"button",
         [this] {
             ShowPage(3);
             Click(Main().Get<platform::PushButton>("PushButton1"));
         }},
        {"Return in the taxpayer field",
         [this] {
             FocusOn(Field("Contrib"));
             QTest::keyClick(Field("Contrib").Widget(), Qt::Key_Return);
         }},
        {"menu item",
         [this] {
             ShowPage(3);
             platform::UpdateMenus();
             platform::Deref(MenuAction(Main(), "Esegui il calcolo")).trigger();
         }},
        {"menu command with the focus in the field",
         [this] { EXPECT_TRUE(Main().HandleMenuCommand("ArchivioEseguiilcalcolo")); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        Field("PercAV", 1).SetText("100,00");
        Field("MesiAV", 1).SetText("12");
        Field("EditField1").SetText("");
        for (const auto& [field, typed] : {std::pair{"PercAV", "250"}, {"MesiAV", "99"}}) {
            FocusOn(Field(field, 1));
            Perform(Field(field, 1).Widget(), {kSelectAll, Typed(typed)});
        }
        ASSERT_TRUE(Field("MesiAV", 1).EditInProgress());
        start();
        testsupport::Settle();
        EXPECT_EQ(Field("EditField1").Text(), ReportOfTheCar("25.096,74", "20.077,39"));
        EXPECT_EQ(Field("PercAV", 1).Text(), "100,00");
        EXPECT_EQ(Field("MesiAV", 1).Text(), "12");
    }
}

}  // namespace
