#pragma once

#include <gtest/gtest.h>

#include <string>

#include "form/window1.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/tab_panel.h"

// Tests that drive the real main window: the application object and the menu bar are made
// once per test program, as start-up makes them, and every test gets a freshly opened
// Window1 (made through its global accessor) with the inputs at their defaults.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Window1& Main() { return *window_; }

    platform::EditField& Field(const char* name) { return Main().Get<platform::EditField>(name); }
    platform::EditField& Field(const char* name, int index) {
        return Main().Get<platform::EditField>(name, index);
    }
    platform::PopupMenu& Popup(const char* name) { return Main().Get<platform::PopupMenu>(name); }
    platform::PopupMenu& Popup(const char* name, int index) {
        return Main().Get<platform::PopupMenu>(name, index);
    }
    platform::CheckBox& Box(const char* name, int index) {
        return Main().Get<platform::CheckBox>(name, index);
    }

    // As the user does it: picks a row of a pop-up, types into a field over what it holds
    // (an empty text empties it), ticks a box, clicks a button, shows a page (0 = "Mezzi di
    // trasporto").
    void Choose(platform::PopupMenu& popup, int row);
    void Choose(platform::PopupMenu& popup, const std::string& text);
    void Type(platform::EditField& field, const std::string& text);
    void Tick(platform::CheckBox& box);
    void Click(platform::ButtonControl& button);
    void ShowPage(int page);
    // Gives the control the keyboard focus as a click into it does, showing its page first.
    void FocusOn(platform::RectControl& control);

    // Chooses the tax year, presses "Esegui il calcolo" and gives the report text.
    std::string RunCalculation(const std::string& year = "2009");

  private:
    Window1* window_ = nullptr;
};

// Opens a fresh main window (closing the one open before); the application object and the
// menu bar are made on the first call. For tests that do not use the fixture class.
Window1& OpenFreshMainWindow();
