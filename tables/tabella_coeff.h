#pragma once

#include "tables/array2d.h"

// A table of coefficients: one row per tax-year group (GruppoAnno 0 to 3), one column per
// coefficient of its category. Every cell starts at 0.
class TabellaCoeff {
  public:
    static constexpr int kGruppiAnno = 4;

    explicit TabellaCoeff(int columns) : cells_(kGruppiAnno, columns) {}

    int Rows() const { return cells_.Rows(); }
    int Columns() const { return cells_.Columns(); }

    double operator()(int row, int column) const { return cells_(row, column); }
    void Set(int row, int column, double value) { cells_(row, column) = value; }

  private:
    Array2D<double> cells_;
};
