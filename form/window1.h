#pragma once

#include <string>

#include "form/array_element.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tables/window_tables.h"

struct ControlRecord;

// The main window: the input form on four tab pages, the result rows `dati`, the twenty
// coefficient tables, and the operations that react to the user, calculate and print.
class Window1 : public platform::Window, public WindowTables {
  public:
    TRIBUTINO_CONTROL_ARRAYS(TRIBUTINO_ELEMENT_CLASS)

    // Construction: the window's settings and menu bar, then the 204 controls in five batches.
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();

    // Row handlers: each works on the row of the element that raised the event.
    void TipoNI_Change(platform::Control& raised);
    void TipoAV_Change(platform::Control& raised);
    void UbicRP_Change(platform::Control& raised);
    void UbicRS_Change(platform::Control& raised);
    // The calculation run of the button "Esegui il calcolo".
    void PushButton1_Action(platform::Control& raised);
    // Fills the tax years 2002 to 2009 with their year groups and selects 2009.
    void AnnoImp_Open(platform::Control& raised);
    // Prints the result text of the button "Stampa il calcolo".
    void PushButton2_Action(platform::Control& raised);
    void TipoAM_Change(platform::Control& raised);

    // The items of the window's menu bar, found by name; null when the bar has none.
    platform::MenuItem* EditMenu();
    platform::MenuItem* EditSelectAll();
    platform::MenuItem* UntitledMenu0();
    platform::MenuItem* EditClear();
    platform::MenuItem* EditPaste();
    platform::MenuItem* EditCopy();
    platform::MenuItem* EditCut();
    platform::MenuItem* UntitledMenu1();
    platform::MenuItem* EditUndo();
    platform::MenuItem* MenuFile();
    platform::QuitMenuItem* FileQuit();
    platform::MenuItem* ArchivioStampailcalcolo();
    platform::MenuItem* ArchivioEseguiilcalcolo();
    platform::AppleMenuItem* ArchivioInfosu();

    void AddMenuHandlers(platform::Window& window) override;
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    // Menu commands: each presses its button on the page "Risultato"; always handled.
    bool ArchivioEseguiilcalcolo_Action();
    bool ArchivioStampailcalcolo_Action();

    // The calculation.
    void EseguiCalcoli();
    void sortarray();
    void AdeguaValori();
    void CaricaTabelle();
    double calcHP(double power, double length);
    double fnProp(double amount, const std::string& share, const std::string& months);

  private:
    void CreateBatch(int first, int last);
    void CreateControl(const ControlRecord& record);
    template <class T>
    T* MenuItemNamed(const char* name);
};

namespace global {

// The open main window, or a new one, made, constructed and opened.
::Window1& Window1();

}  // namespace global
