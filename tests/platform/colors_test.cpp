// Text and background colours of labels and edit fields: set for the active and inactive
// states, while a disabled control keeps the style's dimmed colours; from a list or from code.
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "platform/edit_field.h"
#include "platform/static_controls.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::Color;
using platform::PropertyList;

constexpr QRgb kRed = 0xc00000;
constexpr QRgb kYellow = 0xffffc0;

struct ColorCase {
    const char* what;
    PropertyList keys;
    QPalette::ColorRole role;
    QRgb expected;
};

// Both keys of a field in one list, the last of a key winning, and a label's text colour.
const ColorCase kCases[] = {
    {"field text",
     {{"TextColor", Color{kRed}}, {"BackColor", Color{kYellow}}},
     QPalette::Text,
     kRed},
    {"field background",
     {{"TextColor", Color{kRed}}, {"BackColor", Color{kYellow}}},
     QPalette::Base,
     kYellow},
    {"field text set twice",
     {{"TextColor", Color{kYellow}}, {"TextColor", Color{kRed}}},
     QPalette::Text,
     kRed},
    {"label text", {{"TextColor", Color{kRed}}}, QPalette::WindowText, kRed},
};

QWidget* MadeWith(const ColorCase& c, std::unique_ptr<TestWindow>& window) {
    const bool label = c.role == QPalette::WindowText;
    window = MakeWindow([&](TestWindow& w) {
        if (label) {
            w.Add<platform::StaticText>("Control", At(10, 10, 150, 22) + c.keys);
        } else {
            w.Add<platform::EditField>("Control", At(10, 10, 150, 22) + c.keys);
        }
    });
    return window->Get<platform::RectControl>("Control").Widget();
}

TEST(Colors, ListColoursTheActiveAndInactiveStatesOnly) {
    for (const ColorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TestWindow> window;
        const QPalette palette = MadeWith(c, window)->palette();
        EXPECT_EQ(palette.color(QPalette::Active, c.role).rgb() & 0xffffff, c.expected);
        EXPECT_EQ(palette.color(QPalette::Inactive, c.role).rgb() & 0xffffff, c.expected);
        EXPECT_NE(palette.color(QPalette::Disabled, c.role).rgb() & 0xffffff, c.expected);
    }
}

TEST(Colors, ColourFromCodeTakesEffectAtOnce) {
    auto window = MakeWindow(
        [](TestWindow& w) { w.Add<platform::EditField>("Control", At(10, 10, 150, 22)); });
    auto& field = window->Get<platform::EditField>("Control");
    field.SetProperty("BackColor", Color{kYellow});
    EXPECT_EQ(field.Widget()->palette().color(QPalette::Base).rgb() & 0xffffff, kYellow);
    field.SetProperty("TextColor", Color{kRed});
    EXPECT_EQ(field.Widget()->palette().color(QPalette::Text).rgb() & 0xffffff, kRed);
    EXPECT_EQ(field.Widget()->palette().color(QPalette::Base).rgb() & 0xffffff, kYellow);
}

// A field made multi-line after its colours shows them in its new widget.
TEST(Colors, MultilineFieldKeepsTheColoursOfItsList) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<platform::EditField>(
            "Control",
            At(10, 10, 150, 60) + PropertyList{{"BackColor", Color{kYellow}}, {"Multiline", true}});
    });
    auto& field = window->Get<platform::EditField>("Control");
    ASSERT_TRUE(field.Multiline());
    EXPECT_EQ(field.Widget()->palette().color(QPalette::Base).rgb() & 0xffffff, kYellow);
}

}  // namespace
}  // namespace platformtest
