// The Tab key walks the controls by TabIndex: the window's, and within each group box and
// the shown tab page the container's own, skipping what cannot take the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/static_controls.h"
#include "platform/tab_panel.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::EditField;
using platform::PropertyList;
using Names = std::vector<std::string>;

// Shorthand for the TabIndex property, joined to At's properties with +.
PropertyList Tab(int index) {
    return {{"TabIndex", index}};
}

class FocusOrderTest : public ::testing::Test {
  protected:
    // Made out of TabIndex order on purpose.
    void SetUp() override {
        window_ = MakeWindow(
            [](TestWindow& w) {
                // By TabIndex the window's order is B, G, A, C, T, D, E, F. G holds G2, G1 and the
                // static text L. T's first page holds P1a and P1b, and its second page holds P2.
                w.Add<EditField>("A", At(10, 10) + Tab(2));
                w.Add<EditField>("B", At(100, 10) + Tab(0));
                w.Add<platform::GroupBox>("G", At(10, 40, 300, 80) + Tab(1));
                w.Add<EditField>("G1", At(20, 60) + In("G") + Tab(1));
                w.Add<platform::StaticText>("L", At(200, 60) + In("G") + Tab(2));
                w.Add<EditField>("G2", At(110, 60) + In("G") + Tab(0));
                w.Add<platform::PopupMenu>("C", At(10, 130) + Tab(3));
                // TabDefinition names two pages separated by a carriage return. In("T", n) numbers
                // pages from 1, while Value counts from 0, as the tests below show.
                w.Add<platform::TabPanel>("T", At(10, 160, 380, 120) + Tab(4) +
                                                   PropertyList{{"TabDefinition", "Uno\rDue"}});
                w.Add<EditField>("P1b", At(120, 200) + In("T", 1) + Tab(1));
                w.Add<EditField>("P2", At(20, 200) + In("T", 2) + Tab(0));
                w.Add<EditField>("P1a", At(20, 200) + In("T", 1) + Tab(0));
                w.Add<platform::CheckBox>("E", At(10, 300) + Tab(6));
                // D is passed over by Tab because its TabStop is false.
                w.Add<EditField>("D", At(100, 300) + Tab(5) + PropertyList{{"TabStop", false}});
                w.Add<EditField>(
                    "F", At(200, 300, 100, 60) + Tab(7) + PropertyList{{"Multiline", true}});
            },
            {{"Width", 400}, {"Height", 380}});
    }

    // Puts the focus on the control, then presses the key `steps` times and names the control
    // that has the focus after each press.
    Names Walk(const std::string& start, int steps, Qt::KeyboardModifiers modifiers = {}) {
        // start must name a control that has a widget; the cast is not checked.
        auto& control = static_cast<platform::RectControl&>(*window_->ControlByName(start));
        control.Widget()->setFocus(Qt::OtherFocusReason);
        Names walked;
        for (int i = 0; i < steps; ++i) {
            // The key goes to whatever holds the focus now, as a user's key would.
            QWidget* focused = window_->Widget()->focusWidget();
            if (!focused) {
                // Stops at the first step with no focus, since there is no widget to send the key
                // to.
                ADD_FAILURE() << "no focus after " << walked.size() << " steps";
                break;
            }
            QTest::keyClick(focused, Qt::Key_Tab, modifiers);
            const platform::RectControl* now =
                ControlHolding(*window_, window_->Widget()->focusWidget());
            // "?" marks a focused widget that belongs to no control.
            walked.push_back(now ? now->Name() : "?");
        }
        return walked;
    }

    std::unique_ptr<TestWindow> window_;
};

TEST_F(FocusOrderTest, TabWalksByTabIndexThroughGroupBoxAndShownPage) {
    // Traced from B: G takes no focus itself, so its own order gives G2 then G1, and the static
    // text L is skipped. Then come A, C, the panel T itself, the shown page's P1a and P1b, then E,
    // with D skipped. Next is the multi-line F, whose Tab leaves it rather than going in as text,
    // and then back to B.
    EXPECT_EQ(Walk("B", 10), (Names{"G2", "G1", "A", "C", "T", "P1a", "P1b", "E", "F", "B"}));
}

