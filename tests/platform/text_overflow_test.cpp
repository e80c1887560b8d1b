// The check that a control shows its whole text in its box, on controls made to fit or not.
// The system font, DejaVu Sans of 12 pixels, has an ascent of 11 and a descent of 3 pixels:
// a line takes 14 pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/buttons.h"
#include "platform/static_controls.h"
#include "support/text_fit.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::PropertyList;

// The add function builds the control named "Control" into a new window, and fits is the result
// TextOverflow is expected to give for it.
struct Case {
    const char* what;
    std::function<void(TestWindow&)> add;  // adds the control "Control"
    bool fits;
};

// The lambda runs later, inside MakeWindow, so width, height and values are captured by copy. The
// control is always placed at (10, 10).
template <class Kind>
std::function<void(TestWindow&)> Make(int width, int height, PropertyList values) {
    return [=](TestWindow& w) { w.Add<Kind>("Control", At(10, 10, width, height) + values); };
}

// The extra properties in more come after Text and Multiline, for example TextAlign or TextSize.
auto Label(int width, int height, const char* text, bool multiline = false,
           PropertyList more = {}) {
    return Make<platform::StaticText>(
        width, height, PropertyList{{"Text", text}, {"Multiline", multiline}} + more);
}

template <class Kind>
auto Captioned(int width, int height, const char* caption) {
    return Make<Kind>(width, height, {{"Caption", caption}});
}

// The heights follow from the 14-pixel line: three lines need 3 × 14 = 42 pixels, so a box of 42
// fits and one of 41 does not. "Premio\r" fits in 14 pixels because its trailing break adds no
// line to read.
const Case kCases[] = {
    {"one short line", Label(100, 20, "Num."), true},
    {"one line wider than its box", Label(60, 20, "Collaboratori familiari"), false},
    {"one line that may not wrap", Label(111, 100, "Anno Prima Immatricolazione"), false},
    {"the same line wrapped", Label(111, 100, "Anno Prima Immatricolazione", true), true},
    {"three lines in 42 pixels", Label(54, 42, "%\rsost.\rspese", true), true},
    {"three lines in 41 pixels", Label(54, 41, "%\rsost.\rspese", true), false},
    {"a line break at the end adds nothing to read", Label(100, 14, "Premio\r"), true},
    {"a word wider than a wrapping box", Label(50, 100, "Immatricolazione", true), false},
    {"centred and wrapped", Label(64, 36, "Utilizzo\rin mesi", true, {{"TextAlign", 1}}), true},
    {"a line of 24 pixels in a box of 20", Label(25, 20, "HP", false, {{"TextSize", 24}}), false},
    {"a line of 9 pixels in a box of 12", Label(40, 12, "HP", false, {{"TextSize", 9}}), true},
    {"group box title", Captioned<platform::GroupBox>(200, 100, "Aeromobili"), true},
    {"group box title wider than the box", Captioned<platform::GroupBox>(30, 100, "Aeromobili"),
     false},
    {"radio button", Captioned<platform::RadioButton>(75, 20, "1/5"), true},
    {"radio button too narrow for its caption", Captioned<platform::RadioButton>(20, 20, "1/5"),
     false},
    {"check box without caption", Captioned<platform::CheckBox>(27, 20, ""), true},
    {"check box smaller than its indicator", Captioned<platform::CheckBox>(6, 6, ""), false},
    {"check box with a caption that fits", Captioned<platform::CheckBox>(150, 20, "Aeroclub"),
     true},
    {"push button", Captioned<platform::PushButton>(80, 22, "OK"), true},
    {"push button narrower than its caption",
     Captioned<platform::PushButton>(40, 22, "Esegui il calcolo"), false},
    {"push button lower than its caption", Captioned<platform::PushButton>(80, 12, "OK"), false},
};

TEST(TextOverflow, FindsTheTextsThatDoNotFitTheirBoxes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case gets a window of its own, so one control never shares a window with another
        // case.
        auto window = MakeWindow(c.add);
        const std::string overflow =
            testsupport::TextOverflow(window->Get<platform::RectControl>("Control"));
        // An empty report means the text fits. When the result is unexpected, the report is
        // printed to show what the control needs.
        EXPECT_EQ(overflow.empty(), c.fits) << overflow;
    }
}

TEST(TextOverflow, ListsEveryControlThatOverflowsByName) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<platform::StaticText>("Fits", At(10, 10, 100, 20) + PropertyList{{"Text", "Num."}});
        // The trailing 1 registers "Wide" as element 1, which the report names as "Wide(1)".
        w.Add<platform::StaticText>("Wide", At(10, 40, 20, 20) + PropertyList{{"Text", "Premio"}},
                                    1);
        w.Add<platform::PushButton>("Low", At(10, 70, 80, 8) + PropertyList{{"Caption", "OK"}});
    });
    const std::string report = testsupport::TextOverflows(*window);
    EXPECT_EQ(report.find("Fits"), std::string::npos) << report;
    // rfind from position 0 returns 0 only if the report begins with "Wide(1): needs ". Together
    // with the next check, it shows that the overflows are listed in registration order, one per
    // line, and "Fits" does not appear.
    EXPECT_EQ(report.rfind("Wide(1): needs ", 0), 0u) << report;
    EXPECT_NE(report.find("\nLow: needs "), std::string::npos) << report;
}

}  // namespace
}  // namespace platformtest
