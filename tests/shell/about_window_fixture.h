#pragma once

#include "platform/application.h"
#include "platform/window.h"
#include "shell/info.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

// The main window open, as after start-up; an About window a test opened goes with the test,
// even when the test failed.
class AboutWindowFixture : public MainWindowTest {
  protected:
    void TearDown() override {
        if (Info* about = platform::GetImplicitWindow<Info>()) {
            about->Close();
            testsupport::Settle();
        }
        MainWindowTest::TearDown();
    }

    // Chooses "Info su Tributino" and gives the About window that is then open.
    static Info& OpenAboutWindow() {
        platform::DispatchMenuCommand("ArchivioInfosu");
        testsupport::Settle();
        return platform::Deref(platform::GetImplicitWindow<Info>());
    }
};
