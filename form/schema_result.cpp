// Page "Risultato": taxpayer, tax year, the run and print buttons and the report.

#include <string_view>
#include <utility>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

constexpr int kPage = 4;

// Every control of this page lies directly on it.
ControlRecord OnPage(int position, std::string_view name, ControlKind kind, int left, int top,
                     int width, int height, int tab_index, platform::PropertyList values) {
    return {position, name, kSingle, kind,   kPage,     "TabPanel1",
            left,     top,  width,   height, tab_index, std::move(values)};
}

}  // namespace

std::vector<ControlRecord> ResultPageRecords() {
    using K = ControlKind;
    return {
        // Report field, rewritten by each calculation run
        OnPage(127, "EditField1", K::EditField, 28, 121, 735, 445, 6,
               {{"Multiline", true}, {"Styled", true}, {"ReadOnly", true}}),
        // Run button, tax-year label and pop-up (its rows come when the window opens)
        OnPage(128, "PushButton1", K::PushButton, 411, 88, 154, 20, 5,
               {{"Caption", "Esegui il calcolo"},
                {"Default", true},
                {"HelpTag", "Esegue il calcolo in base ai dati inseriti"}}),
        OnPage(129, "StaticText41", K::StaticText, 458, 57, 114, 20, 2,
               {{"Text", "Anno di imposta"}}),
        OnPage(130, "AnnoImp", K::PopupMenu, 577, 56, 80, 20, 3,
               {{"HelpTag", "Selezionare l'anno di imposta"}}),
        // Print button
        OnPage(132, "PushButton2", K::PushButton, 128, 88, 130, 20, 4,
               {{"Caption", "Stampa il calcolo"}, {"HelpTag", "Stampa il calcolo visualizzato"}}),
        // Taxpayer
        OnPage(142, "StaticText44", K::StaticText, 28, 57, 100, 20, 0, {{"Text", "Contribuente"}}),
        OnPage(143, "Contrib", K::EditField, 128, 54, 306, 22, 1,
               {{"LimitText", 30}, {"HelpTag", "Inserire i dati anagrafici del contribuente"}}),
    };
}
