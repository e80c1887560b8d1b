/*
 * Checks the shapes and starting state of WindowTables and the bounds checks of its two cell
 * types: TabellaCoeff, read through operator() and written through Set, and Dati, a 24 x 3 grid of
 * strings read and written through operator(). Reads and writes out of range must throw
 * platform::OutOfBoundsException and leave every cell unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "table_list.h"
#include "tables/window_tables.h"

namespace {

TEST(WindowTablesTest, ShapesMatchTheirCategories) {
    WindowTables t;
    EXPECT_EQ(t.dati.Rows(), 24);
    EXPECT_EQ(t.dati.Columns(), 3);

    int columns = 0;
    int cells = 0;
    for (const TableEntry& entry : kTables) {
        SCOPED_TRACE(entry.name);
        const TabellaCoeff& table = t.*entry.table;
        EXPECT_EQ(table.Rows(), 4);
        EXPECT_EQ(table.Columns(), entry.columns);
        columns += table.Columns();
        cells += table.Rows() * table.Columns();
    }
    // 73 is the sum of the column counts in kTables, and 292 = 73 × 4 rows.
    EXPECT_EQ(columns, 73);
    EXPECT_EQ(cells, 292);
}

TEST(WindowTablesTest, StartsWithZeroCellsAndEmptyRows) {
    WindowTables t;
    for (const TableEntry& entry : kTables) {
        const TabellaCoeff& table = t.*entry.table;
        for (int row = 0; row < table.Rows(); ++row) {
            for (int column = 0; column < table.Columns(); ++column) {
                EXPECT_EQ(table(row, column), 0.0) << entry.name << " " << row << "," << column;
            }
        }
    }
    for (int row = 0; row < t.dati.Rows(); ++row) {
        for (int column = 0; column < t.dati.Columns(); ++column) {
            EXPECT_EQ(t.dati(row, column), "") << row << "," << column;
        }
    }
}

TEST(TabellaCoeffTest, SetStoresOneCell) {
    // The argument is the column count; the table gets 4 rows, so this one is 4 x 7.
    TabellaCoeff table(7);
    table.Set(2, 5, 420.11);
    for (int row = 0; row < table.Rows(); ++row) {
        for (int column = 0; column < table.Columns(); ++column) {
            EXPECT_EQ(table(row, column), row == 2 && column == 5 ? 420.11 : 0.0)
                << row << "," << column;
        }
    }
}

TEST(DatiTest, CellsAreReadAndWritten) {
    Dati dati;
    // (23, 2) is the last cell of the grid.
    dati(23, 2) = "12.000,00";
    dati(0, 0) = "Autoveicoli";
    const Dati& read = dati;
    EXPECT_EQ(read(23, 2), "12.000,00");
    EXPECT_EQ(read(0, 0), "Autoveicoli");
    EXPECT_EQ(read(0, 1), "");
    EXPECT_EQ(read(1, 0), "");
}

struct Cell {
    int row;
    int column;
};

// Cells just outside a 4 x 7 table; an unchecked (0, 7) or (-1, 7) would land on a real cell.
constexpr Cell kOutsideTable[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 7}, {-1, 7}, {3, 7}, {4, 6}};

// Negative indexes and one past each end are tried through both the const read and Set.
TEST(TabellaCoeffTest, AccessOutsideBoundsThrows) {
    TabellaCoeff table(7);
    const TabellaCoeff& read = table;
    for (const Cell& cell : kOutsideTable) {
        SCOPED_TRACE(std::to_string(cell.row) + "," + std::to_string(cell.column));
        EXPECT_THROW(read(cell.row, cell.column), platform::OutOfBoundsException);
        EXPECT_THROW(table.Set(cell.row, cell.column, 1.0), platform::OutOfBoundsException);
    }
    EXPECT_NO_THROW(read(0, 0));
    EXPECT_NO_THROW(read(3, 6));
    // The refused stores wrote nothing anywhere.
    for (int row = 0; row < table.Rows(); ++row) {
        for (int column = 0; column < table.Columns(); ++column) {
            EXPECT_EQ(read(row, column), 0.0) << row << "," << column;
        }
    }
}

// Cells just outside the 24 x 3 result rows.
constexpr Cell kOutsideDati[] = {{-1, 0}, {24, 0}, {0, -1}, {0, 3}, {23, 3}, {24, 2}};

TEST(DatiTest, AccessOutsideBoundsThrows) {
    Dati dati;
    const Dati& read = dati;
    for (const Cell& cell : kOutsideDati) {
        SCOPED_TRACE(std::to_string(cell.row) + "," + std::to_string(cell.column));
        EXPECT_THROW(read(cell.row, cell.column), platform::OutOfBoundsException);
        // The throw must come from the call itself, before any assignment takes place.
        EXPECT_THROW(dati(cell.row, cell.column) = "x", platform::OutOfBoundsException);
    }
    EXPECT_NO_THROW(read(23, 2));
}

TEST(TabellaCoeffTest, OutOfBoundsIsReportedUnderItsClassName) {
    TabellaCoeff table(1);
    try {
        // Row 4 is one past the last of the four rows.
        table(4, 0);
        FAIL() << "no exception";
    } catch (const platform::RuntimeException& error) {
        EXPECT_EQ(error.ClassName(), "OutOfBoundsException");
    }
}

}  // namespace
