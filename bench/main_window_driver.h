#pragma once

#include <string>

class Window1;

namespace bench {

// Makes the application object and the menu bar once, as start-up does.
void StartApplication();

// Opens a fresh main window through its global accessor (construction, the open events, the
// tables) and lets it show.
Window1& OpenMainWindow();

// Closes the open main window, if any, and lets the platform release it.
void CloseMainWindow();

// Fills every car row (petrol and diesel, power, registration year) and both main-residence
// rows (location, area, mortgage, rent); the pop-ups through their widgets, as a user picks.
void FillCarsAndMainResidences(Window1& window);

// Fills every row of the form and every single expense field so that each one counts: three
// aircraft, two boats, four vehicles, two main and four secondary residences, the seven
// fields of the page "Altre spese" (22 result rows), and an asset increase.
void FillEveryRow(Window1& window);

// Presses "Esegui il calcolo".
void RunCalculation(Window1& window);
// The report the last calculation wrote.
std::string ReportText(Window1& window);

// Releases the windows and the menu bar before the QApplication goes.
void StopApplication();

}  // namespace bench
