// The keyboard on the main window: the Tab key walks each page in its containers' focus order,
// and Return presses "Esegui il calcolo".

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form/expected_form.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using expected::Kind;

class KeyboardTest : public MainWindowTest {
  protected:
    // The controls of one container on one page in focus order, a group box's own controls
    // in its place, leaving out what cannot take the focus now: labels, pictures, lines,
    // disabled controls, and of the two radio buttons the one not selected (the group is one
    // Tab stop; the arrow keys move within it).
    void AppendFocusOrder(const std::string& container, int page, std::vector<std::string>& order) {
        std::vector<expected::Control> children;
        for (const expected::Control& control : expected::Form()) {
            if (control.page == page && container == control.container) {
                children.push_back(control);
            }
        }
        std::ranges::sort(children, {}, &expected::Control::tab_index);
        for (const expected::Control& child : children) {
            auto& live = Main().Get<platform::RectControl>(child.name, child.index);
            if (child.kind == Kind::GroupBox) {
                AppendFocusOrder(child.name, page, order);
            } else if (expected::TakesFocus(child.kind) && live.Enabled() &&
                       (child.kind != Kind::RadioButton ||
                        dynamic_cast<platform::RadioButton&>(live).Value())) {
                order.push_back(child.Label());
            }
        }
    }

    // Shows the page, puts the focus on its first control and presses Tab until every control
    // that the focus order expects has had its turn; gives the controls focused on the way.
    void ExpectTabWalk(int page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<std::string> expected_order;
        AppendFocusOrder("TabPanel1", page, expected_order);
        ASSERT_FALSE(expected_order.empty());

        ShowPage(page - 1);
        const expected::Control& first = *std::ranges::find_if(
            expected::Form(), [&](const auto& c) { return c.Label() == expected_order.front(); });
        FocusOn(WidgetOf(first.name, first.index));
        std::vector<std::string> walked = {Focused()};
        for (size_t step = 1; step < expected_order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.push_back(Focused());
        }
        EXPECT_EQ(walked, expected_order);
    }

    // The control whose widget has the keyboard focus (or holds the widget that has it).
    std::string Focused() {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            for (const expected::Control& control : expected::Form()) {
                if (WidgetOf(control.name, control.index) == w) {
                    return control.Label();
                }
            }
        }
        return "(none)";
    }

    QWidget* WidgetOf(const std::string& name, int32_t index = expected::kSingle) {
        return Main().Get<platform::RectControl>(name, index).Widget();
    }

    void FocusOn(QWidget* widget) {
        QApplication::setActiveWindow(Main().Widget());
        widget->setFocus(Qt::TabFocusReason);
        testsupport::Settle();
    }

    // Presses a key where the keyboard focus is, as the window system delivers it.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the keyboard focus";
        QTest::keyClick(focus, key, modifiers);
    }

    // The page shown, counted from 0.
    int ShownPage() { return Main().Get<platform::TabPanel>("TabPanel1").Value(); }
};

// The keys that turn the pages.
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

TEST_F(KeyboardTest, TabFollowsEachContainersFocusOrderOnEveryPage) {
    for (int page = 1; page <= 4; ++page) {
        ExpectTabWalk(page);
    }
}

TEST_F(KeyboardTest, EnabledFlyingClubBoxesTakeTheirPlaceInTheOrder) {
    for (int row = 0; row < 3; ++row) {
        Choose(Popup("TipoAM", row), "Aerei da turismo");
        ASSERT_TRUE(Box("AeroclubAM", row).Enabled());
    }
    ExpectTabWalk(1);
}

