// Page "Altre spese": domestic staff, horses, insurance premiums and asset increases.

#include <string_view>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

using platform::PropertyList;

// Caption of StaticText29, the label of the full-time staff row whose count goes into ColfFT.
constexpr std::string_view kFullTimeCaption = "a tempo pieno e conviventi";
// Caption of StaticText31, the part-time staff row whose worked hours go into ColfPT.
constexpr std::string_view kPartTimeCaption = "a tempo parziale e non conviventi";
// Caption of StaticText33, grouping the racing and riding horses kept by the owner (CCorsaPr,
// CEquitPr).
constexpr std::string_view kOwnHorsesCaption = "Cavalli mantenuti in proprio";
// Caption of StaticText38, grouping the horses at livery (CCorsaPe, CEquitPe).
constexpr std::string_view kLiveryCaption = "Cavalli a pensione";
// Caption of StaticText42, the label of IncrPatr.
constexpr std::string_view kIncreasesCaption = "Spese per incrementi patrimoniali";

// Help tag of ColfFT, passed to Masked together with "999".
constexpr std::string_view kColfFTHelp =
    "Inserire il numero di collaboratori familiari a tempo pieno e conviventi (non addetti "
    "esclusivamente all\u2019assistenza di infermi ed invalidi)";
// Help tag of ColfPT, passed with "99999", the longest pattern among the staff and horse fields.
constexpr std::string_view kColfPTHelp =
    "Inserire le ore lavorate dai collaboratori familiari a tempo parziale e non conviventi (non "
    "addetti esclusivamente all\u2019assistenza di infermi ed invalidi)";
// Help tags of the four horse fields, each passed to Masked with "9999".
constexpr std::string_view kCCorsaPrHelp =
    "Inserire il numero di cavalli da corsa mantenuti in proprio";
constexpr std::string_view kCEquitPrHelp =
    "Inserire il numero di cavalli da equitazione mantenuti in proprio";
constexpr std::string_view kCCorsaPeHelp = "Inserire il numero di cavalli da corsa a pensione";
constexpr std::string_view kCEquitPeHelp =
    "Inserire il numero di cavalli da equitazione a pensione";
// Help tag of Premio; like the label text of StaticText39, it ends with a carriage return.
constexpr std::string_view kPremioHelp =
    "Inserire l\u2019ammontare del premio di assicurazione (escluso quelle relative "
    "all\u2019utilizzo di veicoli a motore, sulla vita e quelle contro infortuni e malattie)\r";
// Help tag of IncrPatr, passed with "9999999" like Premio's.
constexpr std::string_view kIncrPatrHelp =
    "Inserire la quota degli incrementi patrimoniali, derivanti, ad esempio, dall'acquisto di "
    "immobili";

// Properties of StaticText39: the text replaces the baseline "", Multiline turns on, and TextSize
// 12 replaces the baseline 0, in a 173 by 77 box.
const PropertyList kInsuranceLabel = {
    {"Text",
     "Assicurazioni di ogni tipo (escluso quelle relative all\u2019utilizzo di veicoli a motore, "
     "sulla vita e quelle contro infortuni e malattie)\r"},
    {"Multiline", true},
    {"TextSize", 12}};

// One fifth or one sixth of the asset increases counts.
const PropertyList kUnSesto = {
    {"Caption", "1/6"},
    {"HelpTag",
     "Selezionare per considerare nel calcolo 1/6 dell'incremento patrimonaile (ante D.L. "
     "203/2005)"}};
// Value true makes 1/5 the preselected choice, while UnSesto keeps the baseline false; both radio
// buttons sit in GroupBox4, with UnQuinto first in tab order (0) and above UnSesto (top 519
// against 543).
const PropertyList kUnQuinto = {
    {"Caption", "1/5"},
    {"Value", true},
    {"HelpTag",
     "Selezionare per considerare nel calcolo 1/5 dell'incremento patrimonaile (post D.L. "
     "203/2005)"}};

