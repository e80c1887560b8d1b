#pragma once

class Dati;

namespace platform {
class Window;
}

namespace calc {

// Appends the result report to the result field, piece by piece: the taxpayer, the tax year,
// one line per counted row, the year's share of the asset increases, the separator, the total
// synthetic income and the minimum income to declare (80 % of the total).
void AppendReport(const platform::Window& form, const Dati& dati);

}  // namespace calc
