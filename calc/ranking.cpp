#include "calc/ranking.h"

#include <array>
#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/convert.h"
#include "tables/dati.h"

namespace calc {
namespace {

void SwapRows(Dati& dati, int upper, int lower) {
    std::array<std::string, 3> set_aside;
    for (int column = 0; column < 3; ++column) {
        set_aside[column] = dati(lower, column);
    }
    for (int column = 0; column < 3; ++column) {
        dati(lower, column) = dati(upper, column);
    }
    for (int column = 0; column < 3; ++column) {
        dati(upper, column) = std::move(set_aside[column]);
    }
}

// The share of its income that a row keeps at each position after the first.
double KeptPercent(int position) {
    switch (position) {
        case 1:
            return 60;
        case 2:
            return 50;
        case 3:
            return 40;
        default:
            return 20;
    }
}

}  // namespace

// A bubble sort over the whole array that swaps only strictly smaller rows, so it is stable.
void sortarray(Dati& dati) {
    const int last = dati.Rows() - 1;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i < last; ++i) {
            const double a = platform::Val(dati(i, 1));
            const double b = platform::Val(dati(i + 1, 1));
            if (a < b) {
                SwapRows(dati, i, i + 1);
                swapped = true;
            }
            platform::Yield();
        }
        platform::Yield();
    }
}

void AdeguaValori(Dati& dati) {
    for (int r = 1; r < dati.Rows(); ++r) {
        const double x = platform::Val(dati(r, 1));
        const double y = (x * KeptPercent(r)) / 100;
        dati(r, 1) = platform::Str(y);
        if (platform::Val(dati(r, 1)) < platform::Val(dati(r, 2))) {
            dati(r, 1) = dati(r, 2);
        }
        platform::Yield();
    }
}

}  // namespace calc
