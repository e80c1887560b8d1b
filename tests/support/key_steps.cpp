/*
 * Turns user actions held as Step data into real input. Perform walks the steps in order and sends
 * each one to the widget: a key as one QTest key click, a typed text as QTest key clicks one
 * character at a time, and a pasted text through PasteText. UndoRedoTexts builds on Perform to
 * record a line edit's text after each of four undo and redo shortcuts.
 */
#include "support/key_steps.h"

#include <utility>

#include <QLineEdit>
#include <QString>
#include <QTest>

#include "support/ui_helpers.h"

namespace testsupport {

Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return {Step::Act::Key, key, modifiers, {}};
}
Step Typed(std::string text) {
    return {Step::Act::Type, Qt::Key_unknown, Qt::NoModifier, std::move(text)};
}
Step Pasted(std::string text) {
    return {Step::Act::Paste, Qt::Key_unknown, Qt::NoModifier, std::move(text)};
}

void Perform(QWidget* widget, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.act) {
            case Step::Act::Key:
                QTest::keyClick(widget, step.key, step.modifiers);
                break;
            case Step::Act::Type:
                QTest::keyClicks(widget, QString::fromStdString(step.text));
                break;
            case Step::Act::Paste:
                PasteText(widget, step.text);
                break;
        }
    }
}

std::vector<std::string> UndoRedoTexts(QLineEdit* line) {
    std::vector<std::string> texts;
    // The order undoes, redoes, undoes again and then redoes with the other shortcut, so both redo
    // keys act on the same undone state.
    for (const Step& press : {kUndo, kRedo, kUndo, kShiftRedo}) {
        Perform(line, {press});
        texts.push_back(line->text().toStdString());
    }
    return texts;
}

}  // namespace testsupport
