#pragma once

class Dati;

namespace calc {

// Orders the rows by income (column 1), highest first; rows of equal income keep their order.
void sortarray(Dati& dati);

// Reduces the income of every ranked row but the first: 60 %, 50 %, 40 %, then 20 %, never
// below the row's base expense (column 2).
void AdeguaValori(Dati& dati);

}  // namespace calc
