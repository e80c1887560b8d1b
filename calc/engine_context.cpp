/*
 * Wraps the form and tables for one run and owns the result row counter; coefficient lookups read
 * the selected year's group from the form on each call, so they follow the form as it stands.
 */
#include "calc/engine_context.h"

#include "calc/item_row.h"
#include "platform/convert.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tables/window_tables.h"

namespace calc {

EngineContext::EngineContext(const platform::Window& form, WindowTables& tables)
    : form_(form), tables_(tables) {}

int EngineContext::GruppoAnno() const {
    const auto& years = form_.Get<platform::PopupMenu>("AnnoImp");
    // The selected year's row tag holds its group, which is the row index into the coefficient
    // tables.
    return years.RowTag(years.ListIndex()).Int32Value();
}

double EngineContext::TaxYear() const {
    return platform::Val(form_.Get<platform::PopupMenu>("AnnoImp").Text());
}

double EngineContext::Coefficient(const TabellaCoeff& table, int column) const {
    return table(GruppoAnno(), column);
}

void EngineContext::WriteRow(const std::string& label, const ItemAmounts& amounts) {
    // Column 0 holds the label, column 1 the income that ranking sorts on, and column 2 the base
    // expense that ranking keeps as a floor.
    tables_.dati(row_, 0) = label;
    tables_.dati(row_, 1) = platform::Str(amounts.reddito_riga);
    tables_.dati(row_, 2) = platform::Str(amounts.spesa_base);
    ++row_;
}

}  // namespace calc
