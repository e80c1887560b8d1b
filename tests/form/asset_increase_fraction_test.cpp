#include <string>
#include <vector>

#include "support/main_window_fixture.h"

// "1/5" and "1/6" choose which fraction of the asset increases counts; exactly one of them is
// selected at any time, "1/5" from the start.
namespace {

using AssetIncreaseFractionTest = MainWindowTest;

TEST_F(AssetIncreaseFractionTest, TheTwoButtonsExcludeEachOther) {
    ShowPage(2);
    auto& fifth = Main().Get<platform::RadioButton>("UnQuinto");
    auto& sixth = Main().Get<platform::RadioButton>("UnSesto");
    EXPECT_TRUE(fifth.Value());
    EXPECT_FALSE(sixth.Value());

    struct ClickCase {
        platform::RadioButton* clicked;
        bool fifth_selected;
    };
    // Clicking the button already selected changes nothing.
    const std::vector<ClickCase> clicks = {
        {&fifth, true}, {&sixth, false}, {&sixth, false}, {&fifth, true}, {&sixth, false}};
    for (size_t step = 0; step < clicks.size(); ++step) {
        Click(*clicks[step].clicked);
        EXPECT_EQ(fifth.Value(), clicks[step].fifth_selected) << "after click " << step;
        EXPECT_EQ(sixth.Value(), !clicks[step].fifth_selected) << "after click " << step;
    }
}

}  // namespace
