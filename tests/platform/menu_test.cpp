// The menu model, its drawing into a window's Qt menu bar, and how a command finds its handler.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/application.h"
#include "platform/edit_field.h"

namespace {

using menutest::ActionFor;
using menutest::MakeMenuBar;
using menutest::MenuFor;
using menutest::OpenMenuWindow;

// Lists a menu's entries in drawn order, each separator as "-" and every other action by its shown
// text, so a whole menu can be compared with a single list.
QStringList ShownItems(const QMenu* menu) {
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        shown << (action->isSeparator() ? QStringLiteral("-") : action->iconText());
    }
    return shown;
}

TEST(MenuModelTest, ItemsKnowTheirMenuAndAreFoundByName) {
    auto bar = MakeMenuBar();
    platform::MenuItem* file = bar->Child("MenuFile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Parent(), bar.get());
    // Item indexes start at 0, so with five items Item(4) is the quit item, and both Item(5) and
    // Item(-1) give null.
    EXPECT_EQ(file->Count(), 5);
    EXPECT_EQ(file->Item(4)->Name(), "FileQuit");
    EXPECT_EQ(file->Item(5), nullptr);
    EXPECT_EQ(file->Item(-1), nullptr);

    // Child looks one level down; Lookup anywhere below, the item itself included.
    EXPECT_EQ(bar->Child("FileQuit"), nullptr);
    EXPECT_EQ(bar->Lookup("FileQuit"), file->Item(4));
    platform::MenuItem* zoom_in = bar->Lookup("ViewZoomIn");
    ASSERT_NE(zoom_in, nullptr);
    EXPECT_EQ(zoom_in->Parent()->Name(), "ViewZoom");
    EXPECT_EQ(zoom_in->Parent()->Parent()->Name(), "MenuView");
    EXPECT_EQ(bar->Lookup("MenuView")->Lookup("MenuView"), bar->Lookup("MenuView"));
    EXPECT_EQ(bar->Lookup("NoSuchItem"), nullptr);

    EXPECT_TRUE(file->Item(3)->IsSeparator());
    EXPECT_FALSE(file->Item(4)->IsSeparator());
    // The quit and About items keep their own classes through Lookup, even though it hands back a
    // plain MenuItem pointer.
    EXPECT_NE(dynamic_cast<platform::QuitMenuItem*>(bar->Lookup("FileQuit")), nullptr);
    EXPECT_NE(dynamic_cast<platform::AppleMenuItem*>(bar->Lookup("ArchivioInfosu")), nullptr);
}

// bar_ is declared first, so it already exists when window_ is made from it. The window is also
// destroyed before the bar it draws.
class MenuRenderTest : public testing::Test {
  protected:
    std::unique_ptr<platform::MenuBar> bar_ = MakeMenuBar();
    std::unique_ptr<menutest::MenuWindow> window_ = OpenMenuWindow(*bar_);
};

TEST_F(MenuRenderTest, DrawsMenusItemsAndSeparatorsInOrder) {
    QStringList titles;
    for (const QAction* action : window_->Widget()->menuBar()->actions()) {
        titles << action->iconText();
    }
    EXPECT_EQ(titles, QStringList({"Archivio", "Composizione", "Vista"}));
    // Separators come out as "-" in the same places they have in the model.
    EXPECT_EQ(
        ShownItems(MenuFor(*window_, "Archivio")),
        QStringList({"Info su Tributino", "Esegui il calcolo", "Stampa il calcolo", "-", "Esci"}));
    EXPECT_EQ(ShownItems(MenuFor(*window_, "Composizione")),
              QStringList({"Annulla", "-", "Taglia", "Copia", "Incolla", "Elimina", "-",
                           "Seleziona tutto"}));
    QAction* zoom = ActionFor(*window_, "Ingrandimento");
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom->menu(), nullptr);
    // An ampersand is shown as typed, not taken for a mnemonic.
    EXPECT_EQ(ShownItems(zoom->menu()), QStringList({"Ingrandisci & centra", "Riduci"}));
}

