// Page "Altre spese": domestic staff, horses, insurance premiums and asset increases.

#include <string_view>
#include <utility>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

constexpr int kPage = 3;
constexpr std::string_view kPanel = "TabPanel1";

// Column grid of the expense rows: amount, share of the expense, months of use.
constexpr int kAmountLeft = 461;
constexpr int kAmountWidth = 80;
constexpr int kShareLeft = 564;
constexpr int kShareWidth = 80;
constexpr int kMonthsLeft = 677;
constexpr int kMonthsWidth = 51;
constexpr int kRowHeight = 22;

constexpr std::string_view kColfFTHelp =
    "Inserire il numero di collaboratori familiari a tempo pieno e conviventi (non addetti "
    "esclusivamente all\u2019assistenza di infermi ed invalidi)";
constexpr std::string_view kColfPTHelp =
    "Inserire le ore lavorate dai collaboratori familiari a tempo parziale e non conviventi (non "
    "addetti esclusivamente all\u2019assistenza di infermi ed invalidi)";
constexpr std::string_view kInsuranceText =
    "Assicurazioni di ogni tipo (escluso quelle relative all\u2019utilizzo di veicoli a motore, "
    "sulla vita e quelle contro infortuni e malattie)\r";
constexpr std::string_view kPremioHelp =
    "Inserire l\u2019ammontare del premio di assicurazione (escluso quelle relative "
    "all\u2019utilizzo di veicoli a motore, sulla vita e quelle contro infortuni e malattie)\r";
constexpr std::string_view kIncrPatrHelp =
    "Inserire la quota degli incrementi patrimoniali, derivanti, ad esempio, dall'acquisto di "
    "immobili";
constexpr std::string_view kUnQuintoHelp =
    "Selezionare per considerare nel calcolo 1/5 dell'incremento patrimonaile (post D.L. "
    "203/2005)";
constexpr std::string_view kUnSestoHelp =
    "Selezionare per considerare nel calcolo 1/6 dell'incremento patrimonaile (ante D.L. "
    "203/2005)";

// A single control of this page; all lie directly on the page but the two radio buttons.
ControlRecord OnPage(int position, std::string_view name, ControlKind kind, int left, int top,
                     int width, int height, int tab_index, platform::PropertyList values = {},
                     std::string_view container = kPanel) {
    return {position, name, kSingle, kind,   kPage,     container,
            left,     top,  width,   height, tab_index, std::move(values)};
}

// A label on one line, or one that may run over several.
platform::PropertyList Text(std::string_view text) {
    return {{"Text", text}};
}

platform::PropertyList Lines(std::string_view text) {
    return {{"Text", text}, {"Multiline", true}};
}

// Amount field of an expense row: digits only, as many as the mask has.
ControlRecord Amount(int position, std::string_view name, int top, int tab_index,
                     std::string_view mask, std::string_view help) {
    return OnPage(position, name, ControlKind::EditField, kAmountLeft, top, kAmountWidth,
                  kRowHeight, tab_index, {{"Mask", mask}, {"HelpTag", help}});
}

// Share and months fields take their mask, text and help tag when the window opens.
ControlRecord Share(int position, std::string_view name, int top, int tab_index) {
    return OnPage(position, name, ControlKind::efPerc, kShareLeft, top, kShareWidth, kRowHeight,
                  tab_index);
}

ControlRecord Months(int position, std::string_view name, int top, int tab_index) {
    return OnPage(position, name, ControlKind::efMesi, kMonthsLeft, top, kMonthsWidth, kRowHeight,
                  tab_index);
}

}  // namespace

