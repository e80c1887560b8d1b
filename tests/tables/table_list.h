/*
 * Pairs each of the twenty TabellaCoeff members of WindowTables with its name and column count, so
 * tests can loop over all tables through t.*entry.table. The order follows declaration order, not
 * the names (tab8p1 comes before tab2p1), and ForEachCell follows it.
 */
#pragma once

#include <array>

#include "tables/window_tables.h"

// The twenty coefficient tables of WindowTables with their column counts, in declaration order.
struct TableEntry {
    const char* name;
    TabellaCoeff WindowTables::*table;
    // Checked against Columns() in window_tables_test; the counts add up to 73.
    int columns;
};

inline constexpr std::array<TableEntry, 20> kTables{{
    {"tab1p1", &WindowTables::tab1p1, 7},  {"tab1p2", &WindowTables::tab1p2, 2},
    {"tab1p3", &WindowTables::tab1p3, 1},  {"tab1p4", &WindowTables::tab1p4, 3},
    {"tab8p1", &WindowTables::tab8p1, 2},  {"tab8p2", &WindowTables::tab8p2, 2},
    {"tab7p1", &WindowTables::tab7p1, 2},  {"tab2p1", &WindowTables::tab2p1, 10},
    {"tab2p2", &WindowTables::tab2p2, 13}, {"tab2p3", &WindowTables::tab2p3, 3},
    {"tab3p1", &WindowTables::tab3p1, 9},  {"tab3p2", &WindowTables::tab3p2, 5},
    {"tab4p1", &WindowTables::tab4p1, 5},  {"tab4p2", &WindowTables::tab4p2, 3},
    {"tab5p1", &WindowTables::tab5p1, 1},  {"tab6p1", &WindowTables::tab6p1, 1},
    {"tab6p2", &WindowTables::tab6p2, 1},  {"tab6p3", &WindowTables::tab6p3, 1},
    {"tab6p5", &WindowTables::tab6p5, 1},  {"tab6p8", &WindowTables::tab6p8, 1},
}};
