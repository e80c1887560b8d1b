#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "calc/item_row.h"
#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

// One expense priced per unit (a collaborator, an hour, a horse) and spread by its own share
// and months fields.
struct UnitExpense {
    const char* quantity;
    const char* share;
    const char* months;
    TabellaCoeff WindowTables::*table;
    int column;
    int multiplier;
    const char* label;
};

const UnitExpense kUnitExpenses[] = {
    {"ColfFT", "PercFT", "MesiFT", &WindowTables::tab7p1, 0, 4, "Colf a tempo pieno = "},
    {"ColfPT", "PercPT", "MesiPT", &WindowTables::tab7p1, 1, 4, "Colf a tempo parziale = "},
    {"CCorsaPr", "PercCorsaPr", "MesiCorsaPr", &WindowTables::tab8p1, 0, 7,
     "Cavalli da corsa in proprio = "},
    {"CEquitPr", "PercEquitPr", "MesiEquitPr", &WindowTables::tab8p1, 1, 6,
     "Cavalli da equitazione in proprio = "},
    {"CCorsaPe", "PercCorsaPe", "MesiCorsaPe", &WindowTables::tab8p2, 0, 7,
     "Cavalli da corsa a pensione = "},
    {"CEquitPe", "PercEquitPe", "MesiEquitPe", &WindowTables::tab8p2, 1, 6,
     "Cavalli da equitazione a pensione = "},
};

constexpr double kPremiumMultiplier = 10;

std::string FieldText(const EngineContext& context, const char* name) {
    return context.Form().Get<platform::EditField>(name).Text();
}

}  // namespace

// A single field each, without a loop and so without a yield.
void CalculateSingleExpenses(EngineContext& context) {
    for (const UnitExpense& expense : kUnitExpenses) {
        const double quantity = platform::Val(FieldText(context, expense.quantity));
        if (!(quantity > 0)) {
            continue;
        }
        const double amount =
            context.Coefficient(context.Tables().*expense.table, expense.column) * quantity;
        context.WriteRow(expense.label,
                         SpreadAmounts(amount, FieldText(context, expense.share),
                                       FieldText(context, expense.months), expense.multiplier));
    }
    // Insurance premiums count as entered: no table, share or months.
    const double premium = platform::Val(FieldText(context, "Premio"));
    if (premium > 0) {
        context.WriteRow(
            "Premi di assicurazione = ",
            ItemAmounts{.spesa_base = premium, .reddito_riga = premium * kPremiumMultiplier});
    }
}

}  // namespace calc
