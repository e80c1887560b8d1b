// The font of the controls: the system font named and sized in pixels whatever the desktop's
// font is, TextSize in pixels as the geometry is, TextFont by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/static_controls.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::PropertyList;

struct KindCase {
    const char* kind;
    std::function<void(TestWindow&, const PropertyList&)> add;  // adds "Control"
};

template <class Kind>
KindCase Of(const char* kind, const PropertyList& after = {}) {
    return {kind, [after](TestWindow& w, const PropertyList& list) {
                w.Add<Kind>("Control", list + after);
            }};
}

const KindCase kKinds[] = {
    Of<platform::StaticText>("label"),
    Of<platform::GroupBox>("group box"),
    Of<platform::CheckBox>("check box"),
    Of<platform::RadioButton>("radio button"),
    Of<platform::PushButton>("push button"),
    Of<platform::PopupMenu>("pop-up menu"),
    Of<platform::EditField>("edit field"),
    // The field changes its widget and the new one keeps the font.
    Of<platform::EditField>("edit field made multi-line after its font", {{"Multiline", true}}),
};

// The font a control of the kind shows with the given font keys, in a group box as the form's
// controls mostly are.
QFont ShownFont(const KindCase& kind, const PropertyList& font_keys) {
    auto window = MakeWindow([&](TestWindow& w) {
        w.Add<platform::GroupBox>("Group", At(0, 0, 300, 200));
        kind.add(w, At(10, 30, 150, 40) + In("Group") + font_keys);
    });
    return window->Get<platform::RectControl>("Control").Widget()->font();
}

// The desktop's font, set as the application's, changes nothing in a window.
class ApplicationFontOf15Points : public ::testing::Test {
  protected:
    void SetUp() override {
        QFont desktop = standard_;
        desktop.setFamily("DejaVu Serif");
        desktop.setPointSize(15);
        QApplication::setFont(desktop);
    }
    void TearDown() override { QApplication::setFont(standard_); }

  private:
    const QFont standard_ = QApplication::font();
};

TEST_F(ApplicationFontOf15Points, EveryKindShowsDejaVuSansOf12PixelsByDefault) {
    for (const KindCase& kind : kKinds) {
        for (const PropertyList& keys :
             {PropertyList{}, PropertyList{{"TextFont", "System"}, {"TextSize", 0}}}) {
            SCOPED_TRACE(std::string(kind.kind) + (keys.empty() ? "" : ", System at 0"));
            const QFont font = ShownFont(kind, keys);
            EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
            EXPECT_EQ(font.pixelSize(), 12);
            EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
        }
    }
}

TEST_F(ApplicationFontOf15Points, TextSizeIsInPixels) {
    // In points at the usual 96 dots per inch, 9 and 12 would show as 12 and 16 pixels.
    const int sizes[] = {9, 12, 20};
    for (const KindCase& kind : kKinds) {
        for (int size : sizes) {
            SCOPED_TRACE(std::string(kind.kind) + " at " + std::to_string(size));
            const QFont font = ShownFont(kind, {{"TextFont", "System"}, {"TextSize", size}});
            EXPECT_EQ(font.pixelSize(), size);
            EXPECT_EQ(QFontInfo(font).pixelSize(), size);
            EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
        }
    }
}

TEST_F(ApplicationFontOf15Points, TextFontNamesTheFamilyAndSystemAndZeroGoBackToTheSystemFont) {
    struct Case {
        const char* what;
        PropertyList keys;
        const char* family;
        int pixels;
    };
    const Case cases[] = {
        {"a named family at the system size",
         {{"TextFont", "DejaVu Serif"}, {"TextSize", 0}},
         "DejaVu Serif",
         12},
        {"a named family at 9", {{"TextFont", "DejaVu Serif"}, {"TextSize", 9}}, "DejaVu Serif", 9},
        {"System keeps the size", {{"TextSize", 9}, {"TextFont", "System"}}, "DejaVu Sans", 9},
        {"System after a named family",
         {{"TextFont", "DejaVu Serif"}, {"TextFont", "System"}},
         "DejaVu Sans",
         12},
        {"0 after 9", {{"TextSize", 9}, {"TextSize", 0}}, "DejaVu Sans", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = ShownFont(kKinds[0], c.keys);
        EXPECT_EQ(QFontInfo(font).family(), c.family);
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels);
    }
}

// Style keys a control names hold against its container's; the others follow it.
TEST(ControlFont, NamedStyleKeysHoldAgainstTheContainer) {
    struct Case {
        const char* what;
        PropertyList keys;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"nothing named", {}, true, true},
        {"not bold", {{"Bold", false}}, false, true},
        {"not bold, not italic, not underlined",
         {{"Bold", false}, {"Italic", false}, {"Underline", false}},
         false,
         false},
        {"bold, then not bold", {{"Bold", true}, {"Bold", false}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = MakeWindow([&](TestWindow& w) {
            w.Add<platform::GroupBox>(
                "Group", At(0, 0, 300, 200) + PropertyList{{"Bold", true}, {"Italic", true}});
            w.Add<platform::StaticText>("Control", At(10, 30, 150, 40) + In("Group") + c.keys);
        });
        const QFont font = window->Get<platform::RectControl>("Control").Widget()->font();
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
    }
}

// A list passes its font on once, at its end; a key set from code takes effect at once.
TEST(ControlFont, KeysFromCodeTakeEffectAtOnce) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<platform::EditField>("Control", At(10, 10, 150, 22) + PropertyList{{"Bold", false}});
    });
    auto& field = window->Get<platform::EditField>("Control");
    field.SetProperty("TextSize", 9);
    EXPECT_EQ(field.Widget()->font().pixelSize(), 9);
    field.SetProperty("Bold", true);
    EXPECT_TRUE(field.Widget()->font().bold());
    field.SetProperty("TextSize", 0);
    EXPECT_EQ(field.Widget()->font().pixelSize(), 12);
    EXPECT_TRUE(field.Widget()->font().bold());
}

}  // namespace
}  // namespace platformtest
