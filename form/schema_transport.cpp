// Page "Mezzi di trasporto": the boat, vehicle and aircraft groups.

#include <string_view>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

using platform::PropertyList;

// Titles of the boat and vehicle group boxes (GroupBox2 and GroupBox3); the aircraft group's
// caption, "Aeromobili", is written in its record.
constexpr std::string_view kBoatsTitle = "Navi e imbarcazioni da diporto";
constexpr std::string_view kVehiclesTitle = "Autoveicoli e altri mezzi di trasporto a motore";

// Column captions of the three groups: each group shows type, share and months; the
// registration-year caption is used by boats and vehicles only.
constexpr std::string_view kTypeCaption = "Tipo";
constexpr std::string_view kYearCaption = "Anno Prima Immatricolazione";
// Each "\r" starts a new line in a Wrapped label, so this caption takes three lines, and its
// labels are 51 high; the residence page's share caption has two lines.
constexpr std::string_view kShareCaption = "%\rsost.\rspese";
constexpr std::string_view kMonthsCaption = "Utilizzo\rin mesi";
// Used only by StaticText4, the aircraft group's label over the flying-club boxes.
constexpr std::string_view kAeroclubCaption = "Appartiene ad aeroclub";

// A popup menu's rows come as one string with "\r" between rows and no trailing separator, so this
// list gives four rows with "Nessuno" first. Both TipoNI elements get the same list through
// kTipoNI.
constexpr std::string_view kTipoNIChoices =
    "Nessuno\r"
    "Imbarcazioni da diporto di stazza lorda superiore a 3 t. e fino a 50 t. con propulsione a "
    "vela\r"
    "Imbarcazioni da diporto di stazza lorda non superiore a 50 t. con propulsione a motore di "
    "potenza superiore a 25 HP effettivi\r"
    "Navi di stazza superiore a 50 t.";

// Six rows, "Nessuno" first, shared by all four TipoAV elements. kTipoAV sets no TextSize, so
// these menus keep their kind's baseline size, while the boat menus use size 9.
constexpr std::string_view kTipoAVChoices =
    "Nessuno\r"
    "Autoveicoli con alimentazione a benzina\r"
    "Autoveicoli con alimentazione a gasolio\r"
    "Camper e autocaravan\r"
    "Motocicli con cilindrata superiore a 250 cc\r"
    "Roulotte";

// Five rows, "Nessuno" first, for the three TipoAM elements. PotenzaAM gets no InitialValue at
// creation.
constexpr std::string_view kTipoAMChoices =
    "Nessuno\r"
    "Aerei da turismo\r"
    "Elicotteri da turismo\r"
    "Alianti e motoalianti\r"
    "Ultraleggeri e deltaplani a motore";

// What every element of an array carries beyond its kind's baseline.
const PropertyList kTipoNI = {{"InitialValue", kTipoNIChoices},
                              {"TextSize", 9},
                              {"HelpTag", "Selezionare il tipo di imbarcazione"}};
// Masked takes as many digits as the mask has, so five digits here, up to 99999. The one field
// holds either the length in cm or the tonnage, matching the "Lunghezza / Stazza" label above it.
const PropertyList kLunghNI =
    Masked("99999", "Inserire la lunghezza dell'imbarcazione in cm. o la stazza in t.");
// Four digits, up to 9999 HP; the two HPNI fields sit under the "HP" label StaticText43.
const PropertyList kHPNI = Masked("9999", "Inserire la potenza in HP effettivi");
// Six digits, up to 999999, for the agreed rent of each CanoneNI element.
const PropertyList kCanoneNI =
    Masked("999999",
           "Inserire l'ammontare del canone pattuito, se in locazione per periodi non superiori, "
           "complessivamente, a tre mesi all\u2019anno ");
// Four digits for the count of seasonal crew, under the label StaticText8.
const PropertyList kPersNI =
    Masked("9999", "Inserire le unit\u00e0 di pesonale stagionale effettivamente imbarcato");
