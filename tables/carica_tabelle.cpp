#include "tables/carica_tabelle.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace {

// The coefficients of one table, or of tables read side by side: one line per tax-year group,
// 2002-2003 first.
using Lines = std::initializer_list<std::initializer_list<double>>;

// Stores each line into the row of its tax-year group, across the columns of the first table,
// then of the next.
void StoreSideBySide(std::initializer_list<TabellaCoeff*> tables, Lines lines) {
    std::size_t width = 0;
    for (const TabellaCoeff* table : tables) {
        width += static_cast<std::size_t>(table->Columns());
    }
    if (lines.size() != TabellaCoeff::kGruppiAnno) {
        throw std::logic_error("coefficients without one line per tax-year group");
    }
    int row = 0;
    for (const auto& line : lines) {
        if (line.size() != width) {
            throw std::logic_error("coefficient line of the wrong length");
        }
        const double* value = line.begin();
        for (TabellaCoeff* table : tables) {
            for (int column = 0; column < table->Columns(); ++column) {
                table->Set(row, column, *value++);
            }
        }
        ++row;
    }
}

void Store(TabellaCoeff& table, Lines lines) {
    StoreSideBySide({&table}, lines);
}

}  // namespace

// Each table is written as a table: one line per tax-year group, its columns left to right.
// The tables are filled one after the other, each row by row.
// clang-format off
void CaricaTabelle(WindowTables& t) {
    // Touring aeroplanes: amount per flight hour, by power class, from "Fino a 100 HP" to
    // "Da 451 a 600 HP".
    Store(t.tab1p1, {
        {196.93, 212.35, 260.01, 286.64, 322.38, 385.46, 527.73},  // 2002-2003
        {206.66, 222.84, 272.85, 300.79, 338.30, 404.49, 553.78},  // 2004-2005
        {214.64, 231.44, 283.38, 312.41, 351.37, 420.11, 575.17},  // 2006-2007
        {226.68, 244.43, 299.29, 329.94, 371.08, 443.69, 607.45},  // 2008-2009
    });

    // Touring helicopters: amount per flight hour, up to 150 HP and from 151 to 300 HP.
    Store(t.tab1p2, {
        {297.15, 406.48},  // 2002-2003
        {311.82, 426.55},  // 2004-2005
        {323.87, 443.03},  // 2006-2007
        {342.04, 467.89},  // 2008-2009
    });

    // Gliders and motor gliders: amount per flight hour.
    Store(t.tab1p3, {
        {77.09},  // 2002-2003
        {80.90},  // 2004-2005
        {84.02},  // 2006-2007
        {88.74},  // 2008-2009
    });

    // Ultralights and powered hang-gliders: amount per flight hour, up to 50 HP, from 51 to
    // 100 HP and over 100 HP.
    Store(t.tab1p4, {
        {35.04, 49.06, 70.08},  // 2002-2003
        {36.77, 51.48, 73.54},  // 2004-2005
        {38.19, 53.47, 76.38},  // 2006-2007
        {40.34, 56.47, 80.67},  // 2008-2009
    });

    // Sailing boats: rate per cm up to 900 cm; then for each band from 900, 1200, 1500 and
    // 1800 cm the amount at its lower limit and the rate per cm beyond; last the amount per
    // crew member.
    Store(t.tab2p1, {
        {3.50, 3153.74, 5.61, 4835.74, 8.41, 7358.74, 8.41,  9881.73,  9.81, 7008.32},  // 2002-2003
        {3.68, 3309.46, 5.88, 5074.50, 8.83, 7722.06, 8.83, 10369.63, 10.30, 7354.35},  // 2004-2005
        {3.82, 3437.28, 6.11, 5270.49, 9.17, 8020.32, 9.17, 10770.14, 10.69, 7638.40},  // 2006-2007
        {4.03, 3630.18, 6.45, 5566.27, 9.68, 8470.41, 9.68, 11374.55, 11.29, 8067.06},  // 2008-2009
    });

    // Motor boats: for each band, up to 900 cm and from 900, 1200 and 1400 cm, the amount at
    // its lower limit (600 cm for the first), the rate per cm and the rate per excess HP; last
    // the amount per crew member. A group's line runs on from the band of 1200 cm.
    Store(t.tab2p2, {
        {2803.33, 19.62, 14.02,  8690.32,  9.46, 14.02,
         11528.69, 28.03, 14.02, 17135.34, 28.03, 14.02, 7008.32},  // 2002-2003
        {2941.74, 20.59, 14.71,  9119.39,  9.93, 14.71,
         12097.90, 29.42, 14.71, 17981.38, 29.42, 14.71, 7354.35},  // 2004-2005
        {3055.36, 21.39, 15.28,  9471.61, 10.31, 15.28,
         12565.16, 30.55, 15.28, 18675.88, 30.55, 15.28, 7638.40},  // 2006-2007
        {3226.82, 22.59, 16.13, 10003.15, 10.89, 16.13,
         13270.31, 32.27, 16.13, 19723.95, 32.27, 16.13, 8067.06},  // 2008-2009
    });

    // Ships over 50 t: amount for 50 t, rate per tonne beyond, amount per crew member.
    Store(t.tab2p3, {
        {63074.88, 841.00, 7008.32},  // 2002-2003
        {66189.12, 882.52, 7354.35},  // 2004-2005
        {68745.58, 916.61, 7638.40},  // 2006-2007
        {72603.51, 968.05, 8067.06},  // 2008-2009
    });

    // Petrol cars: flat amount up to 12 HP, then for each band from 12, 15, 20 and 24 HP the
    // amount at its lower limit and the rate per HP beyond.
    Store(t.tab3p1, {
        {1658.87, 1658.87, 163.99, 2151.55, 296.45, 3633.81, 212.35, 4483.22, 187.12},  // 2002-2003
        {1704.77, 1704.77, 172.09, 2257.78, 311.09, 3813.23, 222.84, 4704.58, 196.36},  // 2004-2005
        {1808.01, 1808.01, 178.74, 2344.99, 323.10, 3960.51, 231.44, 4886.28, 203.95},  // 2006-2007
        {1909.47, 1909.47, 188.77, 2476.59, 341.24, 4182.77, 244.43, 5160.50, 215.39},  // 2008-2009
    });

    // Diesel cars: flat amount up to 16 HP, then for each band from 16 and 20 HP the amount at
    // its lower limit and the rate per HP beyond.
    Store(t.tab3p2, {
        {3179.67, 3179.67, 269.12, 4256.15, 281.03},  // 2002-2003
        {3336.67, 3336.67, 282.41, 4466.29, 294.91},  // 2004-2005
        {3465.54, 3465.54, 293.31, 4638.80, 306.30},  // 2006-2007
        {3660.02, 3660.02, 309.77, 4899.12, 323.49},  // 2008-2009
    });

    // Campers: flat amount up to 19 HP, then for each band from 19 and 22 HP the amount at its
    // lower limit and the rate per HP beyond.
    Store(t.tab4p1, {
        {2253.88, 2253.88, 108.63, 2579.76, 168.90},  // 2002-2003
        {2365.16, 2365.16, 113.99, 2707.13, 177.24},  // 2004-2005
        {2456.51, 2456.51, 118.40, 2811.69, 184.09},  // 2006-2007
        {2594.37, 2594.37, 125.04, 2969.48, 194.42},  // 2008-2009
    });

    // Motorcycles: flat amount over 250 up to 350 cc, up to 500 cc and over 500 cc.
    Store(t.tab4p2, {
        {507.37, 679.81,  894.47},  // 2002-2003
        {532.42, 713.37,  938.64},  // 2004-2005
        {552.98, 740.92,  974.89},  // 2006-2007
        {584.01, 782.50, 1029.60},  // 2008-2009
    });

    // Caravans: flat amount.
    Store(t.tab5p1, {
        {770.92},  // 2002-2003
        {808.98},  // 2004-2005
        {840.22},  // 2006-2007
        {887.38},  // 2008-2009
    });

    // Residences per square metre, side by side: region groups one to three, abroad, and
    // timeshare (per square metre and week).
    StoreSideBySide({&t.tab6p1, &t.tab6p2, &t.tab6p3, &t.tab6p5, &t.tab6p8}, {
        {23.83, 19.62, 16.82, 14.02, 3.50},  // 2002-2003
        {25.00, 20.59, 17.65, 14.71, 3.68},  // 2004-2005
        {25.97, 21.39, 18.33, 15.28, 3.82},  // 2006-2007
        {27.43, 22.59, 19.36, 16.13, 4.03},  // 2008-2009
    });

    // Domestic staff: per full-time live-in collaborator, per hour of part-time work.
    Store(t.tab7p1, {
        {14156.81, 8.06},  // 2002-2003
        {14855.78, 8.46},  // 2004-2005
        {15429.56, 8.78},  // 2006-2007
        {16295.45, 9.28},  // 2008-2009
    });

    // Horses, per racehorse and per riding horse, side by side: kept by the owner, then at
    // livery.
    StoreSideBySide({&t.tab8p1, &t.tab8p2}, {
        {6307.49, 4204.99, 12614.98, 7008.32},  // 2002-2003
        {6618.91, 4412.61, 13237.82, 7354.35},  // 2004-2005
        {6874.56, 4583.04, 13749.12, 7638.40},  // 2006-2007
        {7260.35, 4840.23, 14520.70, 8067.06},  // 2008-2009
    });
}
// clang-format on
