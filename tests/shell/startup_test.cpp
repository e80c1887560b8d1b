/*
 * Runs the whole program inside a child process, the way main() does, through RunTributino or
 * platform::RunProcess, and checks how it ends. Cases cover quitting by key or by menu from either
 * window, a single application object, menu bar and main window, and an exception during startup
 * or in a handler being reported in one message box. They also cover blank canvases when pictures
 * are missing. AtFirstTurn runs the test's code once the event loop is running, and a 10-second
 * watchdog ends a hung run with status 99. The last two tests start the built executable with
 * QProcess and read its exit status and standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "child_process.h"
#include "form/menu_bar1.h"
#include "form/window1.h"
#include "menu_actions.h"
#include "picture_folder.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/static_controls.h"
#include "platform/tab_panel.h"
#include "shell/app.h"
#include "shell/info.h"
#include "shell/startup.h"
#include "support/ui_helpers.h"

namespace {

using ::testing::HasSubstr;

// Command-line arguments as main() receives them.
class Arguments {
  public:
    // The first argument is "tributino", as argv[0], followed by any extras. The pointers are
    // taken only after every string is in place, so none of them is left pointing at a moved
    // buffer. The closing null pointer stands in argv[argc].
    explicit Arguments(std::vector<std::string> extra = {}) : texts_{"tributino"} {
        texts_.insert(texts_.end(), extra.begin(), extra.end());
        for (std::string& text : texts_) {
            pointers_.push_back(text.data());
        }
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(texts_.size());
    }
    // Returns a reference because the count is handed on as an int& rather than copied.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

// Runs `code` once the event loop runs. Start-up yields to pending events while the main
// window opens, so a timer may fire before the loop has started; it then waits for the next.
void AtFirstTurn(const std::function<void()>& code) {
    QTimer::singleShot(0, qApp, [code] {
        // A loop level of 0 means no event loop runs in this thread yet: the timer fired while
        // startup was processing pending events. The code is then queued again for a later turn.
        if (QThread::currentThread()->loopLevel() == 0) {
            AtFirstTurn(code);
        } else {
            code();
        }
    });
}

// Runs the whole program as main() does; `first_turn` runs at the event loop's first turn
// and is expected to end the program. One still running after a while fails the test.
int RunProgram(const std::function<void()>& first_turn, std::vector<std::string> extra = {}) {
    Arguments arguments(std::move(extra));
    AtFirstTurn(first_turn);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the program is still running after 10 seconds, the watchdog records a failure and ends
    // the loop with 99, so the returned status is not 0.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] {
        ADD_FAILURE() << "the program did not end";
        QCoreApplication::exit(99);
    });
    watchdog.start(10000);
    // The watchdog is local to this call, so it is destroyed when RunTributino returns and cannot
    // fire in a later run.
    return RunTributino(arguments.Count(), arguments.Values());
}

Window1& MainWindow() {
    return platform::Deref(platform::GetImplicitWindow<Window1>());
}

// Counts the message boxes shown, however short-lived.
class MessageBoxCounter : public QObject {
  public:
    // A filter installed on the application sees the events of every object, including message
    // boxes that show and close quickly.
    MessageBoxCounter() { qApp->installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Counts each Show event of a QMessageBox. Returning false lets the event continue as
        // normal.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

// Marks the menu bar's first menu, so that after the run a fresh bar (unmarked) shows the old
// one was released.
void MarkMenuBar() {
    // Gives the first menu the text "segnato". A new MenuBar1 built later would have "Archivio"
    // again.
    platform::Deref(global::MenuBar1().Child("MenuFile")).SetText("segnato");
}
void ExpectMenuBarReleased() {
    // Calling global::MenuBar1() after the run returns a bar with "Archivio" only if the marked
    // bar is gone. A bar that was kept would still read "segnato".
    EXPECT_EQ(platform::Deref(global::MenuBar1().Child("MenuFile")).Text(), "Archivio")
        << "the menu bar of the run was not released";
}

// Chooses "Info su Tributino" in the main window's menu; the About window is then in front.
Info& ChooseAbout(Window1& main) {
    platform::Deref(MenuAction(main, "Info su Tributino")).trigger();
    Info& about = platform::Deref(platform::GetImplicitWindow<Info>());
    // Uses EXPECT rather than ASSERT because this function returns a reference and cannot simply
    // return early.
    EXPECT_TRUE(QTest::qWaitForWindowActive(about.Widget()));
    return about;
}

struct QuitCase {
    const char* how;
    std::vector<std::string> arguments;
    std::function<void(Window1&)> quit;
};

// Covers the key and the menu item from each window, plus a run started with unknown arguments.
const QuitCase kQuitCases[] = {
    {"Ctrl+Q on the main window",
     {},
     [](Window1& main) {
         ASSERT_TRUE(QTest::qWaitForWindowActive(main.Widget()));
         // Ctrl+Q is how Qt writes the menu's Cmd+Q. The wait above makes sure the main window has
         // the focus before the key is sent.
         QTest::keyClick(main.Widget(), Qt::Key_Q, Qt::ControlModifier);
     }},
    {"the item Esci",
     {},
     [](Window1& main) { platform::Deref(MenuAction(main, "Esci")).trigger(); }},
    {"Ctrl+Q on the About window",
     {},
     [](Window1& main) {
         Info& about = ChooseAbout(main);
         // The About window must be in front, so the key goes to it and not to the main window.
         ASSERT_EQ(platform::FrontWindow(), &about);
         QTest::keyClick(about.Widget(), Qt::Key_Q, Qt::ControlModifier);
     }},
    {"the item Esci of the About window",
     {},
     [](Window1& main) {
         Info& about = ChooseAbout(main);
         platform::Deref(MenuAction(about, "Esci")).trigger();
     }},
    // The program reads no command-line argument of its own.
    {"Esci, started with arguments",
     {"--anno", "2005", "dati.txt"},
     [](Window1& main) { platform::Deref(MenuAction(main, "Esci")).trigger(); }},
};

TEST(StartupTest, QuitEndsTheProgramWithStatusZero) {
    for (const QuitCase& quit_case : kQuitCases) {
        SCOPED_TRACE(quit_case.how);
        const auto checks = [&quit_case] {
            // quit_asked proves that the first-turn code ran. A hung run would end through the
            // watchdog with status 99.
            bool quit_asked = false;
            const int status = RunProgram(
                [&] {
                    MarkMenuBar();
                    quit_asked = true;
                    quit_case.quit(MainWindow());
                },
                quit_case.arguments);
            EXPECT_TRUE(quit_asked);
            EXPECT_EQ(status, 0);
            // After the run no window is left open and the run's menu bar has been released.
            EXPECT_TRUE(platform::OpenWindows().empty());
            ExpectMenuBarReleased();
        };
        // Each quit case runs in its own child process, starting from a fresh application state.
        EXPECT_IN_FRESH_PROCESS(checks);
    }
}

TEST(StartupTest, MakesOneApplicationObjectOneMenuBarAndOneMainWindow) {
    const auto checks = [] {
        const int status = RunProgram([] {
            platform::Application* app = platform::GetAppObject();
            ASSERT_NE(dynamic_cast<App*>(app), nullptr);
            const std::vector<platform::Window*> open = platform::OpenWindows();
            ASSERT_EQ(open.size(), 1u);
            auto* main = dynamic_cast<Window1*>(open.front());
            ASSERT_NE(main, nullptr);
            EXPECT_TRUE(main->Widget()->isVisible());

            MenuBar1& bar = global::MenuBar1();
            EXPECT_EQ(app->GetMenuBar(), &bar);
            EXPECT_EQ(main->GetMenuBar(), &bar);

            // Asked again, the accessors give the same objects and build nothing new.
            EXPECT_EQ(&global::App(), app);
            EXPECT_EQ(&global::Window1(), main);
            EXPECT_EQ(&global::MenuBar1(), &bar);
            EXPECT_EQ(platform::OpenWindows().size(), 1u);
            // Two menus in the model, and two matching actions in the Qt menu bar.
            EXPECT_EQ(bar.Count(), 2);
            EXPECT_EQ(main->Widget()->menuBar()->actions().size(), 2);

            // The About command is bound on the application object from the first turn.
            platform::DispatchMenuCommand("ArchivioInfosu");
            EXPECT_NE(platform::GetImplicitWindow<Info>(), nullptr);
            // Quit ends the event loop, and the run returns 0.
            platform::Quit();
        });
        EXPECT_EQ(status, 0);
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST(StartupTest, ExceptionDuringStartupIsReportedAndTheProgramShutsDown) {
    const auto checks = [] {
        Arguments arguments;
        MessageBoxCounter boxes;
        int status = 0;
        bool released = false;
        // Starts at 99 so the check fails if the release callback never runs.
        size_t windows_at_release = 99;
        const testsupport::DialogSeen report = testsupport::ExpectDialog([&] {
            // The first function runs the startup and then throws after Startup() has returned.
            // The second is the release step, which must still run.
            status = platform::RunProcess(
                arguments.Count(), arguments.Values(),
                [] {
                    Startup();
                    throw platform::NilObjectException();
                },
                [&] {
                    // The number of windows is taken at release time. A count of 0 shows the
                    // windows were closed before the menu bar was released.
                    windows_at_release = platform::OpenWindows().size();
                    released = true;
                    global::ReleaseMenuBar1();
                });
        });
        EXPECT_NE(status, 0);
        // Exactly one message box is shown, and the text of the dialog seen names the exception.
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_THAT(report.text, HasSubstr("NilObjectException"));
        EXPECT_TRUE(released);
        EXPECT_EQ(windows_at_release, 0u) << "the windows go before the menu bar";
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

struct FailingHandlerCase {
    const char* where;
    const char* exception_class;
    // Makes a handler throw, then raises its event twice through Qt, as the user would.
    std::function<void(Window1&)> raise_twice;
};

const FailingHandlerCase kFailingHandlers[] = {
    {"the Action of a button", "NilObjectException",
     [](Window1& main) {
         auto& button = main.Get<platform::PushButton>("PushButton1");
         button.InstallInstanceEventHandler(
             "Action", [](platform::Control&) { throw platform::NilObjectException(); });
         // Selects page 3 before clicking. The second click comes after the exception has been
         // thrown.
         main.Get<platform::TabPanel>("TabPanel1").SetValue(3);
         QTest::mouseClick(button.Widget(), Qt::LeftButton);
         QTest::mouseClick(button.Widget(), Qt::LeftButton);
     }},
    {"a menu command of the application", "IllegalCastException",
     [](Window1& main) {
         // Installs a handler for the About command that throws instead of returning a bool.
         global::App().AddMenuHandler("ArchivioInfosu",
                                      []() -> bool { throw platform::IllegalCastException(); });
         QAction& about = platform::Deref(MenuAction(main, "Info su Tributino"));
         about.trigger();
         about.trigger();
     }},
};

TEST(StartupTest, ExceptionInAHandlerIsReportedOnceAndTheProgramShutsDown) {
    for (const FailingHandlerCase& failing : kFailingHandlers) {
        SCOPED_TRACE(failing.where);
        const auto checks = [&failing] {
            MessageBoxCounter boxes;
            int status = 0;
            const testsupport::DialogSeen report = testsupport::ExpectDialog([&] {
                status = RunProgram([&] {
                    MarkMenuBar();
                    failing.raise_twice(MainWindow());
                });
            });
            EXPECT_NE(status, 0);
            // Even though the event is raised twice, the report appears only once.
            EXPECT_EQ(boxes.Count(), 1);
            EXPECT_THAT(report.text, HasSubstr(failing.exception_class));
            EXPECT_TRUE(platform::OpenWindows().empty());
            ExpectMenuBarReleased();
        };
        EXPECT_IN_FRESH_PROCESS(checks);
    }
}

// Without its pictures the main window opens all the same, with blank canvases.
TEST(StartupTest, MissingPicturesLeaveBlankCanvases) {
    // An empty subfolder means the test folder itself, which exists but holds no pictures.
    // "Missing" names a folder that does not exist.
    const char* const kResourceFolders[] = {"", "Missing"};
    for (const char* subfolder : kResourceFolders) {
        // The "Missing" string is not empty, so it is the no-folder case.
        SCOPED_TRACE(*subfolder ? "no resources folder" : "an empty resources folder");
        const auto checks = [subfolder] {
            PictureFolder folder;
            platform::SetApplicationBundleResourcesForTesting(folder.Path() / subfolder);
            const int status = RunProgram([] {
                Window1& main = MainWindow();
                EXPECT_TRUE(main.Widget()->isVisible());
                // Checks Canvas1 through Canvas8, the same eight canvases named in the frame test.
                for (int canvas = 1; canvas <= 8; ++canvas) {
                    const std::string name = "Canvas" + std::to_string(canvas);
                    EXPECT_EQ(main.Get<platform::Canvas>(name).Backdrop(), nullptr) << name;
                }
                platform::Quit();
            });
            EXPECT_EQ(status, 0);
        };
        EXPECT_IN_FRESH_PROCESS(checks);
    }
}

// The executable that the start command runs: it starts, opens its window and keeps running
// until it is told to quit. What Qt says on the way, a platform it had to pass over for
// instance, still reaches standard error.
TEST(StartupTest, ExecutableStartsAndKeepsRunning) {
    struct Case {
        const char* platforms;
        const char* said;  // part of standard error; empty = not checked
    };
    const Case cases[] = {
        {"offscreen", ""},
        {"nessuna;offscreen", "Could not find the Qt platform plugin \"nessuna\""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.platforms);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM can list several platforms separated by ";", which Qt tries in order. Qt
        // cannot load "nessuna" and falls back to "offscreen".
        environment.insert("QT_QPA_PLATFORM", row.platforms);
        program.setProcessEnvironment(environment);
        program.start(TRIBUTINO_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // A false result means the program was still running after 1.5 seconds, which is what the
        // test wants. The program is then killed.
        const bool ended = program.waitForFinished(1500);
        program.kill();
        // Waiting after the kill lets the process end before its standard error is read.
        program.waitForFinished(10000);
        const std::string said = program.readAllStandardError().toStdString();
        // Reports the exit code and standard error only when the program ended early.
        EXPECT_FALSE(ended) << "ended with status " << program.exitCode() << ": " << said;
        if (*row.said) {
            EXPECT_THAT(said, HasSubstr(row.said));
        }
    }
}

// A display number that no X server on this machine answers: neither its socket nor its lock
// file exists.
std::string DisplayWithoutServer() {
    // Returns the first number from 91 upward for which neither the X socket nor the lock file
    // exists.
    for (int number = 91;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) &&
            !std::filesystem::exists("/tmp/.X" + n + "-lock")) {
            return ":" + n;
        }
    }
}

struct NoDisplayCase {
    const char* what;
    std::vector<std::pair<QString, std::string>> environment;
    std::string expected_line;
};

// Started without a display, the program says so in one line and ends with status 1, whichever
// platforms Qt chooses to try.
TEST(StartupTest, WithoutADisplayTheExecutableSaysSoInOneLine) {
    const std::string no_server = DisplayWithoutServer();
    const NoDisplayCase cases[] = {
        {"no DISPLAY",
         {},
         "Tributino richiede un display grafico e non ne ha trovato nessuno (piattaforma "
         "provata: xcb con DISPLAY non impostata).\n"},
        {"a DISPLAY without an X server",
         {{"DISPLAY", no_server}},
         "Tributino richiede un display grafico e non ne ha trovato nessuno (piattaforma "
         "provata: xcb con DISPLAY=" +
             no_server + ").\n"},
        {"a Wayland session without a compositor",
         {{"XDG_SESSION_TYPE", "wayland"}},
         "Tributino richiede un display grafico e non ne ha trovato nessuno (piattaforme "
         "provate: wayland con WAYLAND_DISPLAY non impostata, xcb con DISPLAY non "
         "impostata).\n"},
    };
    for (const NoDisplayCase& row : cases) {
        SCOPED_TRACE(row.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removes every variable that chooses a display, platform or session. Only the row's own
        // entries then decide what the program tries.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"}) {
            environment.remove(name);
        }
        for (const auto& [name, value] : row.environment) {
            environment.insert(name, QString::fromStdString(value));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TRIBUTINO_EXECUTABLE, {});
        // The program must end by itself within 10 seconds.
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        // Standard error must equal the expected line exactly, so nothing else may be printed.
        // Standard output must stay empty.
        EXPECT_EQ(program.readAllStandardError().toStdString(), row.expected_line);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    }
}

}  // namespace