// clang-format off
const std::vector<ControlRecord> kRecords = {
    // pos, name, index, kind, page, container, {left, top, width, height}, tab index, values
    // Domestic staff: labels and amount fields
    {106, "StaticText28", S, ST, 3, P,  { 35,  97, 156,  20},  8, Text("Collaboratori familiari")},
    {107, "StaticText29", S, ST, 3, P,  {213,  65, 156,  38},  3, LeftWrapped(kFullTimeCaption)},
    {108, "StaticText30", S, ST, 3, P,  {381,  73, 100,  20},  4, Text("Num.")},
    {109, "StaticText31", S, ST, 3, P,  {213, 118, 156,  38}, 10, LeftWrapped(kPartTimeCaption)},
    {110, "StaticText32", S, ST, 3, P,  {381, 127, 100,  20}, 11, Text("Ore lavorate")},
    {111, "ColfFT",       S, EF, 3, P,  {461,  71,  80,  22},  5, Masked("999", kColfFTHelp)},
    {112, "ColfPT",       S, EF, 3, P,  {461, 125,  80,  22}, 12, Masked("99999", kColfPTHelp)},
    {113, "Separator1",   S, SE, 3, P,  {212, 105, 536,   4},  9, {}},

    // Horses: labels and amount fields
    {114, "StaticText33", S, ST, 3, P,  { 35, 228, 128,  33}, 21, LeftWrapped(kOwnHorsesCaption)},
    {115, "StaticText34", S, ST, 3, P,  {213, 200, 111,  20}, 17, Text("Cavalli da corsa")},
    {116, "CCorsaPr",     S, EF, 3, P,  {461, 198,  80,  22}, 18, Masked("9999", kCCorsaPrHelp)},
    {117, "CEquitPr",     S, EF, 3, P,  {461, 233,  80,  22}, 23, Masked("9999", kCEquitPrHelp)},
    {118, "StaticText35", S, ST, 3, P,  {213, 235, 148,  20}, 22, Text("Cavalli da equitazione")},
    {119, "CEquitPe",     S, EF, 3, P,  {461, 318,  80,  22}, 33, Masked("9999", kCEquitPeHelp)},
    {120, "CCorsaPe",     S, EF, 3, P,  {461, 283,  80,  22}, 28, Masked("9999", kCCorsaPeHelp)},
    {121, "StaticText36", S, ST, 3, P,  {213, 320, 148,  20}, 32, Text("Cavalli da equitazione")},
    {122, "StaticText37", S, ST, 3, P,  {213, 285, 111,  20}, 27, Text("Cavalli da corsa")},
    {123, "StaticText38", S, ST, 3, P,  { 35, 298, 100,  34}, 31, LeftWrapped(kLiveryCaption)},

    // Insurance premiums
    {124, "StaticText39", S, ST, 3, P,  { 33, 400, 173,  77}, 38, kInsuranceLabel},
    {125, "StaticText40", S, ST, 3, P,  {217, 400, 100,  20}, 39, Text("Premio")},
    {126, "Premio",       S, EF, 3, P,  {398, 400,  80,  22}, 40, Masked("9999999", kPremioHelp)},

    // Asset increases, of which one fifth or one sixth counts
    {133, "StaticText42", S, ST, 3, P,  { 33, 535, 152,  34}, 45, LeftWrapped(kIncreasesCaption)},
    {134, "IncrPatr",     S, EF, 3, P,  {398, 519,  80,  22}, 43, Masked("9999999", kIncrPatrHelp)},
    {135, "GroupBox4",    S, GB, 3, P,  {544, 497, 100,  72}, 44, Caption("Calcolare")},
    {136, "UnSesto",      S, RB, 3, G4, {553, 543,  75,  20},  1, kUnSesto},
    {137, "UnQuinto",     S, RB, 3, G4, {553, 519,  75,  20},  0, kUnQuinto},

    // Lines between the sections
    {138, "Separator2",   S, SE, 3, P,  { 35, 173, 713,   8}, 15, {}},
    {139, "Separator3",   S, SE, 3, P,  { 35, 265, 713,   8}, 26, {}},
    {140, "Separator4",   S, SE, 3, P,  { 35, 352, 713,   8}, 36, {}},
    {141, "Separator5",   S, SE, 3, P,  { 35, 477, 713,   8}, 41, {}},

    // Section pictures
    {171, "Canvas5",      S, CV, 3, P,  { 35,  55,  38,  38},  2, {}},
    {172, "Canvas6",      S, CV, 3, P,  { 35, 181,  38,  38}, 16, {}},
    {173, "Canvas7",      S, CV, 3, P,  { 35, 361,  38,  38}, 37, {}},
    {174, "Canvas8",      S, CV, 3, P,  { 35, 493,  38,  38}, 42, {}},

    // Headings of the share and months columns
    {175, "StaticText51", S, ST, 3, P,  {562,  46,  82,  20},  0, Text("% sost.spese")},
    {176, "StaticText52", S, ST, 3, P,  {668,  46,  80,  20},  1, Text("Util.in mesi")},

    // Share and months fields of the expense rows; they take their mask, text and help tag
    // when the window opens
    {177, "PercFT",       S, PC, 3, P,  {564,  71,  80,  22},  6, {}},
    {178, "MesiFT",       S, MS, 3, P,  {677,  71,  51,  22},  7, {}},
    {179, "PercPT",       S, PC, 3, P,  {564, 125,  80,  22}, 13, {}},
    {180, "MesiPT",       S, MS, 3, P,  {677, 125,  51,  22}, 14, {}},
    {181, "PercCorsaPr",  S, PC, 3, P,  {564, 198,  80,  22}, 19, {}},
    {182, "PercEquitPr",  S, PC, 3, P,  {564, 233,  80,  22}, 24, {}},
    {183, "PercCorsaPe",  S, PC, 3, P,  {564, 283,  80,  22}, 29, {}},
    {184, "PercEquitPe",  S, PC, 3, P,  {564, 318,  80,  22}, 34, {}},
    {185, "MesiCorsaPr",  S, MS, 3, P,  {677, 198,  51,  22}, 20, {}},
    {186, "MesiEquitPr",  S, MS, 3, P,  {677, 233,  51,  22}, 25, {}},
    {187, "MesiCorsaPe",  S, MS, 3, P,  {677, 283,  51,  22}, 30, {}},
    {188, "MesiEquitPe",  S, MS, 3, P,  {677, 318,  51,  22}, 35, {}},
};
// clang-format on

}  // namespace

// Returns a copy of the table on each call. Its positions run 106 to 126, 133 to 141 and 171 to
// 188, so FormSchema's sort interleaves them with the other pages' records. Every record is on
// page 3; only the two radio buttons name another container, the group box. The share and months
// fields carry no values, so PropertyListFor gives them baselines, and efPerc and efMesi set their
// mask, text and help tag in Event_Open.
std::vector<ControlRecord> OtherExpensesPageRecords() {
    return kRecords;
}
