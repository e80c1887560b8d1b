#include "main_window_driver.h"

#include <QComboBox>
#include <array>

#include "form/menu_bar1.h"
#include "form/window1.h"
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/tab_panel.h"
#include "platform/window.h"
#include "settle.h"
#include "shell/startup.h"

namespace bench {
namespace {

struct CarRow {
    int type;  // 1 petrol, 2 diesel
    const char* power;
    const char* registered;
};

constexpr std::array<CarRow, 4> kCars = {{
    {1, "18", "2005"},
    {2, "22", "2007"},
    {1, "26", "2001"},
    {2, "15", "2009"},
}};

struct ResidenceRow {
    int location;  // a region group, 1 to 3
    const char* area;
    const char* mortgage;
    const char* rent;
};

constexpr std::array<ResidenceRow, 2> kMainResidences = {{
    {1, "95", "6000", "4800"},
    {3, "140", "9000", "7200"},
}};

constexpr int kResultPage = 3;

// A user's choice reaches the program through the widget's own signal.
void Choose(Window1& window, const char* popup, int row, int choice) {
    auto* combo = static_cast<QComboBox*>(window.Get<platform::PopupMenu>(popup, row).Widget());
    combo->setCurrentIndex(choice);
}

void Enter(Window1& window, const char* field, int row, const char* text) {
    window.Get<platform::EditField>(field, row).SetText(text);
}

}  // namespace

void StartApplication() {
    if (!platform::GetAppObject()) {
        NewAppInstance();
        ApplicationAddMenuHandlers();
    }
}

Window1& OpenMainWindow() {
    Window1& window = global::Window1();
    Settle();
    return window;
}

void CloseMainWindow() {
    if (Window1* open = platform::GetImplicitWindow<Window1>()) {
        open->Close();
        Settle();
    }
}

void FillCarsAndMainResidences(Window1& window) {
    for (int row = 0; row < static_cast<int>(kCars.size()); ++row) {
        const CarRow& car = kCars[static_cast<size_t>(row)];
        Choose(window, "TipoAV", row, car.type);
        Enter(window, "HPAV", row, car.power);
        Enter(window, "ImmatrAV", row, car.registered);
    }
    for (int row = 0; row < static_cast<int>(kMainResidences.size()); ++row) {
        const ResidenceRow& home = kMainResidences[static_cast<size_t>(row)];
        Choose(window, "UbicRP", row, home.location);
        Enter(window, "MqRP", row, home.area);
        Enter(window, "MutuoRP", row, home.mortgage);
        Enter(window, "CanoneRP", row, home.rent);
    }
    window.Get<platform::TabPanel>("TabPanel1").SetValue(kResultPage);
    Settle();
}

void RunCalculation(Window1& window) {
    window.Get<platform::PushButton>("PushButton1").Push();
}

std::string ReportText(Window1& window) {
    return window.Get<platform::EditField>("EditField1").Text();
}

void StopApplication() {
    platform::ReleaseWindows();
    global::ReleaseMenuBar1();
    Settle();
}

}  // namespace bench
