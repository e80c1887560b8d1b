#pragma once

#include <QValidator>

namespace platform {

// Holds a line edit to an input mask: each "9" of the mask is one optional digit, "." the
// decimal separator, typed as point or comma and shown as the comma. Text that does not fit,
// typed or pasted, is refused whole.
class MaskValidator : public QValidator {
  public:
    MaskValidator(const QString& mask, QObject* parent);
    State validate(QString& input, int& position) const override;

  private:
    int integer_digits_ = 0;
    int decimal_digits_ = 0;
    bool has_decimals_ = false;
};

}  // namespace platform
