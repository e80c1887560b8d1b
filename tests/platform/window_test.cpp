// A window's construction events, its open event and its controls' open events, its fixed
// size, and the open instance of a window class.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "platform/edit_field.h"
#include "platform/menu.h"
#include "platform/popup_menu.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::EditField;
using platform::PopupMenu;
using platform::PropertyList;
using Events = std::vector<std::string>;

// Two controls share the name "Riga", and each still gets its own Open, logged twice as
// "Open:Riga", in the order the controls were added.
TEST(WindowConstruction, EventsRunInOrderThenEachControlOpensThenTheWindow) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<EditField>("Primo", At(0, 0));
        w.Add<PopupMenu>("Riga", At(0, 30), 1);
        w.Add<PopupMenu>("Riga", At(0, 60), 0);
        w.Add<EditField>("Ultimo", At(0, 90));
    });
    // The three construction steps come first, then one Open per control, and the window's own
    // Open comes last.
    EXPECT_EQ(window->events, (Events{"Layout", "CreateControls", "AddMenuHandlers", "Open:Primo",
                                      "Open:Riga", "Open:Riga", "Open:Ultimo", "Open"}));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->Widget()->isVisible());
}

// The first control's Open handler looks up the last control by name, so true shows every control
// exists before any control opens.
TEST(WindowConstruction, FirstControlOpensAfterEveryControlExists) {
    bool last_existed = false;
    auto window = MakeWindow([&](TestWindow& w) {
        w.Add<EditField>("Primo", At(0, 0))
            .InstallInstanceEventHandler("Open", [&](platform::Control& opened) {
                last_existed = opened.GetWindow()->ControlByName("Ultimo") != nullptr;
            });
        w.Add<EditField>("Ultimo", At(0, 30));
    });
    EXPECT_TRUE(last_existed);
}

// With Visible false, construction runs but no Open event fires; the first Show fires them, and
// the second Show must not repeat them, so the log holds one "Open".
TEST(WindowConstruction, HiddenWindowOpensWhenFirstShown) {
    auto window = MakeWindow([](TestWindow& w) { w.Add<EditField>("Campo", At(0, 0)); },
                             {{"Visible", false}});
    EXPECT_EQ(window->events, (Events{"Layout", "CreateControls", "AddMenuHandlers"}));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->Widget()->isVisible());

    window->Show();
    window->Show();
    EXPECT_EQ(window->events,
              (Events{"Layout", "CreateControls", "AddMenuHandlers", "Open:Campo", "Open"}));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->Widget()->isVisible());
}

// SetProperty throws std::invalid_argument for an unknown key and for a value of the wrong type:
// text for Width, a number for Title.
TEST(WindowSettings, TitleAndUnknownOrMistypedKeys) {
    auto window = MakeWindow(nullptr, {{"Title", "Redditometro"}});
    EXPECT_EQ(window->Title(), "Redditometro");
    EXPECT_THROW(window->SetProperty("Nonsense", 1), std::invalid_argument);
    EXPECT_THROW(window->SetProperty("Width", "wide"), std::invalid_argument);
    EXPECT_THROW(window->SetProperty("Title", 3), std::invalid_argument);
}

