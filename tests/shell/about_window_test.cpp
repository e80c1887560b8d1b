/*
 * Tests the About window that the "ArchivioInfosu" menu command opens while the main window is
 * open: its title, its fixed 425 x 442 content area, where the picture, the two text lines and the
 * OK button sit, how a second choice of the command reuses the open window, and how each way of
 * closing it leads to a fresh window. SetApplicationIdentity sets the version that the first line
 * shows after "Versione ". The fixture's TearDown closes any About window a test left open, so
 * each test starts with none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include "about_window_fixture.h"
#include "form/pictures.h"
#include "platform/application.h"
#include "platform/static_controls.h"
#include "shell/app.h"
#include "shell/info.h"
#include "support/ui_helpers.h"

namespace {

// The About command with the main window open, as after start-up.
class AboutWindowTest : public AboutWindowFixture {
  protected:
    // The identity is set after the base SetUp and before any About window opens, so the version
    // line reads "Versione 3.2.1".
    void SetUp() override {
        AboutWindowFixture::SetUp();
        platform::SetApplicationIdentity("Tributino", "3.2.1");
    }

    // StaticText1 holds the version line, built from the identity in force when the window opens.
    static std::string VersionLine(const Info& about) {
        return about.Get<platform::StaticText>("StaticText1").Text();
    }
};

TEST_F(AboutWindowTest, AboutCommandShowsTheAboutWindow) {
    Info& about = OpenAboutWindow();
    EXPECT_EQ(platform::FrontWindow(), &about);
    EXPECT_TRUE(about.Widget()->isVisible());
    EXPECT_EQ(about.Title(), "Info su Tributino");
    EXPECT_EQ(about.ContentArea()->size(), QSize(425, 442));
    EXPECT_FALSE(about.Resizeable());
    EXPECT_FALSE(about.Widget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(VersionLine(about), "Versione 3.2.1");
    EXPECT_FALSE(about.Get<platform::StaticText>("StaticText2").Text().empty());
}

TEST_F(AboutWindowTest, PictureFillsTheTopAndTheLinesAndOkLieCentredBelowIt) {
    Info& about = OpenAboutWindow();
    // The application's menus sit above the 425 x 442 content area.
    QWidget* menus = about.Widget()->menuWidget();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->isVisible());
    // The content area begins at x 0, just below the menus, so the window is 442 plus the menu
    // height tall.
    EXPECT_EQ(about.ContentArea()->mapTo(about.Widget(), QPoint(0, 0)), QPoint(0, menus->height()));
    EXPECT_EQ(about.Widget()->size(), QSize(425, 442 + menus->height()));

    struct Placement {
        const char* name;
        QRect geometry;
    };
    // Positions are relative to the content area. The lines are 385 wide with 20 on each side (20
    // + 385 + 20 = 425); OK is 80 wide, and (425 - 80) / 2 = 172.5 is placed at 172.
    const Placement kControls[] = {
        {"ImageWell1", QRect(0, 0, 425, 290)},
        {"StaticText1", QRect(20, 302, 385, 20)},
        {"StaticText2", QRect(20, 326, 385, 20)},
        {"PushButton1", QRect(172, 400, 80, 22)},
    };
    for (const Placement& control : kControls) {
        // mapTo gives the position within the content area even when a control sits inside other
        // widgets.
        QWidget* widget = about.Get<platform::RectControl>(control.name).Widget();
        EXPECT_EQ(QRect(widget->mapTo(about.ContentArea(), QPoint(0, 0)), widget->size()),
                  control.geometry)
            << control.name;
    }
    for (const char* line : {"StaticText1", "StaticText2"}) {
        auto* label = qobject_cast<QLabel*>(about.Get<platform::StaticText>(line).Widget());
        ASSERT_NE(label, nullptr) << line;
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter)) << line;
    }

    const auto& picture = about.Get<platform::ImageWell>("ImageWell1").Image();
    EXPECT_NE(picture, nullptr);
    // The picture must be the very object global::InfoTributino gives, not just any non-null
    // image.
    EXPECT_EQ(picture, global::InfoTributino());

    auto& ok = about.Get<platform::PushButton>("PushButton1");
    EXPECT_EQ(ok.Caption(), "OK");
    EXPECT_TRUE(ok.Default());
    EXPECT_FALSE(ok.Cancel());
}

// However often it is chosen, one window stays open with one blank and one version.
TEST_F(AboutWindowTest, ChoosingAgainKeepsTheOpenWindowAndItsVersionLine) {
    // Choosing again returns the same object; the dynamic_cast count then shows no second Info
    // window was opened.
    Info& about = OpenAboutWindow();
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(&OpenAboutWindow(), &about);
    }
    int about_windows = 0;
    for (platform::Window* window : platform::OpenWindows()) {
        about_windows += dynamic_cast<Info*>(window) != nullptr;
    }
    EXPECT_EQ(about_windows, 1);
    EXPECT_EQ(VersionLine(about), "Versione 3.2.1");
}

struct CloseCase {
    const char* how;
    std::function<void(Info&)> close;
};

// The Return key closes the window just as a click on OK does, because OK is the default button.
const CloseCase kCloseCases[] = {
    {"OK",
     [](Info& about) {
         testsupport::Click(about.Get<platform::PushButton>("PushButton1").Widget());
     }},
    {"the Return key", [](Info& about) { QTest::keyClick(about.Widget(), Qt::Key_Return); }},
    {"the close box", [](Info& about) { about.Widget()->close(); }},
};

// A closed window is not reused: the next one builds its version line again, from the
// application's version of that moment.
TEST_F(AboutWindowTest, ClosedWindowIsReplacedByANewOneBuiltAfresh) {
    for (const CloseCase& close_case : kCloseCases) {
        SCOPED_TRACE(close_case.how);
        // The version is reset before each open and changed to 3.3 after the close, so "Versione
        // 3.3" shows that the new window built its line at opening.
        platform::SetApplicationIdentity("Tributino", "3.2.1");
        close_case.close(OpenAboutWindow());
        testsupport::Settle();
        EXPECT_EQ(platform::GetImplicitWindow<Info>(), nullptr);

        platform::SetApplicationIdentity("Tributino", "3.3");
        EXPECT_EQ(VersionLine(OpenAboutWindow()), "Versione 3.3");
        // The second window is closed as well, so the next way of closing starts with no About
        // window open.
        platform::Deref(platform::GetImplicitWindow<Info>()).Close();
        testsupport::Settle();
    }
}

// An empty version still leaves the blank after "Versione".
TEST_F(AboutWindowTest, EmptyVersionLeavesVersioneAndABlank) {
    platform::SetApplicationIdentity("Tributino", "");
    EXPECT_EQ(VersionLine(OpenAboutWindow()), "Versione ");
}

// Calling the application's handler directly returns true and opens the About window, with no menu
// involved.
TEST_F(AboutWindowTest, CommandIsHandledByTheApplicationObject) {
    EXPECT_TRUE(global::App().ArchivioInfosu_Action());
    EXPECT_NE(platform::GetImplicitWindow<Info>(), nullptr);
}

}  // namespace
