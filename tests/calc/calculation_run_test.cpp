// The calculation run of "Esegui il calcolo" as a whole: the order of its steps, the report
// written piece by piece, a second press during a run, runs one after the other, bad input.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "platform/convert.h"
#include "support/queued_input.h"
#include "support/ui_helpers.h"
#include "test_names.h"

namespace {

using calctest::CaseFile;
using calctest::DatiRow;

const std::string kPetrol = "Autoveicoli con alimentazione a benzina = ";
const std::string kDiesel = "Autoveicoli con alimentazione a gasolio = ";
const std::string kResidence = "Residenza principale = ";

// The report as the run appends it: each piece is a line with the empty lines after it.
std::vector<std::string> GrowingReport(const std::string& report) {
    std::vector<std::string> texts;
    size_t end = 0;
    while (end < report.size()) {
        end = report.find('\r', end) + 1;
        while (end < report.size() && report[end] == '\r') {
            ++end;
        }
        texts.push_back(report.substr(0, end));
    }
    return texts;
}

// The result text at each of its changes, told by the number of lines it holds then; every
// text must be the start of the whole report. `runs` whole runs, each from an empty field.
void ExpectRunsAppendingPieceByPiece(const std::vector<std::string>& changes,
                                     const std::string& report, int runs) {
    std::vector<size_t> expected;
    for (int run = 0; run < runs; ++run) {
        expected.push_back(0);
        for (const std::string& text : GrowingReport(report)) {
            expected.push_back(std::count(text.begin(), text.end(), '\r'));
        }
    }
    std::vector<size_t> seen;
    for (const std::string& text : changes) {
        seen.push_back(std::count(text.begin(), text.end(), '\r'));
    }
    EXPECT_EQ(seen, expected) << "lines of the result at each change";
    const auto stray = std::find_if(changes.begin(), changes.end(), [&report](const auto& text) {
        return !report.starts_with(text);
    });
    EXPECT_TRUE(stray == changes.end()) << "not the start of the report: " << *stray;
}

// One look at the run from inside a yield: the result text and the result rows.
struct Snapshot {
    std::string text;
    std::vector<std::array<std::string, 3>> dati;
    bool operator==(const Snapshot&) const = default;
};

// Whether the rows hold these labels and amounts, the other rows being empty; `reduced`
// says whether the rows below the first hold "0" as they do after the reduction.
bool RowsAre(const Snapshot& seen, const std::vector<DatiRow>& rows, bool reduced) {
    for (int r = 0; r < Dati::kRighe; ++r) {
        const auto& row = seen.dati[r];
        if (r < static_cast<int>(rows.size())) {
            const DatiRow& want = rows[r];
            const auto same = [](const std::string& text, double amount) {
                return !text.empty() && std::fabs(platform::Val(text) - amount) <= 1e-6;
            };
            if (row[0] != want.label || !same(row[1], want.income) || !same(row[2], want.base)) {
                return false;
            }
        } else if (row != std::array<std::string, 3>{"", reduced && r > 0 ? "0" : "", ""}) {
            return false;
        }
    }
    return true;
}

class CalculationRunTest : public CalculationTest {
  protected:
    // Records the result text at every change of the field.
    void RecordReportChanges() {
        Field("EditField1").InstallInstanceEventHandler("TextChange", [this](platform::Control&) {
            changes_.push_back(Field("EditField1").Text());
        });
    }

    // The tax year of the case chosen and the page "Risultato" shown, with nothing left
    // pending, so that whatever the next events do happens inside the run.
    void ReadyToRun() {
        Choose(Popup("AnnoImp"), scenario_.Year());
        ShowPage(3);
    }
    void PressTheButton() { Click(Main().Get<platform::PushButton>("PushButton1")); }

    Snapshot Look() {
        Snapshot seen{Field("EditField1").Text(), {}};
        for (int r = 0; r < Dati::kRighe; ++r) {
            seen.dati.push_back({Main().dati(r, 0), Main().dati(r, 1), Main().dati(r, 2)});
        }
        return seen;
    }

    // Presses the button while `during_run` runs once from the run's first yield; gives
    // the result text as it was then.
    std::string RunWith(const std::function<void()>& during_run) {
        std::string text_then;
        bool ran = false;
        ReadyToRun();
        QTimer::singleShot(0, Field("EditField1").Widget(), [&] {
            text_then = Field("EditField1").Text();
            during_run();
            ran = true;
        });
        PressTheButton();
        testsupport::Settle();
        EXPECT_TRUE(ran) << "the run did not yield";
        return text_then;
    }