// A fixed window: the content area below the menu bar keeps its size, the user cannot resize
// the window and there is no maximise button, whatever order the keys come in.
TEST(WindowSettings, FixedWindowKeepsItsContentSize) {
    // with_menu_bar gives the window a menu bar, so the 310 pixels of content must sit below the
    // bar rather than include it.
    struct Case {
        const char* name;
        PropertyList settings;
        bool with_menu_bar;
    };
    const Case cases[] = {
        {"size then fixed", {{"Width", 520}, {"Height", 310}, {"Resizeable", false}}, false},
        {"fixed then size", {{"Resizeable", false}, {"Width", 520}, {"Height", 310}}, false},
        {"with menu bar", {{"Width", 520}, {"Height", 310}, {"Resizeable", false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // bar is declared before window, so it is destroyed after the window that holds a pointer
        // to it.
        platform::MenuBar bar;
        auto menu = std::make_unique<platform::MenuItem>();
        menu->SetName("ArchivioMenu");
        menu->SetText("Archivio");
        bar.Append(std::move(menu));

        auto window = std::make_unique<TestWindow>();
        // Visible true follows each case's own keys, so the window shows whatever order the size
        // and Resizeable keys arrive in.
        window->settings = c.settings + PropertyList{{"Visible", true}};
        if (c.with_menu_bar) {
            window->build = [&bar](TestWindow& w) { w.SetMenuBar(&bar); };
        }
        window->Constructor();
        testsupport::Settle();

        QMainWindow* main = window->Widget();
        EXPECT_EQ(window->ContentArea()->size(), QSize(520, 310));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        EXPECT_EQ(main->minimumSize(), main->maximumSize());
        EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        const QSize before = main->size();
        // A resize by 200 x 100 must be refused, leaving both the window and its content area at
        // their old sizes.
        main->resize(before + QSize(200, 100));
        testsupport::Settle();
        EXPECT_EQ(main->size(), before);
        EXPECT_EQ(window->ContentArea()->size(), QSize(520, 310));
        if (c.with_menu_bar) {
            EXPECT_TRUE(main->menuBar()->isVisible());
            // The content area's top edge sits at the menu bar's height, so the bar adds to the
            // window's height instead of taking from the content.
            EXPECT_EQ(window->ContentArea()->mapTo(main, QPoint(0, 0)).y(),
                      main->menuBar()->height());
        }
    }
}

// A resizeable window keeps the maximise button and has different minimum and maximum sizes.
TEST(WindowSettings, ResizeableWindowHasMaximiseButton) {
    auto window = MakeWindow(nullptr, {{"Resizeable", true}});
    EXPECT_TRUE(window->Widget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(window->Widget()->minimumSize(), window->Widget()->maximumSize());
}

// Another window class, for the lookup by class.
class AboutWindow : public platform::Window {
  public:
    // Shared by every AboutWindow, it counts destructions so the test can see when the platform
    // releases a closed window.
    static inline int released = 0;
    ~AboutWindow() override { ++released; }
    // Setting Visible during Layout makes Constructor open the window at once.
    void Layout() override { SetProperty("Visible", true); }
};

// GetImplicitWindow gives the open window of exactly the class asked for, or null; a TestWindow
// never answers for AboutWindow.
TEST(ImplicitInstance, OpenWindowIsFoundByItsClass) {
    EXPECT_EQ(platform::GetImplicitWindow<TestWindow>(), nullptr);
    auto window = MakeWindow(nullptr);
    EXPECT_EQ(platform::GetImplicitWindow<TestWindow>(), window.get());
    EXPECT_EQ(platform::GetImplicitWindow<AboutWindow>(), nullptr);

    AboutWindow& about = platform::NewWindow<AboutWindow>();
    about.Constructor();
    EXPECT_EQ(platform::GetImplicitWindow<AboutWindow>(), &about);
    EXPECT_EQ(platform::GetImplicitWindow<TestWindow>(), window.get());
    // The window opened last is at the front of OpenWindows.
    EXPECT_EQ(platform::OpenWindows().front(), &about);

    // A closed window is no longer the class's instance; the platform releases it afterwards.
    const int released_before = AboutWindow::released;
    // Close clears the class lookup at once, but the object is destroyed only after pending events
    // run, which is why released is checked after Settle.
    about.Close();
    EXPECT_EQ(platform::GetImplicitWindow<AboutWindow>(), nullptr);
    testsupport::Settle();
    EXPECT_EQ(AboutWindow::released, released_before + 1);

    // This window is owned by the test's unique_ptr, and closing it still clears its class lookup.
    window->Close();
    EXPECT_EQ(platform::GetImplicitWindow<TestWindow>(), nullptr);
}

}  // namespace
}  // namespace platformtest
