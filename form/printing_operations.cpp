#include "calc/print_report.h"
#include "form/window1.h"

// The button "Stampa il calcolo": prints the result as it stands.
void Window1::PushButton2_Action(platform::Control& raised) {
    (void)raised;
    calc::PrintReport(*this);
}
