/*
 * Runs one calculation: it builds the shared context over the form and tables, clears every result
 * cell, then calls the six item groups in a fixed order so that each continues the context's row
 * counter.
 */
#include "calc/engine.h"

#include "calc/engine_context.h"
#include "calc/item_groups.h"
#include "platform/application.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

void ClearDati(Dati& dati) {
    for (int row = 0; row < dati.Rows(); ++row) {
        for (int column = 0; column < dati.Columns(); ++column) {
            dati(row, column).clear();
        }
        // Hands control to the platform once per row while the table is cleared.
        platform::Yield();
    }
}

}  // namespace

void EseguiCalcoli(const platform::Window& form, WindowTables& tables) {
    EngineContext context(form, tables);
    // Groups write only the rows they count, so without this, cells from an earlier run would
    // survive below the last row written.
    ClearDati(tables.dati);
    CalculateAircraft(context);
    CalculateBoats(context);
    CalculateMotorVehicles(context);
    CalculateMainResidences(context);
    CalculateSecondaryResidences(context);
    CalculateSingleExpenses(context);
}

}  // namespace calc
