/*
 * Checks the main window's menu items in three settings, all driven by the shared kAccessors
 * table: against the global menu bar, against a partial bar from BarWithEseguiOnly, and with no
 * bar at all. The other tests choose the two calculation items as a user would, through
 * ChooseFromMenu, or by name through HandleMenuCommand. They then watch the report field
 * EditField1 and the Action events of PushButton2. Tests that give a window a locally owned bar
 * point the window elsewhere before that bar goes out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>

#include "form/menu_bar1.h"
#include "menu_actions.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/menu.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

// The name is both the failure message and the key handed to Lookup, so it must match the item's
// name in the bar.
struct AccessorCase {
    const char* name;
    std::function<platform::MenuItem*(Window1&)> accessor;
};

// Fourteen items, one per accessor of Window1; an accessor left out of this table is checked by
// none of the three accessor tests.
const std::vector<AccessorCase> kAccessors = {
    {"EditMenu", [](Window1& w) { return w.EditMenu(); }},
    {"EditSelectAll", [](Window1& w) { return w.EditSelectAll(); }},
    {"UntitledMenu0", [](Window1& w) { return w.UntitledMenu0(); }},
    {"EditClear", [](Window1& w) { return w.EditClear(); }},
    {"EditPaste", [](Window1& w) { return w.EditPaste(); }},
    {"EditCopy", [](Window1& w) { return w.EditCopy(); }},
    {"EditCut", [](Window1& w) { return w.EditCut(); }},
    {"UntitledMenu1", [](Window1& w) { return w.UntitledMenu1(); }},
    {"EditUndo", [](Window1& w) { return w.EditUndo(); }},
    {"MenuFile", [](Window1& w) { return w.MenuFile(); }},
    {"FileQuit", [](Window1& w) { return w.FileQuit(); }},
    {"ArchivioStampailcalcolo", [](Window1& w) { return w.ArchivioStampailcalcolo(); }},
    {"ArchivioEseguiilcalcolo", [](Window1& w) { return w.ArchivioEseguiilcalcolo(); }},
    {"ArchivioInfosu", [](Window1& w) { return w.ArchivioInfosu(); }},
};

std::unique_ptr<platform::MenuItem> Item(const char* name, const char* text) {
    auto item = std::make_unique<platform::MenuItem>();
    item->SetName(name);
    item->SetText(text);
    return item;
}

// A menu bar with "Archivio" and only the item "Esegui il calcolo".
std::unique_ptr<platform::MenuBar> BarWithEseguiOnly() {
    auto bar = std::make_unique<platform::MenuBar>();
    bar->Append(Item("MenuFile", "Archivio"));
    // Child finds the new Archivio menu by the name just given, so the second item is nested under
    // it rather than added to the bar itself.
    platform::Deref(bar->Child("MenuFile"))
        .Append(Item("ArchivioEseguiilcalcolo", "Esegui il calcolo"));
    return bar;
}

class MenuItemsTest : public MainWindowTest {
  protected:
    // Records the presses of "Stampa il calcolo" by the Action they raise.
    const std::vector<std::string>& RecordPrintButtonPresses() {
        // The lambda captures this, so the vector it fills lives as long as the test and the
        // returned reference stays valid; each press appends the raising control's name.
        Main()
            .Get<platform::PushButton>("PushButton2")
            .InstallInstanceEventHandler(
                "Action", [this](platform::Control& raised) { pressed_.push_back(raised.Name()); });
        return pressed_;
    }

  private:
    std::vector<std::string> pressed_;
};

TEST_F(MenuItemsTest, EachAccessorFindsTheItemOfItsName) {
    MenuBar1& bar = global::MenuBar1();
    // Each accessor must return a non-null item that is the very object the global bar holds under
    // that name, not merely an item with the same name.
    for (const AccessorCase& accessor : kAccessors) {
        platform::MenuItem* found = accessor.accessor(Main());
        EXPECT_NE(found, nullptr) << accessor.name;
        EXPECT_EQ(found, bar.Lookup(accessor.name)) << accessor.name;
    }
}

TEST(MenuItemAccessorTest, ItemTheBarDoesNotHoldGivesNone) {
    Window1 window;
    std::unique_ptr<platform::MenuBar> bar = BarWithEseguiOnly();
    window.SetMenuBar(bar.get());
    for (const AccessorCase& accessor : kAccessors) {
        const std::string name = accessor.name;
        // Only the two items BarWithEseguiOnly adds are held; for FileQuit, say, held is false and
        // the accessor must give nullptr instead of raising.
        const bool held = name == "MenuFile" || name == "ArchivioEseguiilcalcolo";
        EXPECT_EQ(accessor.accessor(window), held ? bar->Lookup(name) : nullptr) << name;
    }
    // bar is declared after window and so is destroyed first; clearing the pointer keeps the
    // window from holding the freed bar.
    window.SetMenuBar(nullptr);
}

TEST(MenuItemAccessorTest, WindowWithoutMenuBarRaisesNilObject) {
    Window1 window;
    for (const AccessorCase& accessor : kAccessors) {
        // With no bar at all every accessor raises, unlike the partial bar above, where a missing
        // item only gives nullptr.
        EXPECT_THROW(accessor.accessor(window), platform::NilObjectException) << accessor.name;
    }
}

// Chooses the item from the window's menu as the user does: the menu is brought up to date
// when it opens, and a disabled item cannot be chosen.
void ChooseFromMenu(Window1& window, const char* text) {
    platform::UpdateMenus();
    platform::Deref(MenuAction(window, text)).trigger();
    testsupport::Settle();
}

TEST_F(MenuItemsTest, EseguiIlCalcoloRunsWhatTheButtonRuns) {
    Choose(Popup("TipoAV", 0), 1);
    Type(Field("HPAV", 0), "18");
    Type(Field("ImmatrAV", 0), "2005");
    Type(Field("Contrib"), "Rossi Mario");
    const std::string by_button = RunCalculation("2009");
    ASSERT_NE(by_button.find("Rossi Mario"), std::string::npos);

    // Emptying the report first means an equal text afterwards can only have come from the menu
    // command.
    Field("EditField1").SetText("");
    ChooseFromMenu(Main(), "Esegui il calcolo");
    EXPECT_EQ(Field("EditField1").Text(), by_button);
}

TEST_F(MenuItemsTest, StampaIlCalcoloPressesThePrintButton) {
    const std::vector<std::string>& pressed = RecordPrintButtonPresses();
    // Page 3 is the result page; the test on the input pages below shows both items cannot be
    // chosen on pages 0 to 2.
    ShowPage(3);
    ChooseFromMenu(Main(), "Stampa il calcolo");
    EXPECT_EQ(pressed, std::vector<std::string>{"PushButton2"});
}

TEST_F(MenuItemsTest, BothCommandsReportThemselvesHandled) {
    const std::vector<std::string>& pressed = RecordPrintButtonPresses();
    ShowPage(3);
    // HandleMenuCommand takes the item's name, not its visible text, and reports true once it has
    // handled the command.
    EXPECT_TRUE(Main().HandleMenuCommand("ArchivioEseguiilcalcolo"));
    EXPECT_NE(Field("EditField1").Text(), "");
    EXPECT_TRUE(Main().HandleMenuCommand("ArchivioStampailcalcolo"));
    EXPECT_EQ(pressed, std::vector<std::string>{"PushButton2"});
}

TEST_F(MenuItemsTest, OnTheInputPagesNeitherCommandCanBeChosen) {
    int printed = 0;
    Main()
        .Get<platform::PushButton>("PushButton2")
        .InstallInstanceEventHandler("Action", [&printed](platform::Control&) { ++printed; });
    for (int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        ChooseFromMenu(Main(), "Esegui il calcolo");
        ChooseFromMenu(Main(), "Stampa il calcolo");
        // Nothing ran: the report stays empty and the print counter stays at zero on every input
        // page.
        EXPECT_EQ(Field("EditField1").Text(), "");
        EXPECT_EQ(printed, 0);
    }
}

TEST_F(MenuItemsTest, AfterTheMainWindowClosesBothItemsStayDisabled) {
    ShowPage(3);
    platform::UpdateMenus();
    // The global bar outlives the window, so its items can still be looked up after Close.
    MenuBar1& bar = global::MenuBar1();
    ASSERT_TRUE(platform::Deref(bar.Lookup("ArchivioEseguiilcalcolo")).Enabled());

    Main().Close();
    testsupport::Settle();
    platform::UpdateMenus();
    EXPECT_FALSE(platform::Deref(bar.Lookup("ArchivioEseguiilcalcolo")).Enabled());
    EXPECT_FALSE(platform::Deref(bar.Lookup("ArchivioStampailcalcolo")).Enabled());
}

// With "Stampa il calcolo" missing from the bar, "Esegui il calcolo" is enabled first, then
// the missing item raises.
TEST_F(MenuItemsTest, EnablingRaisesNilObjectForAMissingItem) {
    std::unique_ptr<platform::MenuBar> bar = BarWithEseguiOnly();
    platform::MenuItem& esegui = platform::Deref(bar->Lookup("ArchivioEseguiilcalcolo"));
    // Disabling it first lets the later check prove it was enabled before the missing Stampa item
    // raised.
    esegui.SetEnabled(false);
    ShowPage(3);
    Main().SetMenuBar(bar.get());
    EXPECT_THROW(Main().Event_EnableMenuItems(), platform::NilObjectException);
    EXPECT_TRUE(esegui.Enabled());
    // Puts the global bar back before the local one is destroyed at the end of the test.
    Main().SetMenuBar(&global::MenuBar1());
}

TEST(MenuItemEnablingTest, WindowWithoutTabPanelRaisesNilObject) {
    Window1 window;
    window.SetMenuBar(&global::MenuBar1());
    // A bare Window1 holds the global bar but no tab panel, and enabling raises rather than
    // returning.
    EXPECT_THROW(window.Event_EnableMenuItems(), platform::NilObjectException);
    window.SetMenuBar(nullptr);
}

}  // namespace
