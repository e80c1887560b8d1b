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

// A text typed into a field of a row, or into a single field (row -1).
struct Entry {
    const char* field;
    int row;
    const char* text;
};

// Choices (pop-up rows) and ticks of the form where everything counts.
struct Choice {
    const char* popup;
    int row;
    int choice;
};

struct Tick {
    const char* box;
    int row;
};

// Aeroplane 301-450 HP in a flying club, helicopter, glider; sailing boat, ship; petrol car,
// camper, motorcycle, caravan; a main residence by region and one in bare ownership; secondary
// residences in bare ownership, let seasonally, in timeshare and abroad.
constexpr std::array<Choice, 12> kEveryChoice = {{
    {"TipoAM", 0, 1},
    {"PotenzaAM", 0, 5},
    {"TipoAM", 1, 2},
    {"TipoAM", 2, 3},
    {"TipoNI", 0, 1},
    {"TipoNI", 1, 3},
    {"TipoAV", 0, 1},
    {"TipoAV", 1, 3},
    {"TipoAV", 2, 4},
    {"TipoAV", 3, 5},
    {"UbicRP", 0, 1},
    {"UbicRS", 3, 4},
}};

constexpr std::array<Tick, 4> kEveryTick = {{
    {"AeroclubAM", 0},
    {"NudaRP", 1},
    {"NudaRS", 0},
    {"LocStRS", 1},
}};

constexpr std::array<Entry, 26> kEveryEntry = {{
    {"OreVoloAM", 0, "100"}, {"OreVoloAM", 1, "10"},    {"OreVoloAM", 2, "20"},
    {"LunghNI", 0, "1000"},  {"LunghNI", 1, "60"},      {"PersNI", 1, "1"},
    {"HPAV", 0, "18"},       {"ImmatrAV", 0, "2005"},   {"HPAV", 1, "23"},
    {"HPAV", 2, "600"},      {"MqRP", 0, "100"},        {"MutuoRP", 1, "5000"},
    {"MutuoRS", 0, "3000"},  {"MqRS", 0, "150"},        {"CanoneRS", 1, "2000"},
    {"SettRS", 2, "2"},      {"MqRS", 2, "60"},         {"MqRS", 3, "100"},
    {"ColfFT", -1, "1"},     {"ColfPT", -1, "500"},     {"CCorsaPr", -1, "1"},
    {"CEquitPr", -1, "1"},   {"CCorsaPe", -1, "1"},     {"CEquitPe", -1, "1"},
    {"Premio", -1, "1500"},  {"IncrPatr", -1, "60000"},
}};

// A user's choice reaches the program through the widget's own signal.
void Choose(Window1& window, const char* popup, int row, int choice) {
    auto* combo = static_cast<QComboBox*>(window.Get<platform::PopupMenu>(popup, row).Widget());
    combo->setCurrentIndex(choice);
}

// Row -1 is a single field.
void Enter(Window1& window, const char* field, int row, const char* text) {
    auto& edit = row < 0 ? window.Get<platform::EditField>(field)
                         : window.Get<platform::EditField>(field, row);
    edit.SetText(text);
}

// Where the run's report shows, as a user watches it.
void ShowResultPage(Window1& window) {
    window.Get<platform::TabPanel>("TabPanel1").SetValue(kResultPage);
    Settle();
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
    ShowResultPage(window);
}

void FillEveryRow(Window1& window) {
    for (const Choice& choice : kEveryChoice) {
        Choose(window, choice.popup, choice.row, choice.choice);
    }
    for (const Tick& tick : kEveryTick) {
        window.Get<platform::CheckBox>(tick.box, tick.row).SetValue(true);
    }
    for (const Entry& entry : kEveryEntry) {
        Enter(window, entry.field, entry.row, entry.text);
    }
    ShowResultPage(window);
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
