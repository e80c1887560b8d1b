// Every label, group box, check box, radio button and push button of the main window and of
// the About window shows its whole text in its box, at the font the windows use.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "about_window_fixture.h"
#include "platform/application.h"
#include "platform/static_controls.h"
#include "support/text_fit.h"

namespace {

using TextFitTest = AboutWindowFixture;

TEST_F(TextFitTest, EveryTextOfTheMainWindowFitsItsBox) {
    // The check is only as good as the font it measures with.
    auto& label = Main().Get<platform::StaticText>("StaticText28");
    ASSERT_EQ(QFontInfo(label.Widget()->font()).family(), "DejaVu Sans");
    EXPECT_EQ(testsupport::TextOverflows(Main()), "");
}

TEST_F(TextFitTest, EveryTextOfTheAboutWindowFitsItsBox) {
    // A version as long as a release's: major, minor and patch of two digits each.
    platform::SetApplicationIdentity("Tributino", "10.12.14");
    Info& about = OpenAboutWindow();
    EXPECT_EQ(about.Get<platform::StaticText>("StaticText1").Text(), "Versione 10.12.14");
    EXPECT_EQ(testsupport::TextOverflows(about), "");
}

}  // namespace