// One list serves both the two ImmatrNI fields of the boats and the four ImmatrAV fields of the
// vehicles; four digits hold a year such as 2010.
const PropertyList kImmatr = Masked("9999", "Inserire l'anno di prima immatricolazione");

// Same shape as kTipoNI but without TextSize; the vehicle menus are 268 wide against the boats'
// 156.
const PropertyList kTipoAV = {{"InitialValue", kTipoAVChoices},
                              {"HelpTag", "Selezionare il tipo di automezzo"}};
// One four-digit field takes either HP or cc, the choice depending on the type row, as the "HP /
// cc" label says. A motorcycle of 1200 cc fits; 12000 cc would not.
const PropertyList kHPAV =
    Masked("9999", "Inserire la potenza in HP o, se motocicli, la cilindrata in cc");

// Shared by the three TipoAM elements; each row of the aircraft group pairs one type menu with one
// PotenzaAM menu of the same index.
const PropertyList kTipoAM = {{"InitialValue", kTipoAMChoices},
                              {"HelpTag", "Selezionare il tipo di aeromobile"}};
// The power classes are filled in once a type is chosen.
const PropertyList kPotenzaAM = Help("Selezionare la potenza dell'aeromobile");
// Four digits, up to 9999 flight hours, for each OreVoloAM element.
const PropertyList kOreVoloAM = Masked("9999", "Inserire le ore di volo");
// The flying-club box starts disabled; only aeroplanes and helicopters enable it.
const PropertyList kAeroclubAM = {{"Enabled", false},
                                  {"HelpTag", "Barrare se appartenente ad aeroclub"}};