    // A second press, made while the run of the case yields, must wait until the run has
    // ended: the result shows two whole reports one after the other, never one inside the other.
    void ExpectSecondPressAfterTheRun(const std::string& case_name,
                                      const std::function<void()>& press) {
        scenario_ = calctest::ReadCase(case_name);
        ASSERT_NO_FATAL_FAILURE(Enter(scenario_));
        Field("EditField1").SetText("stale");
        RecordReportChanges();

        EXPECT_EQ(RunWith(press), "") << "the press was not made during the run";
        const size_t one_run = GrowingReport(scenario_.report).size() + 1;
        EXPECT_TRUE(
            QTest::qWaitFor([this, one_run] { return changes_.size() >= 2 * one_run; }, 5000))
            << "the held press never ran";

        ExpectRunsAppendingPieceByPiece(changes_, scenario_.report, 2);
        EXPECT_EQ(Lines(Field("EditField1").Text()), Lines(scenario_.report));
    }

    CaseFile scenario_;
    std::vector<std::string> changes_;
};

// The run empties the result, then EseguiCalcoli clears and fills the rows, sortarray ranks
// them, AdeguaValori reduces them, and only then is the report written. A timer that fires
// at every yield watches the stages go by.
TEST_F(CalculationRunTest, EmptiesComputesRanksReducesThenReports) {
    scenario_ = calctest::ReadCase("six_rows");
    ASSERT_NO_FATAL_FAILURE(Enter(scenario_));
    Field("EditField1").SetText("stale");
    Main().dati(0, 0) = "left from an earlier run = ";

    // The figures of six_rows.txt before the reduction, in the engine's order and ranked.
    const std::vector<DatiRow> written = {
        {0, kPetrol, 43007.12, 5375.89}, {1, kDiesel, 36558.27, 5222.61},
        {2, kPetrol, 7637.88, 1909.47},  {3, kDiesel, 18300.10, 3660.02},
        {4, kResidence, 10972, 2743},    {5, kResidence, 11904, 3968}};
    const std::vector<DatiRow> ranked = {written[0], written[1], written[3],
                                         written[5], written[4], written[2]};

    std::vector<Snapshot> seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        Snapshot now = Look();
        if (seen.empty() || !(seen.back() == now)) {
            seen.push_back(std::move(now));
        }
    });
    ReadyToRun();
    watcher.start(0);
    PressTheButton();
    watcher.stop();

    const auto first = [&](const std::function<bool(const Snapshot&)>& test) {
        return std::find_if(seen.begin(), seen.end(), test) - seen.begin();
    };
    const auto cleared = first([](const Snapshot& s) { return RowsAre(s, {}, false); });
    const auto engine = first([&](const Snapshot& s) { return RowsAre(s, written, false); });
    const auto sorted = first([&](const Snapshot& s) { return RowsAre(s, ranked, false); });
    const auto reporting = first([](const Snapshot& s) { return !s.text.empty(); });
    const auto size = static_cast<std::ptrdiff_t>(seen.size());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().text, "") << "the result was not emptied first";
    EXPECT_LT(cleared, engine);
    EXPECT_LT(engine, sorted);
    EXPECT_LT(sorted, reporting);
    EXPECT_LT(reporting, size) << "the report loop did not yield";
    for (auto i = reporting; i < size; ++i) {
        EXPECT_TRUE(RowsAre(seen[i], *scenario_.dati, true)) << "rows not reduced at look " << i;
    }
    EXPECT_EQ(Lines(Field("EditField1").Text()), Lines(scenario_.report));
}

TEST_F(CalculationRunTest, AppendsTheReportPieceByPiece) {
    scenario_ = calctest::ReadCase("worked_example_one_fifth");
    ASSERT_NO_FATAL_FAILURE(Enter(scenario_));
    Field("EditField1").SetText("stale");
    RecordReportChanges();

    RunCalculation(scenario_.Year());

    ExpectRunsAppendingPieceByPiece(changes_, scenario_.report, 1);
    EXPECT_EQ(Lines(Field("EditField1").Text()), Lines(scenario_.report));
}

// A user's click and key press reach the program through the window system's queue, which a
// yield leaves alone; these put them there as the window system does.
TEST_F(CalculationRunTest, AClickDuringTheRunWaitsForItsEnd) {
    ExpectSecondPressAfterTheRun("six_rows", [this] {
        testsupport::QueueClick(Main().Get<platform::PushButton>("PushButton1").Widget());
    });
}

// Every transport row filled: the click waits through every turn of the aircraft, boat and
// vehicle loops as well.
TEST_F(CalculationRunTest, AClickDuringALongTransportRunWaitsForItsEnd) {
    ExpectSecondPressAfterTheRun("all_transport_rows", [this] {
        testsupport::QueueClick(Main().Get<platform::PushButton>("PushButton1").Widget());
    });
}

