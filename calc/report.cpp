/*
 * Writes the readable result into the form's result field. It reads the taxpayer and year from the
 * form, lists every row with nonzero income and sums those incomes, adds a share of the entered
 * asset increase, then writes the total and 80 % of it. Every piece is appended to the field's
 * existing text, which is why the calculation action empties the field before calling it.
 */
#include "calc/report.h"

#include <string>

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tables/dati.h"

namespace calc {
namespace {

constexpr char kLineEnd = '\r';
const std::string kSeparator(64, '-');

std::string Amount(double value) {
    return platform::Format(value, "###,###.00");
}

}  // namespace

void AppendReport(const platform::Window& form, const Dati& dati) {
    auto& result = form.Get<platform::EditField>("EditField1");
    // Each piece holds whole lines and is added to the field's whole text.
    auto append = [&result](const std::string& piece) { result.SetText(result.Text() + piece); };
    double total = 0;

    append("Contribuente = " + form.Get<platform::EditField>("Contrib").Text() + kLineEnd +
           kLineEnd);
    append("Anno di imposta = " + form.Get<platform::PopupMenu>("AnnoImp").Text() + kLineEnd +
           kLineEnd);
    for (int i = 0; i < dati.Rows(); ++i) {
        // Rows with zero income, including cleared rows that Val reads as 0, are left out of both
        // the listing and the total.
        if (const double v = platform::Val(dati(i, 1)); v != 0) {
            append(dati(i, 0) + Amount(v) + kLineEnd);
            total = total + platform::Val(dati(i, 1));
        }
        platform::Yield();
    }
    const std::string increase = form.Get<platform::EditField>("IncrPatr").Text();
    if (platform::Val(increase) > 0) {
        // The radio button chooses one fifth; otherwise the increase is divided by six. Example:
        // 30000 gives 6000 or 5000.
        const int divisor = form.Get<platform::RadioButton>("UnQuinto").Value() ? 5 : 6;
        const double share = platform::CDbl(increase) / static_cast<double>(divisor);
        append("Incremento Patrimoniale dell'anno = " + Amount(share) + kLineEnd);
        total = total + share;
    }
    append(kSeparator + kLineEnd);
    append("Totale reddito sintetico = " + Amount(total) + kLineEnd + kLineEnd);
    // Example: a total of 10000 gives a minimum of 8000.
    const double minimum = (total * 80) / 100;
    append("Totale reddito minimo da dichiarare = " + Amount(minimum) + kLineEnd + kLineEnd);
}

}  // namespace calc
