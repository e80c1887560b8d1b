// Building the main window's form: the five creation batches, the state the controls are in
// before the window opens (no handler has run), the handlers attached, and what opening adds.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form/expected_form.h"
#include "form/window1.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/tab_panel.h"
#include "support/main_window_fixture.h"

namespace {

using expected::Kind;

// A main window that is laid out but never opened; each test calls the creation steps itself.
struct BareWindow {
    Window1 window;
    BareWindow() { window.Layout(); }
};

// The batches must bring the registered count to 50, 100, 150, 200 and 204 in turn, and each
// batch's new slice must match expected::Form position by position, by name and index.
TEST(FormConstructionTest, EachBatchCreatesItsPositionsInCreationOrder) {
    BareWindow bare;
    const std::vector<std::pair<void (Window1::*)(), size_t>> batches = {
        {&Window1::CreateControls0, 50},  {&Window1::CreateControls1, 100},
        {&Window1::CreateControls2, 150}, {&Window1::CreateControls3, 200},
        {&Window1::CreateControls4, 204},
    };
    // first carries the previous batch's total, so each pass checks only the controls that the
    // batch added; the ASSERT_EQ stops before the indexing could run past the registered list.
    size_t first = 0;
    for (const auto& [batch, last] : batches) {
        (bare.window.*batch)();
        const auto& registered = bare.window.Controls();
        ASSERT_EQ(registered.size(), last);
        for (size_t i = first; i < last; ++i) {
            const expected::Control& want = expected::Form()[i];
            EXPECT_EQ(registered[i]->Name(), want.name) << "position " << want.position;
            EXPECT_EQ(registered[i]->Index(), want.index) << "position " << want.position;
        }
        first = last;
    }
}

// The total of 204 and a last control of MesiRS(3) match the end of the fifth batch as checked
// above.
TEST(FormConstructionTest, CreateControlsRunsTheFiveBatches) {
    BareWindow bare;
    bare.window.CreateControls();
    const auto& registered = bare.window.Controls();
    ASSERT_EQ(registered.size(), 204u);
    EXPECT_EQ(registered.back()->Name(), "MesiRS");
    EXPECT_EQ(registered.back()->Index(), 3);
}

// A pop-up's handler would clear fields that do not exist yet when its list selects its first
// row (TipoNI(0) comes before LunghNI(0)), so building the form at all shows that no handler
// ran; the state below shows that no handler changed anything either.
TEST(FormConstructionTest, BuiltFormIsInItsInitialStateBeforeOpening) {
    BareWindow bare;
    bare.window.CreateControls();
    Window1& window = bare.window;

    // The form starts on tab 0, with no tax years yet (opening fills them, as the last test
    // checks) and 1/5 selected.
    EXPECT_EQ(window.Get<platform::TabPanel>("TabPanel1").Value(), 0);
    EXPECT_EQ(window.Get<platform::PopupMenu>("AnnoImp").ListCount(), 0);
    EXPECT_TRUE(window.Get<platform::RadioButton>("UnQuinto").Value());
    EXPECT_FALSE(window.Get<platform::RadioButton>("UnSesto").Value());
    for (const expected::Control& want : expected::Form()) {
        SCOPED_TRACE(want.Label());
        const std::string name = want.name;
        switch (want.kind) {
            case Kind::EditField:
            case Kind::Perc:
            case Kind::Mesi: {
                // Share and months fields get their mask, text and help tag only on opening.
                auto& field = window.Get<platform::EditField>(want.name, want.index);
                EXPECT_EQ(field.Text(), "");
                // Only the Perc and Mesi kinds are checked for an empty mask and help tag; plain
                // fields are checked for text and enabling only.
                if (want.kind != Kind::EditField) {
                    EXPECT_EQ(field.Mask(), "");
                    EXPECT_EQ(field.HelpTag(), "");
                }
                EXPECT_TRUE(field.Enabled());
                break;
            }
            case Kind::PopupMenu: {
                auto& popup = window.Get<platform::PopupMenu>(want.name, want.index);
                // PotenzaAM and AnnoImp start with empty lists, and every other pop-up starts on
                // its first row, Nessuno.
                if (name == "PotenzaAM" || name == "AnnoImp") {
                    EXPECT_EQ(popup.ListCount(), 0);
                } else {
                    EXPECT_EQ(popup.ListIndex(), 0);
                    EXPECT_EQ(popup.Text(), "Nessuno");
                }
                break;
            }
            case Kind::CheckBox: {
                auto& box = window.Get<platform::CheckBox>(want.name, want.index);
                EXPECT_FALSE(box.Value());
                // Every box starts unticked, and AeroclubAM is the only one that starts disabled.
                EXPECT_EQ(box.Enabled(), name != "AeroclubAM");
                break;
            }
            default:
                break;
        }
    }
}

TEST(FormConstructionTest, EighteenControlsGetTheirHandlerAndNoOtherDoes) {
    BareWindow bare;
    bare.window.CreateControls();
    struct Handled {
        const char* name;
        const char* event;
        std::vector<int32_t> indices;
    };
    constexpr int32_t kSingle = expected::kSingle;
    // kSingle stands for the index of controls that are not array elements. The count is 2 + 4 + 2
    // + 4 + 1 + 1 + 1 + 3 = 18.
    const std::vector<Handled> attached = {
        {"TipoNI", "Change", {0, 1}},         {"TipoAV", "Change", {0, 1, 2, 3}},
        {"UbicRP", "Change", {0, 1}},         {"UbicRS", "Change", {0, 1, 2, 3}},
        {"PushButton1", "Action", {kSingle}}, {"AnnoImp", "Open", {kSingle}},
        {"PushButton2", "Action", {kSingle}}, {"TipoAM", "Change", {0, 1, 2}},
    };
    // A duplicate pair would collapse in the set, so the size check at 18 also shows that the list
    // names each control once.
    std::set<std::pair<std::string, int32_t>> handled;
    for (const Handled& entry : attached) {
        for (int32_t index : entry.indices) {
            auto& control = bare.window.Get<platform::Control>(entry.name, index);
            EXPECT_TRUE(control.HasInstanceEventHandler(entry.event))
                << entry.name << " " << index << " " << entry.event;
            handled.insert({entry.name, index});
        }
    }
    EXPECT_EQ(handled.size(), 18u);

    // Every control outside that list must carry none of the four events.
    for (const platform::Control* control : bare.window.Controls()) {
        if (handled.count({control->Name(), control->Index()})) {
            continue;
        }
        for (const char* event : {"Change", "Action", "Open", "TextChange"}) {
            EXPECT_FALSE(control->HasInstanceEventHandler(event))
                << control->Name() << " " << control->Index() << " " << event;
        }
    }
}

using OpenedFormTest = MainWindowTest;

// Opening lists the eight years 2002 to 2009 and selects the last one; the tab stays at 0.
TEST_F(OpenedFormTest, OpeningFillsTheTaxYearsAndLeavesTheRowsAtNessuno) {
    auto& years = Popup("AnnoImp");
    ASSERT_EQ(years.ListCount(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(years.List(row), std::to_string(2002 + row));
    }
    EXPECT_EQ(years.Text(), "2009");
    EXPECT_EQ(Main().Get<platform::TabPanel>("TabPanel1").Value(), 0);
    for (const expected::Control& want : expected::Form()) {
        // Only array elements are checked, so the single AnnoImp, which now shows 2009, is
        // skipped; PotenzaAM still has an empty list after opening.
        if (want.kind == Kind::PopupMenu && want.IsElement()) {
            SCOPED_TRACE(want.Label());
            auto& popup = Popup(want.name, want.index);
            if (std::string(want.name) == "PotenzaAM") {
                EXPECT_EQ(popup.ListCount(), 0);
            } else {
                EXPECT_EQ(popup.Text(), "Nessuno");
            }
        }
    }
}

}  // namespace
