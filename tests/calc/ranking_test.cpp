/*
 * Checks calc::sortarray and calc::AdeguaValori on a Dati table whose rows hold a label, an income
 * and a base as texts. MakeDati writes the case rows starting at row 0, AllRows reads back every
 * one of the kRighe rows, and Padded fills the expected rows out with empty ones, so each
 * comparison covers the whole table. The sort cases show a stable ranking by income, highest
 * first, with empty and non-numeric texts counting as 0. The reduction cases show every row below
 * the first cut to a share that falls with its position, never below its base.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/ranking.h"
#include "tables/dati.h"
#include "test_names.h"

namespace {

using Row = std::array<std::string, 3>;  // label, income, base
using Rows = std::vector<Row>;           // rows 0, 1, ...; the rest of the 24 are empty

// Reads rows[r][c] for every c below Dati::kColonne, so that count must not exceed the three texts
// of a Row; rows past rows.size() are left as Dati builds them.
Dati MakeDati(const Rows& rows) {
    Dati dati;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < Dati::kColonne; ++c) {
            dati(static_cast<int>(r), c) = rows[r][c];
        }
    }
    return dati;
}

Rows AllRows(const Dati& dati) {
    Rows rows;
    for (int r = 0; r < Dati::kRighe; ++r) {
        rows.push_back({dati(r, 0), dati(r, 1), dati(r, 2)});
    }
    return rows;
}

Rows Padded(Rows rows) {
    rows.resize(Dati::kRighe);
    return rows;
}

struct RankingCase {
    const char* proves;
    Rows before;
    Rows after;  // all 24 rows when it is longer than the rows written; padded otherwise
};

std::string Name(const testing::TestParamInfo<RankingCase>& info) {
    return calctest::TestName(info.param.proves);
}

// Income i lands in row i - 1, so Descending gives the sorted order; 22 rows leave the last two
// rows empty, and those rank as 0, below income 1.
Rows Ascending(int count) {
    Rows rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back({"R" + std::to_string(i) + " = ", std::to_string(i), "0"});
    }
    return rows;
}

Rows Descending(int count) {
    Rows rows = Ascending(count);
    return Rows(rows.rbegin(), rows.rend());
}

// The full 24 rows after sorting: P first, then the 22 empty rows ranking as 0, and N at the last
// index because -5 is below 0.
Rows NegativeAtTheBottom() {
    Rows rows(Dati::kRighe);
    rows[0] = {"P = ", "10", "2"};
    rows[23] = {"N = ", "-5", "1"};
    return rows;
}

const RankingCase kSortCases[] = {
    {"nothing written stays empty", {}, {}},
    {"highest income first",
     {{"A = ", "100", "10"}, {"B = ", "300", "30"}, {"C = ", "200", "20"}},
     {{"B = ", "300", "30"}, {"C = ", "200", "20"}, {"A = ", "100", "10"}}},
    {"equal incomes keep the engine order",
     {{"A = ", "500", "1"}, {"B = ", "700", "2"}, {"C = ", "500", "3"}},
     {{"B = ", "700", "2"}, {"A = ", "500", "1"}, {"C = ", "500", "3"}}},
    {"zero rows stay ahead of the empty rows",
     {{"Z = ", "0", "0"}, {"P = ", "5", "1"}},
     {{"P = ", "5", "1"}, {"Z = ", "0", "0"}}},
    {"a negative row sinks below the empty rows",
     {{"N = ", "-5", "1"}, {"P = ", "10", "2"}},
     NegativeAtTheBottom()},
    {"texts are moved unchanged",
     {{"A = ", "100.0", "x"}, {"B = ", "0150.50", "y"}},
     {{"B = ", "0150.50", "y"}, {"A = ", "100.0", "x"}}},
    {"a text without a number ranks as 0",
     {{"X = ", "abc", "1"}, {"Y = ", "3", "1"}},
     {{"Y = ", "3", "1"}, {"X = ", "abc", "1"}}},
    {"every written row reversed", Ascending(22), Descending(22)},
};

class SortarrayTest : public testing::TestWithParam<RankingCase> {};

TEST_P(SortarrayTest, RanksTheRowsByIncome) {
    Dati dati = MakeDati(GetParam().before);
    calc::sortarray(dati);
    EXPECT_EQ(AllRows(dati), Padded(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Cases, SortarrayTest, testing::ValuesIn(kSortCases), Name);

// The rows below the first hold the text of 0 after the reduction.
Rows Reduced(Rows rows) {
    rows = Padded(std::move(rows));
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r][1].empty()) {
            rows[r][1] = "0";
        }
    }
    return rows;
}

Rows EqualIncomes() {
    Rows rows(Dati::kRighe, Row{"R = ", "1000", "0"});
    return rows;
}

// The shares kept by position, starting from 1000: 60%, 50%, 40%, then 20% for every later row.
Rows EqualIncomesKept() {
    Rows rows(Dati::kRighe, Row{"R = ", "200", "0"});
    rows[0][1] = "1000";
    rows[1][1] = "600";
    rows[2][1] = "500";
    rows[3][1] = "400";
    return rows;
}

// Worked example: 9000 x 60% = 5400, 8500 x 50% = 4250, 8200 x 40% = 3280, while 8000 x 20% = 1600
// falls below the base of 2000, so the row gets 2000. The base text is copied only when the
// reduced amount is strictly below it; at 5000 x 20% = 1000 against a base of 1000.00, the
// computed 1000 is written.
const RankingCase kReduceCases[] = {
    {"worked example",
     {{"A = ", "30000", "5000"},
      {"B = ", "9000", "2000"},
      {"C = ", "8500", "1000"},
      {"D = ", "8200", "1000"},
      {"E = ", "8000", "2000"}},
     Reduced({{"A = ", "30000", "5000"},
              {"B = ", "5400", "2000"},
              {"C = ", "4250", "1000"},
              {"D = ", "3280", "1000"},
              {"E = ", "2000", "2000"}})},
    {"nothing written gives 0 below the first row", {}, Reduced({})},
    {"the share kept falls with the position", EqualIncomes(), EqualIncomesKept()},
    {"below the base at position five ends at the base",
     {{"A = ", "9000", "0"},
      {"B = ", "8000", "0"},
      {"C = ", "7000", "0"},
      {"D = ", "6000", "0"},
      {"E = ", "5000", "0"},
      {"F = ", "4000", "1000"}},
     Reduced({{"A = ", "9000", "0"},
              {"B = ", "4800", "0"},
              {"C = ", "3500", "0"},
              {"D = ", "2400", "0"},
              {"E = ", "1000", "0"},
              {"F = ", "1000", "1000"}})},
    {"the base is copied as written",
     {{"A = ", "2000", "0"}, {"B = ", "1000", "0900.0"}},
     Reduced({{"A = ", "2000", "0"}, {"B = ", "0900.0", "0900.0"}})},
    {"an amount equal to the base stays as written",
     {{"A = ", "9000", "0"},
      {"B = ", "8000", "0"},
      {"C = ", "7000", "0"},
      {"D = ", "6000", "0"},
      {"E = ", "5000", "1000.00"}},
     Reduced({{"A = ", "9000", "0"},
              {"B = ", "4800", "0"},
              {"C = ", "3500", "0"},
              {"D = ", "2400", "0"},
              {"E = ", "1000", "1000.00"}})},
};

class AdeguaValoriTest : public testing::TestWithParam<RankingCase> {};

TEST_P(AdeguaValoriTest, ReducesEveryRowButTheFirst) {
    Dati dati = MakeDati(GetParam().before);
    calc::AdeguaValori(dati);
    EXPECT_EQ(AllRows(dati), Padded(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdeguaValoriTest, testing::ValuesIn(kReduceCases), Name);

}  // namespace
