// Controls are placed in window coordinates, whatever container holds them: on the window,
// in a group box, on a tab page, or in a group box on a tab page.
#include <gtest/gtest.h>

#include <string>

#include <QPoint>
#include <QWidget>

#include "platform/edit_field.h"
#include "platform/static_controls.h"
#include "platform/tab_panel.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::EditField;
using platform::PropertyList;
using platform::RectControl;

// A window laid out like the program's: a tab panel with two pages, a group box on each page,
// and fields on the window, on the pages and in the group boxes.
std::unique_ptr<TestWindow> MakeLayout() {
    return MakeWindow(
        [](TestWindow& w) {
            w.Add<EditField>("SulFinestra", At(12, 8, 100));
            w.Add<platform::TabPanel>(
                "Schede", At(5, 40, 590, 350) + PropertyList{{"TabDefinition", "Uno\rDue"}});
            w.Add<EditField>("Pagina1", At(30, 90, 100) + In("Schede", 1));
            w.Add<platform::GroupBox>("Gruppo1", At(20, 130, 300, 200) + In("Schede", 1));
            w.Add<EditField>("InGruppo1", At(40, 170, 100) + In("Gruppo1", 1));
            w.Add<EditField>("Pagina2", At(350, 95, 100) + In("Schede", 2));
            w.Add<platform::GroupBox>("Gruppo2", At(300, 140, 250, 180) + In("Schede", 2));
            w.Add<EditField>("InGruppo2", At(320, 200, 100) + In("Gruppo2", 2));
            w.Add<platform::GroupBox>("Esterno", At(12, 400, 300, 80));
            w.Add<EditField>("InEsterno", At(30, 430, 100) + In("Esterno"));
        },
        {{"Width", 600}, {"Height", 500}});
}

QPoint WindowPosition(const TestWindow& window, const RectControl& control) {
    return control.Widget()->mapTo(window.ContentArea(), QPoint(0, 0));
}

TEST(Placement, ControlsSitAtTheirWindowCoordinatesOnEveryPage) {
    auto window = MakeLayout();
    auto& panel = window->Get<platform::TabPanel>("Schede");
    for (int page : {0, 1, 0}) {
        panel.SetValue(page);
        testsupport::Settle();
        for (platform::Control* control : window->Controls()) {
            auto& rect = static_cast<RectControl&>(*control);
            if (rect.TabPanelIndex() != 0 && rect.TabPanelIndex() != page + 1) {
                continue;  // on a page not shown
            }
            EXPECT_EQ(WindowPosition(*window, rect), QPoint(rect.Left(), rect.Top()))
                << rect.Name() << " with page " << page << " shown";
            EXPECT_EQ(rect.Widget()->size(), QSize(rect.Width(), rect.Height())) << rect.Name();
            EXPECT_TRUE(rect.Widget()->isVisible()) << rect.Name();
        }
    }
}

TEST(Placement, ContainersHoldTheirControls) {
    auto window = MakeLayout();
    auto widget_of = [&](const char* name) {
        return static_cast<RectControl*>(window->ControlByName(name))->Widget();
    };
    auto& panel = window->Get<platform::TabPanel>("Schede");
    EXPECT_EQ(widget_of("InGruppo1")->parentWidget(), widget_of("Gruppo1"));
    EXPECT_EQ(widget_of("InEsterno")->parentWidget(), widget_of("Esterno"));
    EXPECT_EQ(widget_of("Pagina1")->parentWidget(), panel.ChildArea(1));
    EXPECT_EQ(widget_of("Gruppo2")->parentWidget(), panel.ChildArea(2));
    EXPECT_EQ(widget_of("SulFinestra")->parentWidget(), window->ContentArea());
    EXPECT_EQ(panel.PageCount(), 2);
    EXPECT_EQ(panel.PageCaption(1), "Due");
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_FALSE(widget_of("Pagina2")->isVisible());
}

TEST(Placement, MovingAControlKeepsWindowCoordinates) {
    auto window = MakeLayout();
    auto& field = window->Get<EditField>("InGruppo1");
    platform::SetProperties(field, {{"Left", 60}, {"Top", 180}});
    testsupport::Settle();
    EXPECT_EQ(WindowPosition(*window, field), QPoint(60, 180));
}

}  // namespace
}  // namespace platformtest
