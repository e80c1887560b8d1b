#pragma once

#include <string>

namespace calc {

class EngineContext;

// The two amounts of one counted item: the base expense and the presumed income worked from it.
struct ItemAmounts {
    double spesa_base = 0;
    double reddito_riga = 0;
};

// An amount spread by a share and a months text into the base expense, with the income that
// base gives at the multiplier.
ItemAmounts SpreadAmounts(double amount, const std::string& share, const std::string& months,
                          double multiplier);

// One asset row of a group: the elements with one index of the arrays whose names end in the
// group's suffix ("TipoAV", "HPAV", "PercAV" for the suffix "AV"). Every read finds the control
// afresh, as the form stands at that moment.
class ItemRow {
  public:
    ItemRow(const EngineContext& context, const char* suffix, int index);

    // The selected row of a pop-up, and its text.
    int Choice(const char* field) const;
    std::string ChoiceText(const char* field) const;
    // The number an edit field's text starts with (0 when none).
    double Number(const char* field) const;
    bool Ticked(const char* field) const;

    // The amount spread by the row's share ("Perc") and months ("Mesi"): the base expense.
    double SpreadBase(double amount) const;
    // That base expense with the income it gives at the multiplier.
    ItemAmounts Spread(double amount, double multiplier) const;

  private:
    std::string Name(const char* field) const { return field + suffix_; }
    std::string Text(const char* field) const;

    const EngineContext& context_;
    std::string suffix_;
    int index_;
};

}  // namespace calc
