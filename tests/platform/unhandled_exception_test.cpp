// An exception that escapes program code never reaches Qt: it is reported once, naming its
// class, and the process shuts down in order with a failure status. The process-level cases
// run as death tests: the child runs the whole process and exits with its status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "menu_fixture.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/exceptions.h"
#include "support/ui_helpers.h"

namespace {

// Not derived from std::exception: still named in the report.
struct CalcoloInterrotto {};

struct ClassNameCase {
    const char* name;
    std::function<void()> raise;
    std::string expected;
};

void PrintTo(const ClassNameCase& row, std::ostream* os) {
    *os << row.name;
}

const ClassNameCase kClassNameCases[] = {
    {"NilObject", [] { platform::Deref(static_cast<int*>(nullptr)); }, "NilObjectException"},
    {"IllegalCast", [] { throw platform::IllegalCastException("Nome"); }, "IllegalCastException"},
    {"OutOfBounds", [] { throw platform::OutOfBoundsException(); }, "OutOfBoundsException"},
    {"PlatformBase", [] { throw platform::RuntimeException(); }, "RuntimeException"},
    {"StandardException", [] { throw std::runtime_error("x"); }, "std::runtime_error"},
    {"StandardLogicError", [] { throw std::out_of_range("x"); }, "std::out_of_range"},
    {"OwnClass", [] { throw CalcoloInterrotto(); }, "(anonymous namespace)::CalcoloInterrotto"},
    {"NotAClass", [] { throw 42; }, "int"},
};

class ExceptionClassNameTest : public testing::TestWithParam<ClassNameCase> {};

TEST_P(ExceptionClassNameTest, NamesTheClassInTheReport) {
    const ClassNameCase& row = GetParam();
    std::exception_ptr error;
    try {
        row.raise();
    } catch (...) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(platform::ExceptionClassName(error), row.expected);
    EXPECT_NE(platform::UnhandledExceptionMessage(error).find(row.expected), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, ExceptionClassNameTest, testing::ValuesIn(kClassNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DerefTest, GivesTheObjectOrRaisesNilObjectException) {
    int value = 7;
    EXPECT_EQ(&platform::Deref(&value), &value);
    EXPECT_THROW(platform::Deref(static_cast<int*>(nullptr)), platform::NilObjectException);
}

// What the child process saw.
struct ChildState {
    int message_boxes = 0;
    int handler_runs = 0;
    bool released = false;
    bool event_loop_ran = false;
    bool late_handler_ran = false;
};
ChildState g_child;

// Counts the message boxes that the child shows.
class MessageBoxCounter : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            ++g_child.message_boxes;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the whole process in the child, answering the report, prints what happened for the
// parent to match, and exits with the process's status.
[[noreturn]] void RunProcessAndExit(const std::function<void()>& startup,
                                    const std::function<void()>& release) {
    MessageBoxCounter counter;
    qApp->installEventFilter(&counter);
    int argc = 1;
    char name[] = "unhandled_exception_test";
    char* argv[] = {name, nullptr};
    int status = -1;
    const testsupport::DialogSeen report = testsupport::ExpectDialog(
        [&] { status = platform::RunProcess(argc, argv, startup, release); });
    std::fprintf(stderr, "boxes=%d runs=%d released=%d loop=%d late=%d message=[%s]\n",
                 g_child.message_boxes, g_child.handler_runs, g_child.released,
                 g_child.event_loop_ran, g_child.late_handler_ran, report.text.c_str());
    std::fflush(stderr);
    std::exit(status);
}

void Release() {
    g_child.released = true;
}

// Start-ups that open a window and make one of its handlers throw once the event loop runs.
void ButtonHandlerThrows() {
    auto& window = platform::NewWindow<platformtest::TestWindow>();
    window.build = [](platformtest::TestWindow& w) {
        auto& button = w.Add<platform::PushButton>("Calcola", platformtest::At(10, 10, 100, 24));
        button.InstallInstanceEventHandler("Action", [](platform::Control&) {
            ++g_child.handler_runs;
            platform::Deref(static_cast<platform::Window*>(nullptr));
        });
    };
    window.Constructor();
    QWidget* button = window.Get<platform::PushButton>("Calcola").Widget();
    QTimer::singleShot(0, button, [button] { testsupport::Click(button); });
}

std::unique_ptr<platform::MenuBar> g_bar;

menutest::MenuWindow& OpenWindowWithMenus() {
    g_bar = menutest::MakeMenuBar();
    auto& window = platform::NewWindow<menutest::MenuWindow>();
    window.SetMenuBar(g_bar.get());
    window.Constructor();
    return window;
}

void MenuHandlerThrows() {
    auto& window = OpenWindowWithMenus();
    window.AddMenuHandler("ArchivioInfosu", []() -> bool {
        ++g_child.handler_runs;
        throw std::runtime_error("menu handler");
    });
    QTimer::singleShot(0, window.Widget(),
                       [&window] { menutest::ActionFor(window, "Info su Tributino")->trigger(); });
}

void EnableMenuItemsThrows() {
    auto& window = OpenWindowWithMenus();
    window.enable_menu_items = [] {
        ++g_child.handler_runs;
        throw platform::IllegalCastException("PopupMenu");
    };
    // A shortcut brings the menus up to date before it is handled.
    QTimer::singleShot(0, window.Widget(), [&window] {
        (void)QTest::qWaitForWindowActive(window.Widget());
        QTest::keyClick(window.Widget(), Qt::Key_E, Qt::ControlModifier);
    });
}

void StartupThrows() {
    // Were the event loop to run despite the failure, this would show it.
    QTimer::singleShot(1000, qApp, [] {
        g_child.event_loop_ran = true;
        platform::Quit();
    });
    throw platform::OutOfBoundsException();
}

void QuitAtOnce() {
    QTimer::singleShot(0, qApp, [] { platform::Quit(); });
}

void ReleaseThrows() {
    g_child.released = true;
    throw std::logic_error("release");
}

struct FailureCase {
    const char* name;
    void (*startup)();
    void (*release)();
    const char* expected;  // matched against what the child prints
};

void PrintTo(const FailureCase& row, std::ostream* os) {
    *os << row.name;
}

const FailureCase kFailureCases[] = {
    {"ButtonHandler", ButtonHandlerThrows, Release,
     "boxes=1 runs=1 released=1 loop=0 late=0 message=\\[[^]]*NilObjectException"},
    {"MenuCommandHandler", MenuHandlerThrows, Release,
     "boxes=1 runs=1 released=1 loop=0 late=0 message=\\[[^]]*std::runtime_error"},
    {"EnableMenuItemsBeforeAShortcut", EnableMenuItemsThrows, Release,
     "boxes=1 runs=1 released=1 loop=0 late=0 message=\\[[^]]*IllegalCastException"},
    {"StartupBeforeTheEventLoop", StartupThrows, Release,
     "boxes=1 runs=0 released=1 loop=0 late=0 message=\\[[^]]*OutOfBoundsException"},
    {"ReleaseAfterAQuit", QuitAtOnce, ReleaseThrows,
     "boxes=1 runs=0 released=1 loop=0 late=0 message=\\[[^]]*std::logic_error"},
};

class UnhandledExceptionTest : public testing::TestWithParam<FailureCase> {};

TEST_P(UnhandledExceptionTest, IsReportedOnceAndEndsTheProcessInOrder) {
    const FailureCase& row = GetParam();
    EXPECT_EXIT(RunProcessAndExit(row.startup, row.release), testing::ExitedWithCode(1),
                row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, UnhandledExceptionTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first click's handler throws and leaves another handler to throw while the report is on
// screen; a second click throws once the report is closed. Only the first is reported.
void HandlersKeepThrowing() {
    auto& window = platform::NewWindow<platformtest::TestWindow>();
    window.build = [](platformtest::TestWindow& w) {
        auto& button = w.Add<platform::PushButton>("Calcola", platformtest::At(10, 10, 100, 24));
        button.InstallInstanceEventHandler("Action", [](platform::Control&) {
            if (++g_child.handler_runs == 1) {
                QTimer::singleShot(0, qApp, [] {
                    platform::Guarded([] {
                        g_child.late_handler_ran = true;
                        throw std::runtime_error("while reporting");
                    });
                });
                throw platform::NilObjectException();
            }
            throw std::logic_error("after the report");
        });
    };
    window.Constructor();
    QWidget* button = window.Get<platform::PushButton>("Calcola").Widget();
    QTimer::singleShot(0, button, [button] {
        testsupport::Click(button);
        testsupport::Click(button);
    });
}

TEST(UnhandledExceptionTest, LaterExceptionsAreNotReportedAgain) {
    EXPECT_EXIT(RunProcessAndExit(HandlersKeepThrowing, Release), testing::ExitedWithCode(1),
                "boxes=1 runs=2 released=1 loop=0 late=1 message=\\[[^]]*NilObjectException");
}

}  // namespace
