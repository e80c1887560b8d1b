// Check boxes, radio buttons and push buttons as the user and the code use them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/static_controls.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::CheckBox;
using platform::Control;
using platform::EditField;
using platform::PushButton;
using platform::RadioButton;

// Both boxes share the name "Nuda" and are told apart by index 0 and 1; the handler records the
// index of whichever box raised Action.
TEST(CheckBox, UserTicksAnEnabledBoxButNotADisabledOne) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<CheckBox>("Nuda", At(10, 10), 0);
        w.Add<CheckBox>("Nuda", At(10, 40), 1).SetProperty("Enabled", false);
    });
    CheckBox& enabled = window->Get<CheckBox>("Nuda", 0);
    CheckBox& disabled = window->Get<CheckBox>("Nuda", 1);
    std::vector<int> actions;
    for (CheckBox* box : {&enabled, &disabled}) {
        box->InstallInstanceEventHandler(
            "Action", [&](Control& raised) { actions.push_back(raised.Index()); });
    }

    testsupport::Click(enabled.Widget());
    // A click and a Space on the disabled box must neither tick it nor raise Action, so only index
    // 0 is recorded.
    testsupport::Click(disabled.Widget());
    QTest::keyClick(disabled.Widget(), Qt::Key_Space);
    EXPECT_TRUE(enabled.Value());
    EXPECT_FALSE(disabled.Value());
    EXPECT_FALSE(disabled.Enabled());
    EXPECT_EQ(actions, std::vector<int>{0});

    // A second click unticks the box, showing that a click toggles rather than sets.
    testsupport::Click(enabled.Widget());
    EXPECT_FALSE(enabled.Value());
}

// Code may change Value while the box is disabled; once the box is enabled, a user click toggles
// the ticked box off.
TEST(CheckBox, CodeTicksAndUnticksADisabledBox) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<CheckBox>("Box",
                        At(10, 10) + platform::PropertyList{{"Value", true}, {"Enabled", false}});
    });
    CheckBox& box = window->Get<CheckBox>("Box");
    EXPECT_TRUE(box.Value());
    box.SetValue(false);
    EXPECT_FALSE(box.Value());
    box.SetValue(true);
    EXPECT_TRUE(box.Value());
    box.SetEnabled(true);
    EXPECT_TRUE(box.Enabled());
    testsupport::Click(box.Widget());
    EXPECT_FALSE(box.Value());
}

// Two group boxes with two radio buttons each: a choice in one box leaves the other alone.
class RadioButtonTest : public ::testing::Test {
  protected:
    // box[6] is the digit after "Gruppo", so group 1 goes at left 10 and group 2 at left 200. Each
    // group box holds two radio buttons 30 apart, named like "Gruppo1Scelta0" and placed inside it
    // with In(box).
    void SetUp() override {
        window_ = MakeWindow([](TestWindow& w) {
            for (const char* box : {"Gruppo1", "Gruppo2"}) {
                const int left = box[6] == '1' ? 10 : 200;
                w.Add<platform::GroupBox>(box, At(left, 10, 180, 100));
                for (int i = 0; i < 2; ++i) {
                    w.Add<RadioButton>(std::string(box) + "Scelta" + std::to_string(i),
                                       At(left + 10, 40 + 30 * i, 120) + In(box));
                }
            }
        });
    }
    // Builds the name from the group and choice numbers: group 2 and choice 1 give
    // "Gruppo2Scelta1".
    RadioButton& Radio(int group, int choice) {
        return window_->Get<RadioButton>("Gruppo" + std::to_string(group) + "Scelta" +
                                         std::to_string(choice));
    }
    // Values come in a fixed order: group 1 choice 0, group 1 choice 1, group 2 choice 0, then
    // group 2 choice 1.
    std::vector<bool> Values() {
        return {Radio(1, 0).Value(), Radio(1, 1).Value(), Radio(2, 0).Value(), Radio(2, 1).Value()};
    }

    std::unique_ptr<TestWindow> window_;
};

TEST_F(RadioButtonTest, ChoiceByTheUserIsExclusiveWithinItsGroupBox) {
    EXPECT_EQ(Values(), (std::vector<bool>{false, false, false, false}));
    testsupport::Click(Radio(1, 0).Widget());
    testsupport::Click(Radio(2, 1).Widget());
    // Choosing in group 2 leaves group 1's choice in place, so each group box keeps its own single
    // choice.
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, false, true}));
    testsupport::Click(Radio(1, 1).Widget());
    EXPECT_EQ(Values(), (std::vector<bool>{false, true, false, true}));
}

// Setting Value true, through SetValue or SetProperty alike, clears only the other button of the
// same group; setting it false leaves the group with no choice at all.
TEST_F(RadioButtonTest, ChoiceByCodeIsExclusiveAndCanBeCleared) {
    Radio(1, 1).SetValue(true);
    Radio(1, 0).SetValue(true);
    Radio(2, 0).SetProperty("Value", true);
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, true, false}));
    Radio(1, 0).SetValue(false);
    EXPECT_EQ(Values(), (std::vector<bool>{false, false, true, false}));
    // The group still works after being cleared.
    testsupport::Click(Radio(1, 1).Widget());
    // After the user has chosen choice 1, code setting choice 0 moves the choice back and clears
    // choice 1.
    Radio(1, 0).SetValue(true);
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, true, false}));
}

