#include "platform/field_validator.h"

#include <algorithm>

#include <QTextBoundaryFinder>

#include "platform/line_edit.h"

namespace platform {

qsizetype CharacterCount(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (characters.toNextBoundary() != -1) {
        ++count;
    }
    return count;
}

QString LeftCharacters(const QString& text, qsizetype count) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (; count > 0; --count) {
        end = characters.toNextBoundary();
        if (end == -1) {
            return text;
        }
    }
    return text.left(end);
}

FieldValidator::FieldValidator(QValidator* rule, int limit, LineEdit* line)
    : QValidator(line), rule_(rule), limit_(limit), line_(line), before_(line->text()) {
    rule_->setParent(this);
    // Read from the field rather than the signal: a TextChange handler may already have set
    // the text again.
    connect(line, &QLineEdit::textChanged, this, [this] { before_ = line_->text(); });
}

QValidator::State FieldValidator::validate(QString& input, int& position) const {
    QString held = input;
    int cursor = position;
    State state = rule_->validate(held, cursor);
    if (state != Invalid && limit_ > 0 && CharacterCount(held) > limit_) {
        state = Fit(held, cursor);
    }
    // An edit that the rule or the limit changes is refused, and held back for the field to
    // enter as changed, an undo step of its own. Text that code wrote past the rule is not an
    // edit, and stays as it is.
    if (state != Invalid && held != input && input != before_) {
        line_->HoldBack(held, cursor);
        return Invalid;
    }
    return state;
}

// Keeps the held part of `input` and the longest beginning of the new text, cut between
// characters, that the limit and the rule allow.
QValidator::State FieldValidator::Fit(QString& input, int& position) const {
    // The edit put the new text just before the cursor, in place of a part of the held text;
    // that text is compared as the rule holds it, like the input.
    QString before = before_;
    int before_end = static_cast<int>(before.size());
    (void)rule_->validate(before, before_end);
    const QString tail = input.mid(position);
    if (!before.endsWith(tail)) {
        // Not an insertion at the cursor: nothing tells the new text from the old.
        input = LeftCharacters(input, limit_);
        position = std::min(position, static_cast<int>(input.size()));
        return rule_->validate(input, position);
    }
    const qsizetype head_end = std::min<qsizetype>(position, before.size() - tail.size());
    qsizetype head = 0;
    while (head < head_end && input[head] == before[head]) {
        ++head;
    }
    const QString kept_before = input.left(head);
    const QString added = input.mid(head, position - head);

    State fitted = Invalid;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, added);
    for (qsizetype kept = 0; kept != -1; kept = characters.toNextBoundary()) {
        QString candidate = kept_before + added.left(kept) + tail;
        if (CharacterCount(candidate) > limit_) {
            break;
        }
        int at = static_cast<int>(head + kept);
        const State state = rule_->validate(candidate, at);
        if (state != Invalid) {
            fitted = state;
            input = candidate;
            position = at;
        }
    }
    return fitted;
}

}  // namespace platform