// The model's Cmd modifier is drawn as Ctrl with Shift kept, and an item with an empty shortcut
// gets an empty key sequence.
TEST_F(MenuRenderTest, CmdShortcutsBecomeCtrlShortcuts) {
    struct Case {
        const char* item;
        QKeySequence expected;
    };
    const Case cases[] = {
        {"Esci", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Esegui il calcolo", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Seleziona tutto", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Ingrandisci & centra", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)},
        {"Elimina", QKeySequence()},
    };
    for (const Case& row : cases) {
        QAction* action = ActionFor(*window_, row.item);
        ASSERT_NE(action, nullptr) << row.item;
        EXPECT_EQ(action->shortcut(), row.expected) << row.item;
    }
}

// The changes are made through the model after both windows have drawn the bar, so passing
// requires the drawn actions to follow later changes, not just the state at opening.
TEST_F(MenuRenderTest, ModelChangesShowInEveryWindowThatDrawsTheBar) {
    auto second = OpenMenuWindow(*bar_);
    platform::MenuItem& run = *bar_->Lookup("ArchivioEseguiilcalcolo");
    run.SetText("Calcola");
    run.SetKeyboardShortcut("Cmd+K");
    run.SetEnabled(false);
    // A menu's title is an item text too, so the renamed menu must be found by its new title.
    bar_->Lookup("EditMenu")->SetText("Modifica");
    for (const platform::Window* window : {static_cast<platform::Window*>(window_.get()),
                                           static_cast<platform::Window*>(second.get())}) {
        QAction* action = ActionFor(*window, "Calcola");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        EXPECT_FALSE(action->isEnabled());
        EXPECT_NE(MenuFor(*window, "Modifica"), nullptr);
    }
}

// The second window is opened and destroyed at once, then main is brought back to the front; the
// update and the rename after that must still reach main's actions.
TEST(MenuLifetimeTest, ClosedWindowLeavesTheModelWorking) {
    // The About window shares the main window's menu bar and goes away first.
    auto bar = MakeMenuBar();
    auto main = OpenMenuWindow(*bar);
    OpenMenuWindow(*bar).reset();
    main->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main->Widget()));

    platform::UpdateMenus();
    bar->Lookup("FileQuit")->SetText("Chiudi");
    // Esegui il calcolo has automatic enabling off and the window's hook is empty, so the update
    // leaves it disabled.
    EXPECT_FALSE(ActionFor(*main, "Esegui il calcolo")->isEnabled());
    EXPECT_NE(ActionFor(*main, "Chiudi"), nullptr);
}

// A window that installs no menu bar of its own shows the application's when it opens, unless
// its settings hide the menu bar.
TEST(MenuOfTheApplicationTest, WindowWithoutItsOwnBarShowsTheApplications) {
    struct Case {
        const char* name;
        bool app_has_bar;
        bool menu_bar_visible;
        bool shows_menus;
    };
    const Case cases[] = {
        {"the application's bar", true, true, true},
        {"menu bar hidden", true, false, false},
        {"no bar anywhere", false, true, false},
    };
    // One bar serves all three cases; only whether the application holds it changes.
    auto bar = MakeMenuBar();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The application object goes after the window, also when a check stops the test.
        struct AppObject {
            ~AppObject() { platform::RegisterAppObject(nullptr); }
        } app_object;
        auto app = std::make_unique<platform::Application>();
        app->SetMenuBar(row.app_has_bar ? bar.get() : nullptr);
        platform::RegisterAppObject(std::move(app));
        // No build function is given and the window installs no bar, so GetMenuBar stays null and
        // any menus shown come from the application.
        auto window = platformtest::MakeWindow(nullptr, {{"MenuBarVisible", row.menu_bar_visible}});
        EXPECT_EQ(window->GetMenuBar(), nullptr);
        QWidget* shown = window->Widget()->menuWidget();
        // menuWidget may be null, so both a missing bar and a hidden bar count as showing no
        // menus.
        EXPECT_EQ(shown && shown->isVisible(), row.shows_menus);
        if (row.shows_menus) {
            QMenu* file = MenuFor(*window, "Archivio");
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(ShownItems(file), QStringList({"Info su Tributino", "Esegui il calcolo",
                                                     "Stampa il calcolo", "-", "Esci"}));
            // Its commands reach the application's handlers.
            bool handled = false;
            // The handler is bound on the application object and not on the window, so triggering
            // the window's action proves the command travels to the application.
            platform::GetAppObject()->AddMenuHandler("ArchivioInfosu", [&handled] {
                handled = true;
                return true;
            });
            QAction* about = ActionFor(*window, "Info su Tributino");
            ASSERT_NE(about, nullptr);
            about->trigger();
            EXPECT_TRUE(handled);
        }
    }
}

// Who carries out a command: the front window's handler, then the application's, then the
// platform's own command (here Select All on the focused field). A handler that answers false
// passes the command on.
struct DispatchCase {
    const char* name;
    std::optional<bool> window_answer;  // nullopt: no handler bound
    std::optional<bool> app_answer;
    // Handlers in the order they ran; a window handler that declines is followed by the
    // application's.
    std::vector<std::string> expected_calls;
    // Whether the platform's Select All ran, seen as the field's whole text being selected.
    bool standard_runs;
};

// Names the row in gtest messages instead of printing the struct's bytes.
void PrintTo(const DispatchCase& row, std::ostream* os) {
    *os << row.name;
}

const DispatchCase kDispatchCases[] = {
    {"WindowHandlerTakesIt", true, true, {"window"}, false},
    {"WindowDeclinesAppTakesIt", false, true, {"window", "app"}, false},
    {"AppHandlerAloneTakesIt", std::nullopt, true, {"app"}, false},
    {"BothDeclineStandardRuns", false, false, {"window", "app"}, true},
    {"NoHandlerStandardRuns", std::nullopt, std::nullopt, {}, true},
};

