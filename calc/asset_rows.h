#pragma once

#include <functional>
#include <optional>
#include <string>

#include "calc/item_row.h"

namespace calc {

class EngineContext;

// What one asset row writes: its label and its amounts.
struct RowResult {
    std::string label;
    ItemAmounts amounts;
};

// The turns of an asset group: one per row of the form, in index order, each writing the
// row's result when it has one and ending with a yield, whether it wrote or not.
void CalculateRows(EngineContext& context, const char* suffix, int rows,
                   const std::function<std::optional<RowResult>(const ItemRow&)>& result);

// The result of a row whose type pop-up ("Tipo") chooses one of `types` counted types (1 to
// `types`), labelled with the type's text; "Nessuno" counts nothing and reads nothing else.
std::optional<RowResult> TypedRow(const ItemRow& row, int types,
                                  const std::function<ItemAmounts(int type)>& amounts);

// A residence's result under its fixed label; nothing when the row counts no residence.
inline std::optional<RowResult> Labelled(const char* label,
                                         const std::optional<ItemAmounts>& amounts) {
    if (!amounts) {
        return std::nullopt;
    }
    return RowResult{label, *amounts};
}

}  // namespace calc
