// Controls are found by name, and array elements by name and index, for the life of the
// window; handlers attached to one event of one control run with the control that raised it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/exceptions.h"
#include "platform/popup_menu.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::CheckBox;
using platform::Control;
using platform::EditField;
using platform::PopupMenu;

// Every test gets a fresh window from SetUp. It holds the single field "Total", a three-element
// popup array "Tipo" with indices 0 to 2 placed 30 pixels apart, and a check box "Nuda" registered
// as element 0 of an array of its own.
class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = MakeWindow([](TestWindow& w) {
            w.Add<EditField>("Total", At(10, 10));
            for (int32_t i = 0; i < 3; ++i) {
                w.Add<PopupMenu>("Tipo", At(10, 40 + 30 * i), i);
            }
            w.Add<CheckBox>("Nuda", At(200, 40), 0);
        });
    }

    std::unique_ptr<TestWindow> window_;
};

TEST_F(RegistryTest, SingleControlHasTheLowestInt32AsIndex) {
    // The lowest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int, so negating it would not stay an int.
    EXPECT_EQ(Control::kNoIndex, -2147483647 - 1);
    const Control* total = window_->ControlByName("Total");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->Index(), -2147483647 - 1);
    EXPECT_FALSE(total->IsElement());
    EXPECT_EQ(total->Name(), "Total");
}

TEST_F(RegistryTest, ElementsAreFoundByNameAndIndex) {
    for (int32_t i = 0; i < 3; ++i) {
        Control* element = window_->ControlByNameIndex("Tipo", i);
        ASSERT_NE(element, nullptr) << i;
        EXPECT_EQ(element->Name(), "Tipo");
        EXPECT_EQ(element->Index(), i);
        // Get with an index must hand back the very object that ControlByNameIndex finds, not a
        // copy.
        EXPECT_EQ(&window_->Get<PopupMenu>("Tipo", i), element);
    }
    EXPECT_NE(window_->ControlByNameIndex("Tipo", 0), window_->ControlByNameIndex("Tipo", 1));
}

TEST_F(RegistryTest, LookupOfWhatIsNotThereGivesNull) {
    struct Case {
        const char* what;
        std::string name;
        int32_t index;
    };
    // A name alone finds only a single control, and a name with an index finds only an element, so
    // "Tipo" without an index and "Total" with index 0 both give null. Lookup is case-sensitive,
    // and the valid indices of "Tipo" are 0 to 2.
    const Case cases[] = {
        {"unknown name", "Nessuno", Control::kNoIndex},
        {"unknown array", "Nessuno", 0},
        {"array by name alone", "Tipo", Control::kNoIndex},
        {"index past the last element", "Tipo", 3},
        {"negative index", "Tipo", -1},
        {"single control with an index", "Total", 0},
        {"name differs in case", "total", Control::kNoIndex},
        {"empty name", "", Control::kNoIndex},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window_->ControlByNameIndex(c.name, c.index), nullptr) << c.what;
    }
    // An array's elements are registered under name and index, so asking by the bare name finds
    // nothing.
    EXPECT_EQ(window_->ControlByName("Tipo"), nullptr);
    EXPECT_EQ(window_->ControlByName("Nessuno"), nullptr);
}

TEST_F(RegistryTest, GetThrowsNilObjectWhenAbsentAndIllegalCastForAnotherKind) {
    EXPECT_THROW(window_->Get<EditField>("Nessuno"), platform::NilObjectException);
    EXPECT_THROW(window_->Get<PopupMenu>("Tipo", 7), platform::NilObjectException);
    // A control that exists but is of another kind throws IllegalCastException, which is a
    // different exception from the NilObjectException thrown when nothing is found.
    EXPECT_THROW(window_->Get<PopupMenu>("Total"), platform::IllegalCastException);
    EXPECT_THROW(window_->Get<EditField>("Nuda", 0), platform::IllegalCastException);
    // A check box is a button control too: a cast to its base kind succeeds.
    EXPECT_NO_THROW(window_->Get<platform::ButtonControl>("Nuda", 0));
}

TEST_F(RegistryTest, ControlsAreListedInRegistrationOrder) {
    std::vector<std::string> listed;
    for (const Control* control : window_->Controls()) {
        // Elements get their index appended, so "Nuda0" shows that a check box added with index 0
        // counts as an element.
        listed.push_back(control->Name() +
                         (control->IsElement() ? std::to_string(control->Index()) : ""));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Total", "Tipo0", "Tipo1", "Tipo2", "Nuda0"}));
}

TEST_F(RegistryTest, ControlsBelongToTheirWindow) {
    for (const Control* control : window_->Controls()) {
        EXPECT_EQ(control->GetWindow(), window_.get()) << control->Name();
    }
}

TEST_F(RegistryTest, HandlerRunsWithTheRaisingElementForEveryOccurrence) {
    std::vector<const Control*> raised_by;
    auto record = [&](Control& raised) { raised_by.push_back(&raised); };
    PopupMenu& first = window_->Get<PopupMenu>("Tipo", 0);
    PopupMenu& third = window_->Get<PopupMenu>("Tipo", 2);
    first.InstallInstanceEventHandler("Change", record);
    third.InstallInstanceEventHandler("Change", record);
    for (PopupMenu* popup : {&first, &third}) {
        popup->AddRow("a");
        popup->AddRow("b");
    }

    // The expected order third, first, third follows these three calls. It holds only if the
    // earlier AddRow calls record nothing, and element 1 adds nothing because no handler is
    // attached to it.
    third.SetListIndex(1);
    first.SetListIndex(0);
    third.SetListIndex(0);
    window_->Get<PopupMenu>("Tipo", 1).AddRow("c");
    window_->Get<PopupMenu>("Tipo", 1).SetListIndex(0);  // no handler attached

    EXPECT_EQ(raised_by, (std::vector<const Control*>{&third, &first, &third}));
}

TEST_F(RegistryTest, HandlerIsBoundToItsEventOnly) {
    EditField& total = window_->Get<EditField>("Total");
    int text_changes = 0;
    total.InstallInstanceEventHandler("TextChange", [&](Control&) { ++text_changes; });
    EXPECT_TRUE(total.HasInstanceEventHandler("TextChange"));
    EXPECT_FALSE(total.HasInstanceEventHandler("Change"));

    int actions = 0;
    CheckBox& box = window_->Get<CheckBox>("Nuda", 0);
    box.InstallInstanceEventHandler("Change", [&](Control&) { ++actions; });
    // The handler waits on "Change", so raising Action must leave its count at 0.
    box.Event_Action();  // an event with no handler attached raises nothing
    EXPECT_EQ(actions, 0);

    total.SetText("1");
    EXPECT_EQ(text_changes, 1);
}

TEST_F(RegistryTest, HandlerAttachedAgainReplacesTheFirst) {
    EditField& total = window_->Get<EditField>("Total");
    std::vector<int> calls;
    total.InstallInstanceEventHandler("TextChange", [&](Control&) { calls.push_back(1); });
    total.InstallInstanceEventHandler("TextChange", [&](Control&) { calls.push_back(2); });
    // Only the second handler runs: attaching again to the same event replaces the first handler
    // rather than adding another.
    total.SetText("x");
    EXPECT_EQ(calls, std::vector<int>{2});
}

}  // namespace
}  // namespace platformtest