TEST_F(KeyboardTest, ArrowKeyMovesFromUnQuintoToUnSestoAndSelectsIt) {
    ShowPage(2);
    FocusOn(WidgetOf("UnQuinto"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Focused(), "UnSesto");
    EXPECT_TRUE(Main().Get<platform::RadioButton>("UnSesto").Value());
    EXPECT_FALSE(Main().Get<platform::RadioButton>("UnQuinto").Value());

    // The group's Tab stop follows the selection.
    FocusOn(WidgetOf("IncrPatr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), "UnSesto");
}

TEST_F(KeyboardTest, LabelsPicturesLinesAndFramesNeverTakeTheFocusByTab) {
    for (const expected::Control& control : expected::Form()) {
        if (expected::TakesFocus(control.kind) || control.kind == Kind::TabPanel) {
            continue;
        }
        SCOPED_TRACE(control.Label());
        EXPECT_FALSE(WidgetOf(control.name, control.index)->focusPolicy() & Qt::TabFocus);
    }
}

TEST_F(KeyboardTest, TheWindowOpensWithTheKeyboardInTheFirstControlOfTheFirstPage) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().Widget()));
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(Focused(), "TipoAM(0)");
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the page, and the keyboard goes to the first control of the
// page shown, whichever control had it there before.
struct PageTurnCase {
    const char* name;
    const char* focused_first;  // null: the keyboard where the window opened it
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    int page;
    const char* focused;
};

void PrintTo(const PageTurnCase& row, std::ostream* os) {
    *os << row.name;
}

class PageTurnTest : public KeyboardTest, public testing::WithParamInterface<PageTurnCase> {};

TEST_P(PageTurnTest, TheKeyboardGoesToThePagesFirstControl) {
    const PageTurnCase& row = GetParam();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().Widget()));
    if (row.focused_first) {
        FocusOn(WidgetOf(row.focused_first, 0));
    }
    for (const auto& [key, modifiers] : row.keys) {
        PressKey(key, modifiers);
    }
    EXPECT_EQ(ShownPage(), row.page);
    EXPECT_EQ(Focused(), row.focused);
}

const PageTurnCase kPageTurnCases[] = {
    {"CtrlTabToResidenze", nullptr, {{Qt::Key_Tab, kCtrl}}, 1, "UbicRP(0)"},
    {"CtrlTabTwiceToAltreSpese",
     nullptr,
     {{Qt::Key_Tab, kCtrl}, {Qt::Key_Tab, kCtrl}},
     2,
     "ColfFT"},
    {"CtrlShiftTabBackToRisultato", nullptr, {{Qt::Key_Backtab, kCtrlShift}}, 3, "Contrib"},
    {"CtrlTabFromRisultatoRoundToTheFirstPage",
     nullptr,
     {{Qt::Key_Backtab, kCtrlShift}, {Qt::Key_Tab, kCtrl}},
     0,
     "TipoAM(0)"},
    {"BackToAPageStartsAtItsFirstControlAgain",
     "HPAV",
     {{Qt::Key_Tab, kCtrl}, {Qt::Key_Backtab, kCtrlShift}},
     0,
     "TipoAM(0)"},
};

INSTANTIATE_TEST_SUITE_P(Table, PageTurnTest, testing::ValuesIn(kPageTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, KeysTypedAtOnceNameTheTaxpayer) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main().Widget()));
    PressKey(Qt::Key_Backtab, kCtrlShift);
    for (const QChar c : QStringLiteral("Anna Bianchi")) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString(c));
    }
    PressKey(Qt::Key_Return);
    testsupport::Settle();
    EXPECT_EQ(Field("EditField1").Text().rfind("Contribuente = Anna Bianchi\r\r", 0), 0u)
        << Field("EditField1").Text();
}

TEST_F(KeyboardTest, ReturnPressesTheRunButtonOnTheResultPage) {
    ShowPage(3);
    Type(Field("Contrib"), "Rossi Mario");
    ASSERT_EQ(Field("EditField1").Text(), "");
    FocusOn(WidgetOf("Contrib"));
    QTest::keyClick(WidgetOf("Contrib"), Qt::Key_Return);
    testsupport::Settle();
    EXPECT_EQ(Field("EditField1").Text().rfind("Contribuente = Rossi Mario\r\r", 0), 0u)
        << Field("EditField1").Text();
    EXPECT_EQ(Field("Contrib").Text(), "Rossi Mario");
}

}  // namespace
