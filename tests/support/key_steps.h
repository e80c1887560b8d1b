#pragma once

#include <string>
#include <vector>

#include <Qt>

class QLineEdit;
class QWidget;

// What a user does in a field, written as data: keys, texts typed key by key, texts pasted.
namespace testsupport {

// One thing the user does in the focused field: a key with its modifiers, a text typed key by
// key, or a text pasted through the clipboard with Ctrl+V.
struct Step {
    enum class Act { Key, Type, Paste };
    Act act;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::string text;

    bool operator==(const Step&) const = default;
};

Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
Step Typed(std::string text);
Step Pasted(std::string text);

inline const Step kSelectAll = Key(Qt::Key_A, Qt::ControlModifier);
inline const Step kCut = Key(Qt::Key_X, Qt::ControlModifier);
inline const Step kHome = Key(Qt::Key_Home);
inline const Step kEnd = Key(Qt::Key_End);
inline const Step kRight = Key(Qt::Key_Right);
inline const Step kSelectLeft = Key(Qt::Key_Left, Qt::ShiftModifier);
inline const Step kSelectRight = Key(Qt::Key_Right, Qt::ShiftModifier);
inline const Step kWordLeft = Key(Qt::Key_Left, Qt::ControlModifier);
inline const Step kSelectWordLeft = Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
inline const Step kBackspace = Key(Qt::Key_Backspace);
inline const Step kDelete = Key(Qt::Key_Delete);
inline const Step kUndo = Key(Qt::Key_Z, Qt::ControlModifier);
inline const Step kRedo = Key(Qt::Key_Y, Qt::ControlModifier);
inline const Step kShiftRedo = Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

// Does the steps in the widget, in order.
void Perform(QWidget* widget, const std::vector<Step>& steps);

// Presses Ctrl+Z, Ctrl+Y, Ctrl+Z and Ctrl+Shift+Z in the line, in that order; gives its text
// after each.
std::vector<std::string> UndoRedoTexts(QLineEdit* line);

}  // namespace testsupport
