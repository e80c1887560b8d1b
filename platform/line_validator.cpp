#include "platform/line_validator.h"

namespace platform {
namespace {

bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:  // next line
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            return true;
        default:
            return false;
    }
}

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsLineBreak(c)) {
            // CR LF is one break: one blank.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            line += u' ';
        } else if (c.category() != QChar::Other_Control) {
            line += c;
        }
    }
    return line;
}

}  // namespace

QValidator::State LineValidator::validate(QString& input, int& position) const {
    const QString line = OneLine(input);
    if (line != input) {
        // The cursor stays after what it followed.
        position = static_cast<int>(OneLine(input.left(position)).size());
        input = line;
    }
    return Acceptable;
}

}  // namespace platform