TEST_F(FocusOrderTest, ShiftTabWalksBack) {
    // The same walk reversed, starting from F and wrapping round to F.
    EXPECT_EQ(Walk("F", 10, Qt::ShiftModifier),
              (Names{"E", "P1b", "P1a", "T", "C", "A", "G1", "G2", "B", "F"}));
}

TEST_F(FocusOrderTest, ControlsOfTheHiddenPageAreSkipped) {
    window_->Get<platform::TabPanel>("T").SetValue(1);
    testsupport::Settle();
    // With the second page shown, T leads to its only control P2, and the first page's fields are
    // skipped.
    EXPECT_EQ(Walk("C", 4), (Names{"T", "P2", "E", "F"}));
}

TEST_F(FocusOrderTest, DisabledAndHiddenControlsAreSkipped) {
    window_->Get<EditField>("G1").SetEnabled(false);
    window_->Get<EditField>("A").SetVisible(false);
    // With G1 disabled and A hidden, G2 leads straight to C.
    EXPECT_EQ(Walk("B", 3), (Names{"G2", "C", "T"}));
}

// The control that has the keyboard focus in the window, by name.
std::string FocusedIn(const TestWindow& window) {
    const platform::RectControl* now = ControlHolding(window, window.Widget()->focusWidget());
    return now ? now->Name() : "(none)";
}

TEST_F(FocusOrderTest, TheWindowOpensWithTheFocusOnItsFirstControl) {
    // B has TabIndex 0 and can take the focus.
    EXPECT_EQ(FocusedIn(*window_), "B");
}

TEST(FirstFocusTest, SkipsWhatCannotTakeTheFocusAndEntersTheShownPage) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<platform::StaticText>("Label", At(10, 10) + Tab(0));
        w.Add<EditField>("Off", At(100, 10) + Tab(1) + PropertyList{{"Enabled", false}});
        w.Add<EditField>("Hidden", At(200, 10) + Tab(2) + PropertyList{{"Visible", false}});
        w.Add<EditField>("NoStop", At(300, 10) + Tab(3) + PropertyList{{"TabStop", false}});
        w.Add<platform::TabPanel>(
            "T", At(10, 40, 380, 120) + Tab(4) + PropertyList{{"TabDefinition", "Uno\rDue"}});
        w.Add<EditField>("P2", At(20, 80) + In("T", 2) + Tab(0));
        w.Add<platform::StaticText>("P1Label", At(20, 80) + In("T", 1) + Tab(0));
        w.Add<EditField>("P1", At(120, 80) + In("T", 1) + Tab(1));
    });
    // No control before the panel can take the focus, so the first focus goes into the shown first
    // page. There the static P1Label is skipped and P1 gets the focus, not the panel itself.
    EXPECT_EQ(FocusedIn(*window), "P1");
}

TEST_F(FocusOrderTest, CtrlTabTurnsThePageAndTheFocusGoesToItsFirstControl) {
    window_->Get<EditField>("P1b").Widget()->setFocus(Qt::MouseFocusReason);
    // Ctrl+Tab from P1b, on the first page, turns to the second page and puts the focus on its
    // first control.
    QTest::keyClick(window_->Widget()->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window_->Get<platform::TabPanel>("T").Value(), 1);
    EXPECT_EQ(FocusedIn(*window_), "P2");

    // Ctrl+Shift+Backtab turns back, and the focus goes to the first control P1a, not to P1b where
    // it was before.
    QTest::keyClick(window_->Widget()->focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window_->Get<platform::TabPanel>("T").Value(), 0);
    EXPECT_EQ(FocusedIn(*window_), "P1a");
}

TEST_F(FocusOrderTest, FocusOutsideThePanelStaysWhenThePageTurns) {
    window_->Get<platform::PopupMenu>("C").Widget()->setFocus(Qt::MouseFocusReason);
    window_->Get<platform::TabPanel>("T").SetValue(1);
    // Turning the page by code leaves the focus on C, which is outside the panel.
    EXPECT_EQ(FocusedIn(*window_), "C");
}

}  // namespace
}  // namespace platformtest
