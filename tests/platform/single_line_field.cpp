/*
 * Opens a window holding one edit field named "Campo" and drives its QLineEdit step by step,
 * taking a snapshot of what the user sees after each step. OpenField must run first, because it
 * both builds the window and hands back the line. Walk focuses the line, performs each step on its
 * own and records the text, cursor, selection start and selected text through SeenIn. PrintTo lets
 * gtest print a snapshot when a comparison fails.
 */
#include "single_line_field.h"

#include <QLineEdit>

#include "platform/edit_field.h"

namespace platformtest {

void PrintTo(const Seen& seen, std::ostream* os) {
    *os << '"' << seen.text << "\" cursor " << seen.cursor << ", selected \"" << seen.selected
        << "\" from " << seen.selection_start;
}

Seen SeenIn(const QLineEdit* line) {
    return {line->text().toStdString(), line->cursorPosition(), line->selectionStart(),
            line->selectedText().toStdString()};
}

QLineEdit* OpenField(std::unique_ptr<TestWindow>& window, const char* mask, int limit) {
    window = MakeWindow([&](TestWindow& w) {
        w.Add<platform::EditField>(
            "Campo",
            At(10, 10, 300, 22) + platform::PropertyList{{"Mask", mask}, {"LimitText", limit}});
    });
    // qobject_cast gives null when the field's widget is not a QLineEdit, so callers check the
    // result before using it.
    return qobject_cast<QLineEdit*>(window->Get<platform::EditField>("Campo").Widget());
}

std::vector<Seen> Walk(QLineEdit* line, const std::vector<testsupport::Step>& steps) {
    // Key steps go to the widget with the keyboard focus, so the line must hold it before the
    // first step.
    line->setFocus();
    std::vector<Seen> seen;
    for (const testsupport::Step& step : steps) {
        testsupport::Perform(line, {step});
        seen.push_back(SeenIn(line));
    }
    return seen;
}

}  // namespace platformtest
