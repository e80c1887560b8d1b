#pragma once

#include <QValidator>

namespace platform {

// Keeps a single-line field without a mask on one line, whatever is pasted or dropped in:
// each line break (CR LF, CR, LF and the other breaks of Unicode) becomes a blank and every
// other control character goes.
class LineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace platform
