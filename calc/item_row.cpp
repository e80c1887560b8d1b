/*
 * Reads one indexed row of a control-array group and turns its amounts into result pairs. Each
 * accessor builds the control name as field plus suffix and looks it up with the row's index on
 * every call, so nothing is cached. The spread helpers pass the row's Perc and Mesi texts on to
 * fnProp.
 */
#include "calc/item_row.h"

#include "calc/engine_context.h"
#include "calc/item_arithmetic.h"
#include "platform/buttons.h"
#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/window.h"

namespace calc {

ItemRow::ItemRow(const EngineContext& context, const char* suffix, int index)
    : context_(context), suffix_(suffix), index_(index) {}

int ItemRow::Choice(const char* field) const {
    return context_.Form().Get<platform::PopupMenu>(Name(field), index_).ListIndex();
}

std::string ItemRow::ChoiceText(const char* field) const {
    return context_.Form().Get<platform::PopupMenu>(Name(field), index_).Text();
}

std::string ItemRow::Text(const char* field) const {
    return context_.Form().Get<platform::EditField>(Name(field), index_).Text();
}

double ItemRow::Number(const char* field) const {
    // Goes through the text, so an empty or non-numeric field yields 0 instead of failing.
    return platform::Val(Text(field));
}

bool ItemRow::Ticked(const char* field) const {
    return context_.Form().Get<platform::CheckBox>(Name(field), index_).Value();
}

double ItemRow::SpreadBase(double amount) const {
    // Share and months go on as raw text; fnProp parses the share with CDbl and the months with
    // Val.
    return fnProp(amount, Text("Perc"), Text("Mesi"));
}

ItemAmounts ItemRow::Spread(double amount, double multiplier) const {
    return SpreadAmounts(amount, Text("Perc"), Text("Mesi"), multiplier);
}

ItemAmounts SpreadAmounts(double amount, const std::string& share, const std::string& months,
                          double multiplier) {
    ItemAmounts amounts;
    amounts.spesa_base = fnProp(amount, share, months);
    // The income is worked from the base after fnProp's rounding; for example, a base of 300 at
    // multiplier 4 gives 1200.
    amounts.reddito_riga = amounts.spesa_base * multiplier;
    return amounts;
}

}  // namespace calc