// clang-format off
const std::vector<ControlRecord> kRecords = {
    // pos, name, index, kind, page, container, {left, top, width, height}, tab index, values
    // Boats: two rows; the focus runs along a row from type to months, then to the next
    {  2, "GroupBox2",    S, GB, 1, P,  { 39, 217, 731, 143},  1, Caption(kBoatsTitle)},
    {  3, "StaticText5",  S, ST, 1, G2, {115, 260,  48,  20},  7, Text(kTypeCaption)},
    {  4, "StaticText6",  S, ST, 1, G2, {208, 255, 102,  31},  3, Wrapped("Lunghezza / Stazza")},
    {  5, "StaticText7",  S, ST, 1, G2, {447, 255, 111,  31},  5, Wrapped(kYearCaption)},
    {  6, "StaticText8",  S, ST, 1, G2, {564, 255,  80,  35},  6, Wrapped("Pers.stag. imbarcato")},
    {  7, "PersNI",       0, EF, 1, G2, {577, 288,  53,  22}, 14, kPersNI},
    {  8, "StaticText9",  S, ST, 1, G2, {365, 254,  80,  31},  4, Wrapped("Canone pattuito")},
    {  9, "TipoNI",       0, PM, 1, G2, { 51, 290, 156,  20},  9, kTipoNI},
    { 10, "LunghNI",      0, EF, 1, G2, {219, 288,  80,  22}, 10, kLunghNI},
    { 11, "CanoneNI",     0, EF, 1, G2, {365, 287,  80,  22}, 12, kCanoneNI},
    { 12, "ImmatrNI",     0, EF, 1, G2, {462, 288,  80,  22}, 13, kImmatr},
    { 13, "PersNI",       1, EF, 1, G2, {577, 323,  53,  22}, 22, kPersNI},
    { 14, "ImmatrNI",     1, EF, 1, G2, {462, 323,  80,  22}, 21, kImmatr},
    { 15, "CanoneNI",     1, EF, 1, G2, {365, 322,  80,  22}, 20, kCanoneNI},
    { 16, "LunghNI",      1, EF, 1, G2, {219, 323,  80,  22}, 18, kLunghNI},
    { 17, "TipoNI",       1, PM, 1, G2, { 51, 325, 156,  20}, 17, kTipoNI},
    { 18, "StaticText43", S, ST, 1, G2, {325, 260,  25,  20},  8, Text("HP")},
    { 19, "HPNI",         0, EF, 1, G2, {315, 288,  39,  22}, 11, kHPNI},
    { 20, "HPNI",         1, EF, 1, G2, {315, 323,  39,  22}, 19, kHPNI},
    { 21, "Canvas2",      S, CV, 1, G2, { 51, 242,  38,  38},  0, {}},
    { 22, "StaticText47", S, ST, 1, G2, {642, 239,  54,  51},  1, Wrapped(kShareCaption)},
    { 23, "StaticText48", S, ST, 1, G2, {698, 250,  64,  36},  2, Wrapped(kMonthsCaption)},
    { 24, "PercNI",       0, PC, 1, G2, {642, 288,  52,  22}, 15, {}},
    { 25, "PercNI",       1, PC, 1, G2, {642, 322,  52,  22}, 23, {}},
    { 26, "MesiNI",       0, MS, 1, G2, {709, 288,  46,  22}, 16, {}},
    { 27, "MesiNI",       1, MS, 1, G2, {709, 323,  46,  22}, 24, {}},

    // Vehicles: four rows
    { 28, "GroupBox3",    S, GB, 1, P,  { 39, 367, 731, 215},  2, Caption(kVehiclesTitle)},
    { 29, "StaticText10", S, ST, 1, G3, {160, 409,  36,  20},  4, Text(kTypeCaption)},
    { 30, "TipoAV",       0, PM, 1, G3, { 51, 441, 268,  20},  6, kTipoAV},
    { 31, "StaticText13", S, ST, 1, G3, {449, 403, 110,  33},  2, Wrapped(kYearCaption)},
    { 32, "ImmatrAV",     0, EF, 1, G3, {467, 441,  80,  22},  8, kImmatr},
    { 33, "ImmatrAV",     1, EF, 1, G3, {467, 475,  80,  22}, 13, kImmatr},
    { 34, "TipoAV",       1, PM, 1, G3, { 51, 475, 268,  20}, 11, kTipoAV},
    { 35, "ImmatrAV",     2, EF, 1, G3, {467, 513,  80,  22}, 18, kImmatr},
    { 36, "TipoAV",       2, PM, 1, G3, { 51, 513, 268,  20}, 16, kTipoAV},
    { 37, "ImmatrAV",     3, EF, 1, G3, {467, 548,  80,  22}, 23, kImmatr},
    { 38, "TipoAV",       3, PM, 1, G3, { 51, 548, 268,  20}, 21, kTipoAV},
    { 39, "HPAV",         0, EF, 1, G3, {348, 441,  80,  22},  7, kHPAV},
    { 40, "HPAV",         1, EF, 1, G3, {348, 475,  80,  22}, 12, kHPAV},
    { 41, "HPAV",         2, EF, 1, G3, {348, 513,  80,  22}, 17, kHPAV},
    { 42, "HPAV",         3, EF, 1, G3, {348, 548,  80,  22}, 22, kHPAV},
    { 43, "StaticText12", S, ST, 1, G3, {352, 409,  76,  20},  5, Centred("HP / cc")},
    { 44, "Canvas1",      S, CV, 1, G3, { 51, 391,  38,  38},  1, {}},
    { 45, "StaticText49", S, ST, 1, G3, {577, 385,  54,  51},  0, Wrapped(kShareCaption)},
    { 46, "StaticText50", S, ST, 1, G3, {679, 401,  64,  36},  3, Wrapped(kMonthsCaption)},
    { 47, "PercAV",       0, PC, 1, G3, {564, 441,  80,  22},  9, {}},
    { 48, "MesiAV",       0, MS, 1, G3, {683, 441,  50,  22}, 10, {}},
    { 49, "PercAV",       1, PC, 1, G3, {564, 475,  80,  22}, 14, {}},
    { 50, "PercAV",       2, PC, 1, G3, {564, 513,  80,  22}, 19, {}},
    { 51, "PercAV",       3, PC, 1, G3, {564, 548,  80,  22}, 24, {}},
    { 52, "MesiAV",       1, MS, 1, G3, {683, 475,  50,  22}, 15, {}},
    { 53, "MesiAV",       2, MS, 1, G3, {683, 513,  50,  22}, 20, {}},
    { 54, "MesiAV",       3, MS, 1, G3, {683, 548,  50,  22}, 25, {}},

    // Aircraft: three rows
    {144, "GroupBox1",    S, GB, 1, P,  { 39,  48, 731, 167},  0, Caption("Aeromobili")},
    {145, "StaticText1",  S, ST, 1, G1, {114,  87,  52,  20},  2, Text(kTypeCaption)},
    {146, "TipoAM",       0, PM, 1, G1, { 50, 117, 149,  20},  7, kTipoAM},
    {147, "StaticText2",  S, ST, 1, G1, {282,  87,  62,  20},  3, Text("Potenza")},
    {148, "PotenzaAM",    0, PM, 1, G1, {236, 117, 155,  20},  8, kPotenzaAM},
    {149, "StaticText3",  S, ST, 1, G1, {414,  87, 100,  20},  4, Text("Ore di volo")},
    {150, "OreVoloAM",    0, EF, 1, G1, {413, 115,  80,  22},  9, kOreVoloAM},
    {151, "StaticText4",  S, ST, 1, G1, {501,  86, 100,  34},  5, Wrapped(kAeroclubCaption)},
    {152, "AeroclubAM",   0, CB, 1, G1, {539, 118,  24,  20}, 10, kAeroclubAM},
    {153, "AeroclubAM",   1, CB, 1, G1, {539, 153,  24,  20}, 16, kAeroclubAM},
    {154, "OreVoloAM",    1, EF, 1, G1, {413, 150,  80,  22}, 15, kOreVoloAM},
    {155, "PotenzaAM",    1, PM, 1, G1, {236, 152, 155,  20}, 14, kPotenzaAM},
    {156, "TipoAM",       1, PM, 1, G1, { 50, 152, 149,  20}, 13, kTipoAM},
    {157, "AeroclubAM",   2, CB, 1, G1, {539, 188,  24,  20}, 22, kAeroclubAM},
    {158, "OreVoloAM",    2, EF, 1, G1, {413, 185,  80,  22}, 21, kOreVoloAM},
    {159, "PotenzaAM",    2, PM, 1, G1, {236, 187, 155,  20}, 20, kPotenzaAM},
    {160, "TipoAM",       2, PM, 1, G1, { 50, 187, 149,  20}, 19, kTipoAM},
    {161, "Canvas3",      S, CV, 1, G1, { 50,  69,  38,  38},  0, {}},
    {162, "StaticText45", S, ST, 1, G1, {600,  69,  54,  51},  1, Wrapped(kShareCaption)},
    {163, "StaticText46", S, ST, 1, G1, {691,  85,  64,  36},  6, Wrapped(kMonthsCaption)},
    {164, "PercAM",       0, PC, 1, G1, {587, 117,  80,  22}, 11, {}},
    {165, "MesiAM",       0, MS, 1, G1, {698, 117,  50,  22}, 12, {}},
    {166, "PercAM",       1, PC, 1, G1, {587, 150,  80,  22}, 17, {}},
    {167, "PercAM",       2, PC, 1, G1, {587, 186,  80,  22}, 23, {}},
    {168, "MesiAM",       1, MS, 1, G1, {698, 152,  50,  22}, 18, {}},
    {169, "MesiAM",       2, MS, 1, G1, {698, 185,  50,  22}, 24, {}},
};
// clang-format on

}  // namespace

// Returns a copy of the table, so a caller may change what it gets without touching kRecords.
// Positions ascend within the table, 2 to 54 and then 144 to 169, and the range from 55 to 143
// holds other pages' records, such as the residences at 55 to 105. Window1::CreateBatch chooses
// records by position range rather than by table order, so the batch for 1 to 50 takes positions 2
// to 50 from here. Tab indices start again at 0 inside each group box, with the boxes themselves
// at 0 to 2 on the panel.
std::vector<ControlRecord> TransportPageRecords() {
    return kRecords;
}
