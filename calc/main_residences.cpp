#include <optional>
#include <string>

#include "calc/engine_context.h"
#include "calc/item_arithmetic.h"
#include "calc/item_groups.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kMainResidenceRows = 2;
constexpr double kLargeArea = 120;

// The presumed income of a row and the base expense it comes from.
struct Result {
    double spesa_base = 0;
    double reddito_riga = 0;
};

// The table of a location: the three region groups; "Nessuno" has none.
const TabellaCoeff* RegionTable(const WindowTables& tables, int location) {
    switch (location) {
        case 1:
            return &tables.tab6p1;
        case 2:
            return &tables.tab6p2;
        case 3:
            return &tables.tab6p3;
        default:
            return nullptr;
    }
}

class MainResidenceRow {
  public:
    MainResidenceRow(const EngineContext& context, int row) : context_(context), row_(row) {}

    double Number(const char* array) const {
        return platform::Val(context_.Form().Get<platform::EditField>(array, row_).Text());
    }

    // The amount spread by the row's share and months, times the multiplier.
    Result Spread(double amount, int multiplier) const {
        const platform::Window& form = context_.Form();
        Result result;
        result.spesa_base = fnProp(amount, form.Get<platform::EditField>("PercRP", row_).Text(),
                                   form.Get<platform::EditField>("MesiRP", row_).Text());
        result.reddito_riga = result.spesa_base * multiplier;
        return result;
    }

    // The row's result, or nothing when the row counts no residence.
    std::optional<Result> Calculate() const {
        const platform::Window& form = context_.Form();
        const double area = Number("MqRP");
        const int multiplier = area <= kLargeArea ? 4 : 5;
        if (form.Get<platform::CheckBox>("NudaRP", row_).Value()) {
            return Spread(Number("MutuoRP"), multiplier);
        }
        const int location = form.Get<platform::PopupMenu>("UbicRP", row_).ListIndex();
        const TabellaCoeff* table = RegionTable(context_.Tables(), location);
        if (!table) {
            return std::nullopt;
        }
        const double value = context_.Coefficient(*table, 0) * area;
        Result held = Spread(value, multiplier);
        // Mortgage instalments replace the area result only when that gives a higher income.
        if (const double mortgage = Number("MutuoRP"); mortgage > 0) {
            Result with_mortgage = Spread(value + mortgage, multiplier - 1);
            if (with_mortgage.reddito_riga > held.reddito_riga) {
                held = with_mortgage;
            }
        }
        // A rent always replaces what is held.
        if (const double rent = Number("CanoneRP"); rent > 0) {
            held = Spread(value + rent, 3);
        }
        return held;
    }

  private:
    const EngineContext& context_;
    int row_;
};

}  // namespace

void CalculateMainResidences(EngineContext& context) {
    for (int i = 0; i < kMainResidenceRows; ++i) {
        if (auto result = MainResidenceRow(context, i).Calculate()) {
            context.WriteRow("Residenza principale = ", result->reddito_riga, result->spesa_base);
        }
        platform::Yield();
    }
}

}  // namespace calc