TEST_F(CalculationRunTest, AReturnKeyDuringTheRunWaitsForItsEnd) {
    ExpectSecondPressAfterTheRun("six_rows", [this] {
        // Return in the taxpayer field, where the window's default button answers it.
        QWidget* taxpayer = Field("Contrib").Widget();
        taxpayer->setFocus();
        testsupport::QueueReturnKey(taxpayer);
    });
}

// A later run with fewer items leaves nothing of the earlier one, and reads the tables at the
// row of the tax year chosen for it.
TEST_F(CalculationRunTest, ALaterRunStartsAfresh) {
    scenario_ = calctest::ReadCase("six_rows");
    ASSERT_NO_FATAL_FAILURE(Enter(scenario_));
    RunCalculation(scenario_.Year());
    for (int row = 0; row < 4; ++row) {
        Choose(Popup("TipoAV", row), "Nessuno");
    }

    // The two residences of six_rows.txt: 10972 | 2743 and 11904 | 3968 ranked first;
    // 10972 x 60 / 100 = 6583.2. With 60000 / 6 = 10000 the total is 28487.2, 80 % of it
    // 22789.76.
    EXPECT_EQ(Lines(RunCalculation("2009")),
              Lines("Contribuente = Famiglia Bianchi\r\r"
                    "Anno di imposta = 2009\r\r"
                    "Residenza principale = 11.904,00\r"
                    "Residenza principale = 6.583,20\r"
                    "Incremento Patrimoniale dell'anno = 10.000,00\r"
                    "----------------------------------------------------------------\r"
                    "Totale reddito sintetico = 28.487,20\r\r"
                    "Totale reddito minimo da dichiarare = 22.789,76\r\r"));
    ExpectDati({{0, kResidence, 11904, 3968}, {1, kResidence, 6583.2, 2743}});

    // 2005 reads the second row of every table: 25.00 x 100 = 2500 and 17.65 x 50 = 882.5,
    // 882.5 + 3000 = 3882.5 x 3 = 11647.5; 2500 x 4 = 10000, ranked second: 6000.
    // 11647.5 + 6000 + 10000 = 27647.5, 80 % of it 22118.
    EXPECT_EQ(Lines(RunCalculation("2005")),
              Lines("Contribuente = Famiglia Bianchi\r\r"
                    "Anno di imposta = 2005\r\r"
                    "Residenza principale = 11.647,50\r"
                    "Residenza principale = 6.000,00\r"
                    "Incremento Patrimoniale dell'anno = 10.000,00\r"
                    "----------------------------------------------------------------\r"
                    "Totale reddito sintetico = 27.647,50\r\r"
                    "Totale reddito minimo da dichiarare = 22.118,00\r\r"));
}

// Whatever text the fields hold, even one written by code past their masks, a run ends with
// a whole report.
class CalculationBadInputTest : public CalculationTest,
                                public testing::WithParamInterface<const char*> {};

TEST_P(CalculationBadInputTest, StillGivesAWholeReport) {
    const std::string text = GetParam();
    for (int row = 0; row < 4; ++row) {
        Choose(Popup("TipoAV", row), row % 2 ? 2 : 1);
        for (const char* field : {"HPAV", "ImmatrAV", "PercAV", "MesiAV"}) {
            Field(field, row).SetText(text);
        }
    }
    Choose(Popup("UbicRP", 0), 1);
    ASSERT_NO_FATAL_FAILURE(Enter({"NudaRP", 1, "1"}));
    for (int row = 0; row < 2; ++row) {
        for (const char* field : {"MqRP", "CanoneRP", "MutuoRP", "PercRP", "MesiRP"}) {
            Field(field, row).SetText(text);
        }
    }
    Field("IncrPatr").SetText(text);
    Field("Contrib").SetText(text);

    const std::string report = RunCalculation("2009");
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(report.find('\n'), std::string::npos);
    ASSERT_GE(lines.size(), 9u) << report;
    EXPECT_EQ(lines.front(), "Contribuente = " + text);
    EXPECT_EQ(lines[2], "Anno di imposta = 2009");
    EXPECT_EQ(lines[lines.size() - 6], std::string(64, '-'));
    EXPECT_TRUE(lines[lines.size() - 5].starts_with("Totale reddito sintetico = "));
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("Totale reddito minimo da dichiarare = "));
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "");
}

INSTANTIATE_TEST_SUITE_P(Texts, CalculationBadInputTest,
                         testing::Values("", "abc", "-", ".", ",", "-0", "12abc", "  7", "0x1F",
                                         "99999999999999999999", "1e400", "-1e400", "1e-400", "nan",
                                         "inf", "-99999", "1.5.5", "12,5"),
                         [](const auto& info) {
                             return std::to_string(info.index) + "_" +
                                    calctest::TestName(info.param);
                         });

}  // namespace
