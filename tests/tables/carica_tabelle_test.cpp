/*
 * Checks that CaricaTabelle fills each coefficient table of WindowTables with the published values
 * and leaves the result rows alone. The expected values are kept as text listings; ExpectedTables
 * parses them into a map from table name to columns, each column holding the four values of groups
 * 0 to 3. kTables then drives the comparison, and the size and count checks fail when a table
 * appears in only one of the two. A listing line holds one column, while TabellaCoeff is indexed
 * (group, column), so the comparison transposes: columns[column][row].
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "table_list.h"
#include "tables/carica_tabelle.h"
#include "tables/window_tables.h"

namespace {

// The coefficients as published: one line per column of a table, the column index followed by
// the values of the tax-year groups 0 to 3.
struct Listing {
    // ExpectedTables tells the single-column listing apart by this string's first character being
    // '\0'.
    const char* table;  // empty for the listing of the single-column tables
    const char* text;
};

// Each raw string starts and ends with a newline, which gives empty lines that ExpectedTables
// skips.
constexpr Listing kListings[] = {
    {"tab1p1", R"(
 0    196.93    206.66    214.64    226.68
 1    212.35    222.84    231.44    244.43
 2    260.01    272.85    283.38    299.29
 3    286.64    300.79    312.41    329.94
 4    322.38    338.30    351.37    371.08
 5    385.46    404.49    420.11    443.69
 6    527.73    553.78    575.17    607.45
)"},
    {"tab1p2", R"(
 0    297.15    311.82    323.87    342.04
 1    406.48    426.55    443.03    467.89
)"},
    {"tab1p4", R"(
 0     35.04     36.77     38.19     40.34
 1     49.06     51.48     53.47     56.47
 2     70.08     73.54     76.38     80.67
)"},
    {"tab2p1", R"(
 0      3.50      3.68      3.82      4.03
 1   3153.74   3309.46   3437.28   3630.18
 2      5.61      5.88      6.11      6.45
 3   4835.74   5074.50   5270.49   5566.27
 4      8.41      8.83      9.17      9.68
 5   7358.74   7722.06   8020.32   8470.41
 6      8.41      8.83      9.17      9.68
 7   9881.73  10369.63  10770.14  11374.55
 8      9.81     10.30     10.69     11.29
 9   7008.32   7354.35   7638.40   8067.06
)"},
    {"tab2p2", R"(
 0   2803.33   2941.74   3055.36   3226.82
 1     19.62     20.59     21.39     22.59
 2     14.02     14.71     15.28     16.13
 3   8690.32   9119.39   9471.61  10003.15
 4      9.46      9.93     10.31     10.89
 5     14.02     14.71     15.28     16.13
 6  11528.69  12097.90  12565.16  13270.31
 7     28.03     29.42     30.55     32.27
 8     14.02     14.71     15.28     16.13
 9  17135.34  17981.38  18675.88  19723.95
10     28.03     29.42     30.55     32.27
11     14.02     14.71     15.28     16.13
12   7008.32   7354.35   7638.40   8067.06
)"},
    {"tab2p3", R"(
 0  63074.88  66189.12  68745.58  72603.51
 1    841.00    882.52    916.61    968.05
 2   7008.32   7354.35   7638.40   8067.06
)"},
    {"tab3p1", R"(
 0   1658.87   1704.77   1808.01   1909.47
 1   1658.87   1704.77   1808.01   1909.47
 2    163.99    172.09    178.74    188.77
 3   2151.55   2257.78   2344.99   2476.59
 4    296.45    311.09    323.10    341.24
 5   3633.81   3813.23   3960.51   4182.77
 6    212.35    222.84    231.44    244.43
 7   4483.22   4704.58   4886.28   5160.50
 8    187.12    196.36    203.95    215.39
)"},
    {"tab3p2", R"(
 0   3179.67   3336.67   3465.54   3660.02
 1   3179.67   3336.67   3465.54   3660.02
 2    269.12    282.41    293.31    309.77
 3   4256.15   4466.29   4638.80   4899.12
 4    281.03    294.91    306.30    323.49
)"},
    {"tab4p1", R"(
 0   2253.88   2365.16   2456.51   2594.37
 1   2253.88   2365.16   2456.51   2594.37
 2    108.63    113.99    118.40    125.04
 3   2579.76   2707.13   2811.69   2969.48
 4    168.90    177.24    184.09    194.42
)"},
    {"tab4p2", R"(
 0    507.37    532.42    552.98    584.01
 1    679.81    713.37    740.92    782.50
 2    894.47    938.64    974.89   1029.60
)"},
    {"tab7p1", R"(
 0  14156.81  14855.78  15429.56  16295.45
 1      8.06      8.46      8.78      9.28
)"},
    {"tab8p1", R"(
 0   6307.49   6618.91   6874.56   7260.35
 1   4204.99   4412.61   4583.04   4840.23
)"},
    {"tab8p2", R"(
 0  12614.98  13237.82  13749.12  14520.70
 1   7008.32   7354.35   7638.40   8067.06
)"},
    // The tables of a single column, one line per table.
    {"", R"(
tab1p3   77.09   80.90   84.02   88.74
tab5p1  770.92  808.98  840.22  887.38
tab6p1   23.83   25.00   25.97   27.43
tab6p2   19.62   20.59   21.39   22.59
tab6p3   16.82   17.65   18.33   19.36
tab6p5   14.02   14.71   15.28   16.13
tab6p8    3.50    3.68    3.82    4.03
)"},
};

using Columns = std::vector<std::array<double, 4>>;

double ParseValue(const std::string& text) {
    // from_chars leaves the value untouched on failure, so a bad field yields NaN, which equals no
    // expected cell.
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be consumed; "12.3x" fails here.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// Reads the listings into the expected columns of each table, by table name. A line of a
// table's listing starts with its column index; a line of the single-column listing with the
// table's name.
std::map<std::string, Columns> ExpectedTables() {
    std::map<std::string, Columns> tables;
    for (const Listing& listing : kListings) {
        std::istringstream lines(listing.text);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string key;
            // Skips the blank lines at the start and end of each listing.
            if (!(fields >> key)) {
                continue;
            }
            std::array<double, 4> groups{};
            for (double& value : groups) {
                std::string field;
                // A short line fails here; the empty field then also fails in ParseValue and
                // becomes NaN.
                EXPECT_TRUE(fields >> field) << line;
                value = ParseValue(field);
            }
            std::string extra;
            // A fifth value on a line is an error.
            EXPECT_FALSE(fields >> extra) << line;

            if (*listing.table == '\0') {
                // emplace refuses a duplicate name, so a table listed twice fails here.
                EXPECT_TRUE(tables.emplace(key, Columns{groups}).second) << line;
            } else {
                Columns& columns = tables[listing.table];
                // The leading index must equal the count read so far, so columns are listed in
                // order without gaps: the third line of tab1p4 must start with "2".
                EXPECT_EQ(key, std::to_string(columns.size())) << listing.table;
                columns.push_back(groups);
            }
        }
    }
    return tables;
}

void ExpectTablesMatchListings(const WindowTables& t) {
    const std::map<std::string, Columns> expected = ExpectedTables();
    // Equal sizes plus a count of one for each entry means both sides name the same twenty tables.
    ASSERT_EQ(expected.size(), kTables.size());
    for (const TableEntry& entry : kTables) {
        SCOPED_TRACE(entry.name);
        ASSERT_EQ(expected.count(entry.name), 1u);
        const Columns& columns = expected.at(entry.name);
        const TabellaCoeff& table = t.*entry.table;
        ASSERT_EQ(static_cast<int>(columns.size()), table.Columns());
        // columns[column][row] reads a four-value array, so this relies on Rows() being at most 4.
        for (int row = 0; row < table.Rows(); ++row) {
            for (int column = 0; column < table.Columns(); ++column) {
                // Exact equality holds only if CaricaTabelle stores the same nearest double that
                // from_chars gives for the listed text.
                EXPECT_EQ(table(row, column), columns[column][row])
                    << "row " << row << ", column " << column;
            }
        }
    }
}

// Calls visit with name, row, column and value for every cell, in kTables order.
template <class Visit>
void ForEachCell(const WindowTables& t, Visit visit) {
    for (const TableEntry& entry : kTables) {
        const TabellaCoeff& table = t.*entry.table;
        for (int row = 0; row < table.Rows(); ++row) {
            for (int column = 0; column < table.Columns(); ++column) {
                visit(entry.name, row, column, table(row, column));
            }
        }
    }
}

class CaricaTabelleTest : public ::testing::Test {
  protected:
    // A fresh object for each test.
    WindowTables t;
};

TEST_F(CaricaTabelleTest, EveryCellHoldsItsCoefficient) {
    CaricaTabelle(t);
    ExpectTablesMatchListings(t);
}

TEST_F(CaricaTabelleTest, KnownCells) {
    CaricaTabelle(t);
    EXPECT_EQ(t.tab1p1(0, 0), 196.93);
    // Group 3 of column 12 is the last value on the last line of tab2p2's listing.
    EXPECT_EQ(t.tab2p2(3, 12), 8067.06);
}

TEST_F(CaricaTabelleTest, LargestAndSmallestValues) {
    CaricaTabelle(t);
    // Starting at 0 works because every listed value is positive.
    double largest = 0;
    double smallest = std::numeric_limits<double>::max();
    ForEachCell(t, [&](const std::string&, int, int, double value) {
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
    });
    EXPECT_EQ(largest, 72603.51);
    EXPECT_EQ(t.tab2p3(3, 0), largest);
    EXPECT_EQ(smallest, 3.50);

    std::vector<std::string> smallestCells;
    ForEachCell(t, [&](const std::string& name, int row, int column, double value) {
        if (value == smallest) {
            smallestCells.push_back(name + "(" + std::to_string(row) + "," +
                                    std::to_string(column) + ")");
        }
    });
    // kTables puts tab2p1 before tab6p8; each holds 3.50 at group 0, column 0, and no other cell
    // does.
    EXPECT_EQ(smallestCells, (std::vector<std::string>{"tab2p1(0,0)", "tab6p8(0,0)"}));
}

TEST_F(CaricaTabelleTest, EveryValueHasAtMostTwoDecimals) {
    CaricaTabelle(t);
    ForEachCell(t, [](const std::string& name, int row, int column, double value) {
        char text[32];
        // Prints with two decimals and parses back; only a value that is the nearest double to
        // some two-decimal number survives, so 196.934 would print "196.93" and differ.
        const auto written =
            std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 2);
        ASSERT_TRUE(written.ec == std::errc());
        EXPECT_EQ(ParseValue(std::string(text, written.ptr)), value)
            << name << " row " << row << ", column " << column;
    });
}

TEST_F(CaricaTabelleTest, FillingAgainOverwritesInsteadOfAccumulating) {
    // With every cell at -1, a cell CaricaTabelle skips stays -1, and filling twice shows that a
    // second call stores rather than adds.
    for (const TableEntry& entry : kTables) {
        TabellaCoeff& table = t.*entry.table;
        for (int row = 0; row < table.Rows(); ++row) {
            for (int column = 0; column < table.Columns(); ++column) {
                table.Set(row, column, -1.0);
            }
        }
    }
    CaricaTabelle(t);
    CaricaTabelle(t);
    ExpectTablesMatchListings(t);
}

TEST_F(CaricaTabelleTest, LeavesResultRowsAlone) {
    // A result cell filled beforehand must keep its text while every other result cell stays
    // empty.
    t.dati(5, 2) = "1.234,56";
    CaricaTabelle(t);
    for (int row = 0; row < t.dati.Rows(); ++row) {
        for (int column = 0; column < t.dati.Columns(); ++column) {
            EXPECT_EQ(t.dati(row, column), row == 5 && column == 2 ? "1.234,56" : "")
                << row << "," << column;
        }
    }
}

}  // namespace
