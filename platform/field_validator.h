#pragma once

#include <QString>
#include <QValidator>

namespace platform {

class LineEdit;

// The number of characters in `text` as the user sees them: a letter with its combining marks,
// or a character outside the basic plane, is one.
qsizetype CharacterCount(const QString& text);
// The first `count` characters of `text`, each kept whole.
QString LeftCharacters(const QString& text, qsizetype count);

// The validator of a single-line field: holds what the user enters to the field's own rule (a
// mask, or one line), then to the field's limit in characters. An edit that would leave too
// long a text keeps what the field held and the beginning of the new text that fits. The
// validator never rewrites the text itself: an edit that the rule or the limit changes is
// refused, and the field enters the changed edit in its place.
class FieldValidator : public QValidator {
  public:
    // Takes the rule; a limit of 0 is none.
    FieldValidator(QValidator* rule, int limit, LineEdit* line);
    State validate(QString& input, int& position) const override;

  private:
    State Fit(QString& input, int& position) const;

    QValidator* rule_;
    int limit_;
    LineEdit* line_;
    // The text before the edit: QLineEdit shows its validator only the text after it.
    QString before_;
};

}  // namespace platform
