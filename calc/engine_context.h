#pragma once

#include <string>

class Dati;
class TabellaCoeff;
struct WindowTables;

namespace platform {
class Window;
}

namespace calc {

struct ItemAmounts;

// What every item group of a calculation run shares: the form it reads, the tables, and the
// result rows it writes at the row counter.
class EngineContext {
  public:
    EngineContext(const platform::Window& form, WindowTables& tables);

    const platform::Window& Form() const { return form_; }
    const WindowTables& Tables() const { return tables_; }

    // The tax-year group of the selected tax year, read afresh from the year's row tag.
    int GruppoAnno() const;
    // The selected tax year itself, for the age of boats and vehicles.
    double TaxYear() const;
    // A coefficient at the row of the selected tax year.
    double Coefficient(const TabellaCoeff& table, int column) const;

    // Writes one result row at the row counter and moves the counter on.
    void WriteRow(const std::string& label, const ItemAmounts& amounts);

  private:
    const platform::Window& form_;
    WindowTables& tables_;
    int row_ = 0;
};

}  // namespace calc
