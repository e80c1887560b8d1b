// Yield lets the window repaint and queued work run during a long handler, but holds the user's
// input back: a click cannot start the handler again inside itself.
#include <gtest/gtest.h>

#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/static_controls.h"
#include "support/queued_input.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace {

using platformtest::At;

using testsupport::QueueClick;

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    // Counts paints on every object the filter is installed on; here that is only the status text.
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Waits until the window is exposed, since a hidden window gets no paint events and the repaint
// test would then measure nothing.
class YieldTest : public testing::Test {
  protected:
    void SetUp() override {
        window_ = platformtest::MakeWindow([](platformtest::TestWindow& w) {
            w.Add<platform::PushButton>("Calcola", At(10, 10, 120, 24));
            w.Add<platform::StaticText>("Stato", At(10, 50, 200, 20));
        });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_->Widget()));
    }

    platform::PushButton& Button() { return window_->Get<platform::PushButton>("Calcola"); }
    platform::StaticText& Status() { return window_->Get<platform::StaticText>("Stato"); }

    std::unique_ptr<platformtest::TestWindow> window_;
};

TEST_F(YieldTest, ClickDuringAYieldWaitsUntilTheHandlerReturns) {
    int runs = 0;
    int depth = 0;
    int deepest = 0;
    int runs_seen_while_yielding = 0;
    // depth rises on entry and falls on exit, so deepest above 1 would mean the handler ran inside
    // itself.
    Button().InstallInstanceEventHandler("Action", [&](platform::Control& button) {
        ++runs;
        deepest = std::max(deepest, ++depth);
        if (runs == 1) {
            // A click is queued during the first run, and the 20 Yield calls give it every chance
            // to be delivered early.
            QueueClick(static_cast<platform::PushButton&>(button).Widget());
            for (int i = 0; i < 20; ++i) {
                platform::Yield();
            }
            // Still 1 after the yields: the queued click was held back rather than run inside the
            // handler.
            runs_seen_while_yielding = runs;
        }
        --depth;
    });

    testsupport::Click(Button().Widget());

    EXPECT_EQ(runs_seen_while_yielding, 1);
    EXPECT_EQ(runs, 1);
    // Once the handler has returned, the held click is handled without any further input.
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 2; }, 2000));
    EXPECT_EQ(deepest, 1);
}

// SetText asks for a repaint and the zero-delay timer is queued; one Yield must let both happen
// before the handler returns.
TEST_F(YieldTest, QueuedWorkRunsAndTheWindowRepaints) {
    PaintCounter counter;
    Status().Widget()->installEventFilter(&counter);
    bool timer_ran = false;
    int paints_before = -1;
    Button().InstallInstanceEventHandler("Action", [&](platform::Control&) {
        QTimer::singleShot(0, Button().Widget(), [&timer_ran] { timer_ran = true; });
        Status().SetText("Calcolo in corso");
        paints_before = counter.paints;
        platform::Yield();
        EXPECT_TRUE(timer_ran);
        EXPECT_GT(counter.paints, paints_before);
    });

    testsupport::Click(Button().Widget());

    // paints_before starts at -1, so 0 or more proves the handler ran and its checks were reached.
    EXPECT_GE(paints_before, 0);
}

}  // namespace
