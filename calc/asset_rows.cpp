/*
 * Drives each asset group's row loop: CalculateRows builds an ItemRow for each index, asks the
 * callback for a result and writes it through the context. TypedRow lets only a counted "Tipo"
 * choice reach the amounts callback.
 */
#include "calc/asset_rows.h"

#include "calc/engine_context.h"
#include "platform/application.h"

namespace calc {

void CalculateRows(EngineContext& context, const char* suffix, int rows,
                   const std::function<std::optional<RowResult>(const ItemRow&)>& result) {
    for (int i = 0; i < rows; ++i) {
        if (auto written = result(ItemRow(context, suffix, i))) {
            context.WriteRow(written->label, written->amounts);
        }
        // A row that gives nothing still yields.
        platform::Yield();
    }
}

std::optional<RowResult> TypedRow(const ItemRow& row, int types,
                                  const std::function<ItemAmounts(int type)>& amounts) {
    const int type = row.Choice("Tipo");
    // Example: boats pass 3 types, so choice 0 or 4 reads nothing further and writes no row.
    if (type < 1 || type > types) {
        return std::nullopt;
    }
    const ItemAmounts counted = amounts(type);
    return RowResult{row.ChoiceText("Tipo") + " = ", counted};
}

}  // namespace calc
