/*
 * Checks the tax-year pop-up against the expected table `kTaxYears`, which every test here shares.
 * The fixture helper compares the row count, each row's text and tag, the selected index and the
 * shown text. The reopen test first loads the pop-up with other rows, tags and a selection, and
 * then fires `Event_Open`. The last test queues a call that records the row count each time the
 * event loop yields while the pop-up opens.
 */
#include <QCoreApplication>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"

// The tax-year pop-up holds the years 2002 to 2009, each tagged with its year group (two
// years to a group), and opens on 2009.
namespace {

struct TaxYear {
    std::string text;
    int group;
};

// Each group is the row index halved and rounded down: row 5, "2007", is in group 5 / 2 = 2.
const std::vector<TaxYear> kTaxYears = {{"2002", 0}, {"2003", 0}, {"2004", 1}, {"2005", 1},
                                        {"2006", 2}, {"2007", 2}, {"2008", 3}, {"2009", 3}};

class TaxYearPopupTest : public MainWindowTest {
  protected:
    platform::PopupMenu& Years() { return Popup("AnnoImp"); }

    void ExpectTheEightYearsWith2009Selected() {
        // An assertion rather than an expectation, so the loop never reads `kTaxYears` beyond its
        // eight rows.
        ASSERT_EQ(Years().ListCount(), static_cast<int>(kTaxYears.size()));
        for (int row = 0; row < Years().ListCount(); ++row) {
            EXPECT_EQ(Years().List(row), kTaxYears[row].text) << "row " << row;
            // The tag is read both as an integer and as a double, so a fractional tag such as 9.5
            // cannot pass by being truncated.
            const platform::Variant tag = Years().RowTag(row);
            EXPECT_EQ(tag.Int32Value(), kTaxYears[row].group) << "row " << row;
            // A whole group, never a fraction of one.
            EXPECT_EQ(tag.DoubleValue(), kTaxYears[row].group) << "row " << row;
        }
        // Row 7 is the last of the eight rows, "2009".
        EXPECT_EQ(Years().ListIndex(), 7);
        EXPECT_EQ(Years().Text(), "2009");
    }
};

TEST_F(TaxYearPopupTest, OpensWithTheEightYearsAnd2009Selected) {
    ExpectTheEightYearsWith2009Selected();
}

TEST_F(TaxYearPopupTest, EachChosenYearGivesItsGroup) {
    ShowPage(3);
    for (const TaxYear& year : kTaxYears) {
        Choose(Years(), year.text);
        EXPECT_EQ(Years().Text(), year.text);
        // The group comes from the tag of whichever row is now selected, so this also checks that
        // choosing the text moved the list index.
        EXPECT_EQ(Years().RowTag(Years().ListIndex()).Int32Value(), year.group) << year.text;
    }
}

// Opening the pop-up again starts from an empty list, whatever it held.
struct HeldRows {
    const char* name;
    std::vector<std::string> rows;
    int selected;
};

// Lets the test framework name each parameter by its `name` field.
void PrintTo(const HeldRows& held, std::ostream* os) {
    *os << held.name;
}

class TaxYearReopenTest : public TaxYearPopupTest,
                          public ::testing::WithParamInterface<HeldRows> {};

TEST_P(TaxYearReopenTest, LeavesExactlyTheEightYears) {
    const HeldRows& held = GetParam();
    // An empty `rows` keeps the fixture's eight years, and only the selection changes, to row 0,
    // which is "2002".
    if (!held.rows.empty()) {
        Years().DeleteAllRows();
        for (size_t row = 0; row < held.rows.size(); ++row) {
            Years().AddRow(held.rows[row]);
            // 9.5 is not a whole group, so any tag left over from before the open fails the check
            // on `DoubleValue`.
            Years().SetRowTag(static_cast<int>(row), 9.5);
        }
    }
    Years().SetListIndex(held.selected);

    Years().Event_Open();

    ExpectTheEightYearsWith2009Selected();
}

INSTANTIATE_TEST_SUITE_P(
    Held, TaxYearReopenTest,
    ::testing::Values(HeldRows{"TheEightYearsWith2002Selected", {}, 0},
                      HeldRows{"ThreeOtherRows", {"1999", "2000", "2001"}, 1},
                      HeldRows{"TwelveOtherRows",
                               {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
                               11}),
    [](const ::testing::TestParamInfo<HeldRows>& info) { return std::string(info.param.name); });

TEST_F(TaxYearPopupTest, YieldsOncePerPairOfYears) {
    // A queued call runs at each yield and queues itself again for the next one.
    std::vector<int> rows_seen;
    // Runs at each yield and records the row count; after the fourth entry it stops queuing
    // itself.
    std::function<void()> look = [&] {
        rows_seen.push_back(Years().ListCount());
        if (rows_seen.size() < 4) {
            QMetaObject::invokeMethod(qApp, look, Qt::QueuedConnection);
        }
    };
    // Queued before the open, so its first run happens at the first yield inside `Event_Open`.
    QMetaObject::invokeMethod(qApp, look, Qt::QueuedConnection);

    Years().Event_Open();

    // The counts 2, 4, 6 and 8 mean four yields, one after every second row is added.
    EXPECT_EQ(rows_seen, (std::vector<int>{2, 4, 6, 8}));
}

}  // namespace
