#pragma once

#include <QValidator>

namespace platform {

// The text as one line: each line break (CR LF, CR, LF and the other breaks of Unicode)
// becomes a blank and every other control character goes.
QString OneLine(const QString& text);

// Keeps a single-line field without a mask on one line, whatever is pasted or dropped in.
class LineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace platform
