#pragma once

#include <string>

#include "tables/array2d.h"

// The result rows of a calculation: 24 rows of 3 texts, all empty until a calculation writes
// them.
class Dati : public Array2D<std::string> {
  public:
    static constexpr int kRighe = 24;
    static constexpr int kColonne = 3;

    Dati() : Array2D(kRighe, kColonne) {}
};