std::vector<ControlRecord> OtherExpensesPageRecords() {
    using K = ControlKind;
    return {
        // Domestic staff: labels and amount fields
        OnPage(106, "StaticText28", K::StaticText, 35, 97, 156, 20, 8,
               Text("Collaboratori familiari")),
        OnPage(107, "StaticText29", K::StaticText, 213, 65, 156, 38, 3,
               Lines("a tempo pieno e conviventi")),
        OnPage(108, "StaticText30", K::StaticText, 381, 73, 100, 20, 4, Text("Num.")),
        OnPage(109, "StaticText31", K::StaticText, 213, 118, 156, 38, 10,
               Lines("a tempo parziale e non conviventi")),
        OnPage(110, "StaticText32", K::StaticText, 381, 127, 100, 20, 11, Text("Ore lavorate")),
        Amount(111, "ColfFT", 71, 5, "999", kColfFTHelp),
        Amount(112, "ColfPT", 125, 12, "99999", kColfPTHelp),
        OnPage(113, "Separator1", K::Separator, 212, 105, 536, 4, 9),
        // Horses: labels and amount fields
        OnPage(114, "StaticText33", K::StaticText, 35, 228, 128, 33, 21,
               Lines("Cavalli mantenuti in proprio")),
        OnPage(115, "StaticText34", K::StaticText, 213, 200, 111, 20, 17, Text("Cavalli da corsa")),
        Amount(116, "CCorsaPr", 198, 18, "9999",
               "Inserire il numero di cavalli da corsa mantenuti in proprio"),
        Amount(117, "CEquitPr", 233, 23, "9999",
               "Inserire il numero di cavalli da equitazione mantenuti in proprio"),
        OnPage(118, "StaticText35", K::StaticText, 213, 235, 148, 20, 22,
               Text("Cavalli da equitazione")),
        Amount(119, "CEquitPe", 318, 33, "9999",
               "Inserire il numero di cavalli da equitazione a pensione"),
        Amount(120, "CCorsaPe", 283, 28, "9999",
               "Inserire il numero di cavalli da corsa a pensione"),
        OnPage(121, "StaticText36", K::StaticText, 213, 320, 148, 20, 32,
               Text("Cavalli da equitazione")),
        OnPage(122, "StaticText37", K::StaticText, 213, 285, 111, 20, 27, Text("Cavalli da corsa")),
        OnPage(123, "StaticText38", K::StaticText, 35, 298, 100, 34, 31,
               Lines("Cavalli a pensione")),
        // Insurance premiums
        OnPage(124, "StaticText39", K::StaticText, 33, 400, 173, 77, 38,
               {{"Text", kInsuranceText}, {"Multiline", true}, {"TextSize", 12}}),
        OnPage(125, "StaticText40", K::StaticText, 217, 400, 100, 20, 39, Text("Premio")),
        OnPage(126, "Premio", K::EditField, 398, 400, 80, 22, 40,
               {{"Mask", "9999999"}, {"HelpTag", kPremioHelp}}),
        // Asset increases, of which one fifth or one sixth counts
        OnPage(133, "StaticText42", K::StaticText, 33, 535, 152, 34, 45,
               Lines("Spese per incrementi patrimoniali")),
        OnPage(134, "IncrPatr", K::EditField, 398, 519, 80, 22, 43,
               {{"Mask", "9999999"}, {"HelpTag", kIncrPatrHelp}}),
        OnPage(135, "GroupBox4", K::GroupBox, 544, 497, 100, 72, 44, {{"Caption", "Calcolare"}}),
        OnPage(136, "UnSesto", K::RadioButton, 553, 543, 75, 20, 1,
               {{"Caption", "1/6"}, {"HelpTag", kUnSestoHelp}}, "GroupBox4"),
        OnPage(137, "UnQuinto", K::RadioButton, 553, 519, 75, 20, 0,
               {{"Caption", "1/5"}, {"Value", true}, {"HelpTag", kUnQuintoHelp}}, "GroupBox4"),
        // Lines between the sections
        OnPage(138, "Separator2", K::Separator, 35, 173, 713, 8, 15),
        OnPage(139, "Separator3", K::Separator, 35, 265, 713, 8, 26),
        OnPage(140, "Separator4", K::Separator, 35, 352, 713, 8, 36),
        OnPage(141, "Separator5", K::Separator, 35, 477, 713, 8, 41),
        // Section pictures
        OnPage(171, "Canvas5", K::Canvas, 35, 55, 38, 38, 2),
        OnPage(172, "Canvas6", K::Canvas, 35, 181, 38, 38, 16),
        OnPage(173, "Canvas7", K::Canvas, 35, 361, 38, 38, 37),
        OnPage(174, "Canvas8", K::Canvas, 35, 493, 38, 38, 42),
        // Headings of the share and months columns
        OnPage(175, "StaticText51", K::StaticText, 562, 46, 82, 20, 0, Text("% sost.spese")),
        OnPage(176, "StaticText52", K::StaticText, 668, 46, 80, 20, 1, Text("Util.in mesi")),
        // Share and months fields of the expense rows
        Share(177, "PercFT", 71, 6),
        Months(178, "MesiFT", 71, 7),
        Share(179, "PercPT", 125, 13),
        Months(180, "MesiPT", 125, 14),
        Share(181, "PercCorsaPr", 198, 19),
        Share(182, "PercEquitPr", 233, 24),
        Share(183, "PercCorsaPe", 283, 29),
        Share(184, "PercEquitPe", 318, 34),
        Months(185, "MesiCorsaPr", 198, 20),
        Months(186, "MesiEquitPr", 233, 25),
        Months(187, "MesiCorsaPe", 283, 30),
        Months(188, "MesiEquitPe", 318, 35),
    };
}
