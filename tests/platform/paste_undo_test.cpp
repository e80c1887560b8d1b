// A paste that a field of 30 characters cuts or cleans, whichever way the text arrives: the
// field keeps what fits on one line, Undo takes the whole paste back and Redo puts it again.
// (The middle mouse button pastes only where the window system has a selection: the
// end-to-end session presses it on a real X server.)
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include "menu_fixture.h"
#include "platform/edit_field.h"
#include "support/key_steps.h"
#include "support/ui_helpers.h"

namespace {

using platformtest::At;
using platformtest::operator+;
using testsupport::ClickItem;
using testsupport::ItemShowing;

void RightClickPaste(const menutest::MenuWindow&, QLineEdit* line) {
    QMenu* menu = testsupport::RightClick(line);
    ASSERT_NE(menu, nullptr) << "no menu after a right-click";
    ClickItem(ItemShowing(*menu, "&Incolla"));
}

void EditMenuPaste(const menutest::MenuWindow& window, QLineEdit*) {
    QMenuBar* bar = window.Widget()->menuBar();
    QAction* edit_menu = menutest::MenuFor(window, "Composizione")->menuAction();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit_menu).center());
    ClickItem(menutest::ActionFor(window, "Incolla"));
}

// Dropped at the right end of the field, past its text.
void Drop(const menutest::MenuWindow&, QLineEdit* line) {
    QMimeData data;
    data.setText(QApplication::clipboard()->text());
    const QPoint at(line->width() - 4, line->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &drop);
}

// A way the clipboard's text comes into the field, whose cursor stands at the end of its text.
struct Arrival {
    const char* name;
    std::function<void(const menutest::MenuWindow&, QLineEdit*)> bring;
};

void PrintTo(const Arrival& arrival, std::ostream* os) {
    *os << arrival.name;
}

const Arrival kArrivals[] = {
    {"CtrlV",
     [](const auto&, QLineEdit* line) { QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier); }},
    {"ShiftInsert",
     [](const auto&, QLineEdit* line) {
         QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"RightClickMenu", RightClickPaste},
    {"EditMenu", EditMenuPaste},
    {"Drop", Drop},
};

// Brought after "Rossi".
struct Brought {
    const char* name;
    const char* text;
    const char* kept;
};

void PrintTo(const Brought& brought, std::ostream* os) {
    *os << brought.name;
}

const Brought kBrought[] = {
    {"CutToTheLimit", " Mario Giuseppe Antonio Francesco", "Rossi Mario Giuseppe Antonio F"},
    {"ControlCharacterDropped", "\aVerdi", "RossiVerdi"},
    {"LineBreaksMadeBlanks", "\r\nMario\nGiuseppe", "Rossi Mario Giuseppe"},
    {"CleanedAndCut", "\r\nMario\r\nGiuseppe\r\nAntonio\r\nFrancesco",
     "Rossi Mario Giuseppe Antonio F"},
};

class PasteUndoTest : public testing::TestWithParam<std::tuple<Arrival, Brought>> {};

TEST_P(PasteUndoTest, UndoTakesBackTheWholePasteAndRedoPutsItAgain) {
    const auto& [arrival, brought] = GetParam();
    auto bar = menutest::MakeMenuBar();
    auto window = menutest::OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Campo",
                                   At(10, 10, 300, 22) + platform::PropertyList{{"LimitText", 30}});
    });
    platform::EditField& field = window->Get<platform::EditField>("Campo");
    auto* line = qobject_cast<QLineEdit*>(field.Widget());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    QTest::keyClicks(line, "Rossi");
    QApplication::clipboard()->setText(QString::fromUtf8(brought.text));

    arrival.bring(*window, line);
    EXPECT_EQ(field.Text(), brought.kept);
    EXPECT_EQ(line->cursorPosition(), static_cast<int>(std::string(brought.kept).size()));

    EXPECT_EQ(testsupport::UndoRedoTexts(line),
              (std::vector<std::string>{"Rossi", brought.kept, "Rossi", brought.kept}));
}

INSTANTIATE_TEST_SUITE_P(Table, PasteUndoTest,
                         testing::Combine(testing::ValuesIn(kArrivals),
                                          testing::ValuesIn(kBrought)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