class MenuDispatchTest : public testing::TestWithParam<DispatchCase> {
  protected:
    // Registers null in place of this case's application object, whose handlers capture locals of
    // the test body that are gone by the time TearDown runs.
    void TearDown() override { platform::RegisterAppObject(nullptr); }
};

TEST_P(MenuDispatchTest, FrontWindowThenApplicationThenStandardCommand) {
    const DispatchCase& row = GetParam();
    auto bar = MakeMenuBar();
    auto window = OpenMenuWindow(*bar, [](platformtest::TestWindow& w) {
        w.Add<platform::EditField>("Nome", platformtest::At(10, 10, 200, 22));
    });
    auto& field = window->Get<platform::EditField>("Nome");
    field.SetText("Mario Rossi");
    // The field is given the focus so the platform's Select All has a field to act on.
    field.Widget()->setFocus();

    std::vector<std::string> calls;
    platform::RegisterAppObject(std::make_unique<platform::Application>());
    if (row.window_answer) {
        window->AddMenuHandler("EditSelectAll", [&calls, &row] {
            calls.push_back("window");
            return *row.window_answer;
        });
    }
    if (row.app_answer) {
        platform::GetAppObject()->AddMenuHandler("EditSelectAll", [&calls, &row] {
            calls.push_back("app");
            return *row.app_answer;
        });
    }

    // The update runs before the trigger, because the editing items follow the focused field; the
    // update tests show that Select All is enabled only for a focused field that holds text.
    platform::UpdateMenus();
    ActionFor(*window, "Seleziona tutto")->trigger();

    EXPECT_EQ(calls, row.expected_calls);
    // No handler selects anything, so a full selection can only come from the platform's own
    // command.
    EXPECT_EQ(static_cast<QLineEdit*>(field.Widget())->selectedText() == "Mario Rossi",
              row.standard_runs);
}

// Each instance is named after its row's name field, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Table, MenuDispatchTest, testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuFrontWindowTest, HandlerOfTheFrontWindowRuns) {
    auto bar = MakeMenuBar();
    std::vector<std::string> calls;
    auto back = OpenMenuWindow(*bar);
    auto front = OpenMenuWindow(*bar);
    back->AddMenuHandler("ArchivioInfosu", [&calls] {
        calls.push_back("back");
        return true;
    });
    front->AddMenuHandler("ArchivioInfosu", [&calls] {
        calls.push_back("front");
        return true;
    });
    // The window opened last is the front one, because OpenMenuWindow waits until it is active.
    ASSERT_EQ(platform::FrontWindow(), front.get());
    // Called directly, the command reaches only the front window's handler, even though the back
    // window has one bound too.
    platform::DispatchMenuCommand("ArchivioInfosu");

    // Activating the back window makes it the front window, so the same command then goes to its
    // handler instead.
    back->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(back->Widget()));
    ASSERT_EQ(platform::FrontWindow(), back.get());
    platform::DispatchMenuCommand("ArchivioInfosu");

    EXPECT_EQ(calls, (std::vector<std::string>{"front", "back"}));
}

TEST(MenuQuitTest, QuitItemEndsTheEventLoop) {
    // RunProcess gets its own argc and argv, shaped as a program's main would receive them.
    int argc = 1;
    char name[] = "menu_test";
    char* argv[] = {name, nullptr};
    auto bar = MakeMenuBar();
    bool released = false;

    // Should the quit item fail, the test still ends.
    bool timed_out = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    // The timer itself is the connection's context, so the lambda goes when fallback goes out of
    // scope.
    QObject::connect(&fallback, &QTimer::timeout, &fallback, [&timed_out] {
        timed_out = true;
        QCoreApplication::exit(0);
    });
    // After five seconds, timed_out shows the loop ended through this timer and not through the
    // quit item.
    fallback.start(5000);

    // The first function builds the window inside the process. The second only sets released,
    // which the test expects to have happened by the time RunProcess returns.
    const int status = platform::RunProcess(
        argc, argv,
        [&bar] {
            auto& window = platform::NewWindow<menutest::MenuWindow>();
            window.SetMenuBar(bar.get());
            window.Constructor();
            // The zero timer defers the trigger until the event loop is running. With the window
            // as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, window.Widget(), [&window] {
                // The quit item has automatic enabling on, so this update leaves it enabled before
                // it is triggered.
                platform::UpdateMenus();
                ActionFor(window, "Esci")->trigger();
            });
        },
        [&released] { released = true; });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(timed_out);
    EXPECT_TRUE(released);
    // Quitting also leaves no window open.
    EXPECT_TRUE(platform::OpenWindows().empty());
}

}  // namespace
