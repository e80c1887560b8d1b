// Every label, group box, check box, radio button and push button of the main window and of
// the About window shows its whole text in its box, at the font the windows use.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "platform/application.h"
#include "platform/static_controls.h"
#include "shell/info.h"
#include "support/main_window_fixture.h"
#include "support/text_fit.h"
#include "support/ui_helpers.h"

namespace {

using TextFitTest = MainWindowTest;

TEST_F(TextFitTest, EveryTextOfTheMainWindowFitsItsBox) {
    // The check is only as good as the font it measures with.
    auto& label = Main().Get<platform::StaticText>("StaticText28");
    ASSERT_EQ(QFontInfo(label.Widget()->font()).family(), "DejaVu Sans");
    EXPECT_EQ(testsupport::TextOverflows(Main()), "");
}

TEST_F(TextFitTest, EveryTextOfTheAboutWindowFitsItsBox) {
    // A version as long as a release's: major, minor and patch of two digits each.
    platform::SetApplicationIdentity("Tributino", "10.12.14");
    platform::DispatchMenuCommand("ArchivioInfosu");
    testsupport::Settle();
    Info& about = platform::Deref(platform::GetImplicitWindow<Info>());
    EXPECT_EQ(about.Get<platform::StaticText>("StaticText1").Text(), "Versione 10.12.14");
    EXPECT_EQ(testsupport::TextOverflows(about), "");
    about.Close();
}

}  // namespace
