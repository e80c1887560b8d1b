// Page "Risultato": taxpayer, tax year, the run and print buttons and the report.

#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

using platform::PropertyList;

// Report field, rewritten by each calculation run.
const PropertyList kReportField = {{"Multiline", true}, {"ReadOnly", true}};

const PropertyList kRunButton = {{"Caption", "Esegui il calcolo"},
                                 {"Default", true},
                                 {"HelpTag", "Esegue il calcolo in base ai dati inseriti"}};
const PropertyList kPrintButton = {{"Caption", "Stampa il calcolo"},
                                   {"HelpTag", "Stampa il calcolo visualizzato"}};

// The tax years come when the window opens.
constexpr std::string_view kAnnoImpHelp = "Selezionare l'anno di imposta";

const PropertyList kContrib = {{"LimitText", 30},
                               {"HelpTag", "Inserire i dati anagrafici del contribuente"}};

// clang-format off
const std::vector<ControlRecord> kRecords = {
    // pos, name, index, kind, page, container, {left, top, width, height}, tab index, values
    {127, "EditField1",   S, EF, 4, P,  { 28, 121, 735, 445},  6, kReportField},
    {128, "PushButton1",  S, PB, 4, P,  {411,  88, 154,  20},  5, kRunButton},
    {129, "StaticText41", S, ST, 4, P,  {458,  57, 114,  20},  2, Text("Anno di imposta")},
    {130, "AnnoImp",      S, PM, 4, P,  {577,  56,  80,  20},  3, Help(kAnnoImpHelp)},
    {132, "PushButton2",  S, PB, 4, P,  {128,  88, 130,  20},  4, kPrintButton},
    {142, "StaticText44", S, ST, 4, P,  { 28,  57, 100,  20},  0, Text("Contribuente")},
    {143, "Contrib",      S, EF, 4, P,  {128,  54, 306,  22},  1, kContrib},
};
// clang-format on

}  // namespace

std::vector<ControlRecord> ResultPageRecords() {
    return kRecords;
}
