#include <algorithm>
#include <string>
#include <vector>

#include "calc/banded_amount.h"
#include "calc/engine_context.h"
#include "calc/item_arithmetic.h"
#include "calc/item_groups.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tables/window_tables.h"

namespace calc {
namespace {

constexpr int kVehicleRows = 4;
constexpr double kOpen = Band::kOpen;
constexpr int kNone = Band::kNoColumn;

// Petrol cars by power in HP.
const std::vector<Band> kPetrolBands = {{12, 0, 0, kNone, 4},
                                        {15, 1, 12, 2, 5},
                                        {20, 3, 15, 4, 6},
                                        {24, 5, 20, 6, 7},
                                        {kOpen, 7, 24, 8, 8}};

// Diesel cars by power in HP.
const std::vector<Band> kDieselBands = {
    {16, 0, 0, kNone, 5}, {20, 1, 16, 2, 6}, {kOpen, 3, 20, 4, 7}};

// The amounts of one vehicle row.
struct VehicleAmounts {
    double spesa_base = 0;
    double reddito_riga = 0;
};

std::string FieldText(const EngineContext& context, const char* array, int row) {
    return context.Form().Get<platform::EditField>(array, row).Text();
}

// Whole years from the registration to the tax year. A year field holds at most four digits,
// but a text written by code can hold any number: far-off years are held to a range in which
// the conversion to a whole number is defined.
int AgeInYears(double tax_year, double registered) {
    constexpr double kFarOff = 1e6;
    return static_cast<int>(std::clamp(tax_year - registered, -kFarOff, kFarOff));
}

// 10 % off both amounts for each whole year of age beyond the second, at most 40 %; both 0
// when the vehicle was first registered after the tax year. No year, no reduction.
void ApplyAgeReduction(const EngineContext& context, int row, VehicleAmounts& amounts) {
    const double registered = platform::Val(FieldText(context, "ImmatrAV", row));
    if (!(registered > 0)) {
        return;
    }
    const int age = AgeInYears(context.TaxYear(), registered);
    const int riduzione_eta = age > 2 ? std::min((age - 2) * 10, 40) : 0;
    amounts.reddito_riga = amounts.reddito_riga - (amounts.reddito_riga * riduzione_eta) / 100;
    amounts.spesa_base = amounts.spesa_base - (amounts.spesa_base * riduzione_eta) / 100;
    if (age < 0) {
        amounts = VehicleAmounts{};
    }
}

// A car row: the band of its power, share and months, the multiplier, the age reduction.
VehicleAmounts CarAmounts(const EngineContext& context, int row, const TabellaCoeff& table,
                          const std::vector<Band>& bands) {
    VehicleAmounts amounts;
    const double power = platform::Val(FieldText(context, "HPAV", row));
    if (auto band = AmountForSize(context, table, bands, power)) {
        amounts.spesa_base = fnProp(band->amount, FieldText(context, "PercAV", row),
                                    FieldText(context, "MesiAV", row));
        amounts.reddito_riga = amounts.spesa_base * band->multiplier;
    }
    ApplyAgeReduction(context, row, amounts);
    return amounts;
}

void WriteVehicleRow(EngineContext& context, int row, const VehicleAmounts& amounts) {
    const std::string label = context.Form().Get<platform::PopupMenu>("TipoAV", row).Text();
    context.WriteRow(label + " = ", amounts.reddito_riga, amounts.spesa_base);
}

}  // namespace

void CalculateMotorVehicles(EngineContext& context) {
    const WindowTables& tables = context.Tables();
    for (int i = 0; i < kVehicleRows; ++i) {
        switch (context.Form().Get<platform::PopupMenu>("TipoAV", i).ListIndex()) {
            case 1:
                WriteVehicleRow(context, i, CarAmounts(context, i, tables.tab3p1, kPetrolBands));
                break;
            case 2:
                WriteVehicleRow(context, i, CarAmounts(context, i, tables.tab3p2, kDieselBands));
                break;
            default:
                // "Nessuno" writes nothing; campers, motorcycles and caravans are not counted yet.
                break;
        }
        platform::Yield();
    }
}

}  // namespace calc
