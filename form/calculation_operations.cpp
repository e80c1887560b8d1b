/*
 * Connects Window1's calculation button and its named helper methods to the calc functions,
 * passing the window as both form and tables and its dati as the result rows.
 */
#include "calc/engine.h"
#include "calc/ranking.h"
#include "calc/report.h"
#include "form/window1.h"
#include "platform/edit_field.h"

// The calculation run: empty the result, compute, rank, reduce, then write the report.
void Window1::PushButton1_Action(platform::Control& raised) {
    (void)raised;
    // The report appends, so without this each run would add its report below the previous one.
    Get<platform::EditField>("EditField1").SetText("");
    EseguiCalcoli();
    // AdeguaValori reduces by position, so the rows must already be sorted highest income first.
    sortarray();
    AdeguaValori();
    calc::AppendReport(*this, dati);
}

void Window1::EseguiCalcoli() {
    calc::EseguiCalcoli(*this, *this);
}

void Window1::sortarray() {
    calc::sortarray(dati);
}

void Window1::AdeguaValori() {
    calc::AdeguaValori(dati);
}

double Window1::calcHP(double power, double length) {
    return calc::calcHP(power, length);
}

double Window1::fnProp(double amount, const std::string& share, const std::string& months) {
    return calc::fnProp(amount, share, months);
}