// Each test gets a window with a field and two buttons; every Action appends the raising button's
// name to pressed_, in order.
class PushButtonTest : public ::testing::Test {
  protected:
    // The list goes only to "Esegui", so each test decides whether that button is the window's
    // default.
    void MakeButtons(const platform::PropertyList& default_list) {
        window_ = MakeWindow([&](TestWindow& w) {
            w.Add<FinishRecordingField>("Campo", At(10, 10));
            w.Add<PushButton>("Esegui", At(10, 40) + default_list);
            w.Add<PushButton>("Altro", At(100, 40));
        });
        for (const char* name : {"Esegui", "Altro"}) {
            window_->Get<PushButton>(name).InstallInstanceEventHandler(
                "Action", [this](Control& raised) { pressed_.push_back(raised.Name()); });
        }
    }
    PushButton& Button(const char* name) { return window_->Get<PushButton>(name); }
    FinishRecordingField& Field() { return window_->Get<FinishRecordingField>("Campo"); }
    QWidget* FieldWidget() { return Field().Widget(); }

    std::unique_ptr<TestWindow> window_;
    std::vector<std::string> pressed_;
};

using Names = std::vector<std::string>;

// Push raises Action before it returns, so pressed_ can be checked straight after the call, and a
// user click adds to the same record.
TEST_F(PushButtonTest, PushRaisesActionWithinTheCall) {
    MakeButtons({});
    Button("Esegui").Push();
    EXPECT_EQ(pressed_, Names{"Esegui"});
    testsupport::Click(Button("Altro").Widget());
    EXPECT_EQ(pressed_, (Names{"Esegui", "Altro"}));
}

TEST_F(PushButtonTest, ReturnPressesTheDefaultButton) {
    MakeButtons({{"Default", true}});
    EXPECT_TRUE(Button("Esegui").Default());
    EXPECT_EQ(window_->DefaultButton(), &Button("Esegui"));
    // Both Return and the keypad Enter, sent to the focused field, press the default button,
    // giving two entries.
    QTest::keyClick(FieldWidget(), Qt::Key_Return);
    QTest::keyClick(FieldWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed_, (Names{"Esegui", "Esegui"}));

    // A disabled default button is not pressed.
    Button("Esegui").SetEnabled(false);
    QTest::keyClick(FieldWidget(), Qt::Key_Return);
    // The count stays at 2 after Return, because a disabled default button is skipped.
    EXPECT_EQ(pressed_.size(), 2u);
}

// With Default false the window has no default button, so Return in the field presses nothing.
TEST_F(PushButtonTest, ReturnPressesNothingWithoutDefaultButton) {
    MakeButtons({{"Default", false}});
    QTest::keyClick(FieldWidget(), Qt::Key_Return);
    EXPECT_TRUE(pressed_.empty());
    EXPECT_EQ(window_->DefaultButton(), nullptr);
}

TEST_F(PushButtonTest, DefaultButtonGivenUpIsNoLongerPressed) {
    MakeButtons({{"Default", true}});
    // Clearing Default through SetProperty takes effect at once: the next Return presses nothing.
    Button("Esegui").SetProperty("Default", false);
    QTest::keyClick(FieldWidget(), Qt::Key_Return);
    EXPECT_TRUE(pressed_.empty());
}

// However the button is pressed, the field's edit has ended when Action runs, even when the
// field keeps the focus (Return, Enter, a press from code as a menu command makes).
TEST_F(PushButtonTest, APressEndsTheEditInProgressBeforeItsAction) {
    MakeButtons({{"Default", true}});
    std::vector<std::string> seen;
    Button("Esegui").InstallInstanceEventHandler("Action", [&](Control&) {
        seen.push_back(Field().EditInProgress() ? "in progress" : Field().Text());
    });
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"click", [&] { testsupport::Click(Button("Esegui").Widget()); }},
        {"Return", [&] { QTest::keyClick(FieldWidget(), Qt::Key_Return); }},
        {"Enter", [&] { QTest::keyClick(FieldWidget(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Push", [&] { Button("Esegui").Push(); }},
    };
    // Each way of pressing starts from an empty field and cleared records, types "45", then
    // presses. Exactly one finished "45" and one "45" seen by Action show that the edit ended once
    // and before Action ran.
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        Field().SetText("");
        Field().finished.clear();
        seen.clear();
        testsupport::TypeText(FieldWidget(), "45");
        press();
        EXPECT_EQ(Field().finished, Names{"45"});
        EXPECT_EQ(seen, Names{"45"});
    }
}

// A single ampersand in Caption reads back as given, while the widget shows it doubled, because Qt
// treats a lone '&' as a shortcut marker; a caption set with "&&" also reads back unchanged.
TEST(ButtonCaption, AmpersandShowsAsTypedAndReadsBack) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<PushButton>(
            "Tasto", At(10, 10, 120) + platform::PropertyList{{"Caption", "Calcolo & stampa"}});
    });
    PushButton& button = window->Get<PushButton>("Tasto");
    EXPECT_EQ(button.Caption(), "Calcolo & stampa");
    EXPECT_EQ(static_cast<QAbstractButton*>(button.Widget())->text(), "Calcolo && stampa");
    button.SetCaption("A && B");
    EXPECT_EQ(button.Caption(), "A && B");
}

}  // namespace
}  // namespace platformtest
