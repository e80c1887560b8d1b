/*
 * Reads the mask once into counts of digits, then checks every text against them: with decimals a
 * point becomes the comma, one comma may part integer from decimal digits, and any other character
 * or a digit too many refuses the whole text.
 */
#include "platform/mask_validator.h"

namespace platform {

MaskValidator::MaskValidator(const QString& mask, QObject* parent) : QValidator(parent) {
    const qsizetype point = mask.indexOf(u'.');
    const QString integer_part = point < 0 ? mask : mask.left(point);
    integer_digits_ = static_cast<int>(integer_part.count(u'9'));
    if (point >= 0) {
        has_decimals_ = true;
        decimal_digits_ = static_cast<int>(mask.mid(point + 1).count(u'9'));
    }
}

QValidator::State MaskValidator::validate(QString& input, int& position) const {
    (void)position;
    if (has_decimals_) {
        input.replace(u'.', u',');
    }
    int integers = 0;
    int decimals = 0;
    bool after_separator = false;
    for (QChar c : input) {
        if (c == u',' && has_decimals_ && !after_separator) {
            after_separator = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            (after_separator ? decimals : integers) += 1;
        } else {
            return Invalid;
        }
    }
    // Mask "999.99" gives 3 and 2 digits, so "12.345" becomes "12,345" and is refused for its
    // three decimals.
    if (integers > integer_digits_ || decimals > decimal_digits_) {
        return Invalid;
    }
    return Acceptable;
}

}  // namespace platform
