// Form schema of the page "Residenze": the main residences (upper band, rows 0 and 1) and the
// secondary residences (lower band, rows 0 to 3). Every control lies directly on the page.

#include <string>
#include <string_view>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

using platform::PropertyList;

// Location rows of the main residences; the secondary residences add kAbroadRow.
constexpr std::string_view kLocationRows =
    "Nessuno\r"
    "Regioni Piemonte, Valle d\u2019Aosta, Lombardia, Trentino Alto Adige, Veneto, Friuli Venezia "
    "Giulia ed Emilia Romagna\r"
    "Regioni Liguria, Toscana, Marche, Umbria, Lazio ed Abruzzo\r"
    "Regioni Molise, Campania, Puglia, Basilicata, Calabria, Sicilia e Sardegna";
constexpr std::string_view kAbroadRow = "\rEstero";

// "proprietà" and "disponibilità" are stored as "a" + combining grave accent, while
// "multiproprietà" uses the precomposed letter.
constexpr std::string_view kMainHeading =
    "Residenze principali in proprieta\u0300 o altro diritto reale o detenute a titolo gratuito";
constexpr std::string_view kSecondaryHeading =
    "Residenze secondarie in proprieta\u0300 o altro diritto reale o detenute a titolo gratuito";

// Column captions found in both bands.
constexpr std::string_view kLocationCaption = "Ubicazione";
constexpr std::string_view kAreaCaption = "Mq.";
constexpr std::string_view kRentCaption = "Canone di Locazione";
constexpr std::string_view kMortgageCaption = "Rate ammortamento mutuo";
constexpr std::string_view kBareOwnershipCaption = "Nuda propr.";
constexpr std::string_view kShareCaption = "% sost.\rspese";
constexpr std::string_view kMonthsCaption = "Utilizzo\rin mesi";

PropertyList Locations(std::string_view rows) {
    return {{"InitialValue", rows}, {"TextSize", 9}, {"HelpTag", "Selezionare l'ubicazione"}};
}

// What every element of an array carries beyond its kind's baseline; the arrays of the two
// bands that share a column share its values.
const PropertyList kUbicRP = Locations(kLocationRows);
const PropertyList kUbicRS = Locations(std::string(kLocationRows) + std::string(kAbroadRow));
const PropertyList kArea = Masked("99999", "Inserire la superficie in Mq");
const PropertyList kRent = Masked("999999", "Inserire il canone di locazione");
const PropertyList kMortgage =
    Masked("9999999", "Inserire l'importo delle rate di ammortamento degli eventuali mutui");
const PropertyList kBareOwnership =
    Help("Barrare nel caso che il contribuente abbia la nuda proprieta\u0300");
const PropertyList kSeasonal = Help("Barrare se locazione stagionale");
const PropertyList kWeeks =
    Masked("99", "Inserire le settimane di disponibilita\u0300, se in multipropriet\u00e0");

// clang-format off
const std::vector<ControlRecord> kRecords = {
    // pos, name, index, kind, page, container, {left, top, width, height}, tab index, values
    // Main residences: heading, captions and row 0, then row 1 from right to left
    { 55, "StaticText14", S, ST, 2, P,  { 32,  96, 100,  20},  7, Text(kLocationCaption)},
    { 56, "UbicRP",       0, PM, 2, P,  { 32, 134, 184,  19},  9, kUbicRP},
    { 57, "StaticText15", S, ST, 2, P,  {141,  64, 511,  20},  1, Text(kMainHeading)},
    { 58, "StaticText16", S, ST, 2, P,  {236,  96,  53,  20},  8, Centred(kAreaCaption)},
    { 59, "MqRP",         0, EF, 2, P,  {236, 131,  53,  22}, 10, kArea},
    { 60, "StaticText17", S, ST, 2, P,  {293,  90, 100,  32},  2, Wrapped(kRentCaption)},
    { 61, "CanoneRP",     0, EF, 2, P,  {302, 131,  80,  22}, 11, kRent},
    { 62, "StaticText18", S, ST, 2, P,  {378,  90, 159,  32},  3, Wrapped(kMortgageCaption)},
    { 63, "MutuoRP",      0, EF, 2, P,  {417, 131,  80,  22}, 12, kMortgage},
    { 64, "MutuoRP",      1, EF, 2, P,  {417, 166,  80,  22}, 19, kMortgage},
    { 65, "CanoneRP",     1, EF, 2, P,  {302, 166,  80,  22}, 18, kRent},
    { 66, "MqRP",         1, EF, 2, P,  {236, 166,  53,  22}, 17, kArea},
    { 67, "UbicRP",       1, PM, 2, P,  { 32, 169, 184,  19}, 16, kUbicRP},

    // Secondary residences: heading, captions and row 0
    { 68, "StaticText19", S, ST, 2, P,  { 32, 212, 520,  20}, 23, Text(kSecondaryHeading)},
    { 69, "StaticText20", S, ST, 2, P,  {499, 244, 106,  32}, 27, Wrapped("Rate ammortam. mutuo")},
    { 70, "StaticText21", S, ST, 2, P,  {296, 244, 100,  32}, 24, Wrapped(kRentCaption)},
    { 71, "StaticText22", S, ST, 2, P,  {226, 250,  80,  20}, 32, Centred(kAreaCaption)},
    { 72, "StaticText23", S, ST, 2, P,  { 32, 250, 100,  20}, 31, Text(kLocationCaption)},
    { 73, "UbicRS",       0, PM, 2, P,  { 32, 284, 184,  19}, 33, kUbicRS},
    { 74, "MqRS",         0, EF, 2, P,  {236, 282,  53,  22}, 34, kArea},
    { 75, "CanoneRS",     0, EF, 2, P,  {305, 282,  80,  22}, 35, kRent},
    { 76, "MutuoRS",      0, EF, 2, P,  {512, 282,  80,  22}, 38, kMortgage},
    { 77, "LocStRS",      0, CB, 2, P,  {398, 284,  25,  20}, 36, kSeasonal},
    { 78, "StaticText24", S, ST, 2, P,  {392, 241,  34,  37}, 25, Wrapped("Loc. stag.")},
    { 79, "StaticText25", S, ST, 2, P,  {427, 244,  61,  36}, 26, Wrapped("Sett. Multip.")},
    { 80, "SettRS",       0, EF, 2, P,  {436, 282,  41,  22}, 37, kWeeks},

    // Bare-ownership boxes of both bands
    { 81, "StaticText26", S, ST, 2, P,  {549,  88,  40,  36},  4, Wrapped(kBareOwnershipCaption)},
    { 82, "NudaRP",       0, CB, 2, P,  {556, 132,  27,  20}, 13, kBareOwnership},
    { 83, "NudaRP",       1, CB, 2, P,  {556, 167,  27,  20}, 20, kBareOwnership},
    { 84, "NudaRS",       0, CB, 2, P,  {617, 281,  27,  20}, 39, kBareOwnership},
    { 85, "StaticText27", S, ST, 2, P,  {610, 242,  40,  36}, 28, Wrapped(kBareOwnershipCaption)},

    // Secondary residences, row 1 (its seasonal box comes later, at 131)
    { 86, "MutuoRS",      1, EF, 2, P,  {512, 317,  80,  22}, 47, kMortgage},
    { 87, "SettRS",       1, EF, 2, P,  {436, 317,  41,  22}, 46, kWeeks},
    { 88, "CanoneRS",     1, EF, 2, P,  {305, 317,  80,  22}, 44, kRent},
    { 89, "MqRS",         1, EF, 2, P,  {236, 317,  53,  22}, 43, kArea},
    { 90, "UbicRS",       1, PM, 2, P,  { 32, 319, 184,  19}, 42, kUbicRS},
    { 91, "NudaRS",       1, CB, 2, P,  {617, 317,  27,  20}, 48, kBareOwnership},

    // Secondary residences, row 2
    { 92, "MutuoRS",      2, EF, 2, P,  {512, 352,  80,  22}, 56, kMortgage},
    { 93, "SettRS",       2, EF, 2, P,  {436, 352,  41,  22}, 55, kWeeks},
    { 94, "LocStRS",      2, CB, 2, P,  {398, 352,  25,  20}, 54, kSeasonal},
    { 95, "CanoneRS",     2, EF, 2, P,  {305, 352,  80,  22}, 53, kRent},
    { 96, "MqRS",         2, EF, 2, P,  {236, 352,  53,  22}, 52, kArea},
    { 97, "UbicRS",       2, PM, 2, P,  { 32, 355, 184,  19}, 51, kUbicRS},
    { 98, "NudaRS",       2, CB, 2, P,  {617, 352,  27,  20}, 57, kBareOwnership},

    // Secondary residences, row 3
    { 99, "MutuoRS",      3, EF, 2, P,  {512, 387,  80,  22}, 65, kMortgage},
    {100, "SettRS",       3, EF, 2, P,  {436, 387,  41,  22}, 64, kWeeks},
    {101, "LocStRS",      3, CB, 2, P,  {398, 387,  25,  20}, 63, kSeasonal},
    {102, "CanoneRS",     3, EF, 2, P,  {305, 387,  80,  22}, 62, kRent},
    {103, "MqRS",         3, EF, 2, P,  {236, 387,  53,  22}, 61, kArea},
    {104, "UbicRS",       3, PM, 2, P,  { 32, 390, 184,  19}, 60, kUbicRS},
    {105, "NudaRS",       3, CB, 2, P,  {617, 387,  27,  20}, 66, kBareOwnership},

    // The seasonal box of secondary row 1, created among the controls of "Risultato"
    {131, "LocStRS",      1, CB, 2, P,  {398, 317,  25,  20}, 45, kSeasonal},

    // The page's picture
    {170, "Canvas4",      S, CV, 2, P,  { 32,  55,  38,  38},  0, {}},

    // Main residences: share and months captions and fields
    {189, "StaticText53", S, ST, 2, P,  {591,  87,  69,  34},  5, Wrapped(kShareCaption)},
    {190, "StaticText54", S, ST, 2, P,  {683,  86,  73,  36},  6, Wrapped(kMonthsCaption)},
    {191, "PercRP",       0, PC, 2, P,  {591, 131,  80,  22}, 14, {}},
    {192, "MesiRP",       0, MS, 2, P,  {695, 131,  49,  22}, 15, {}},
    {193, "PercRP",       1, PC, 2, P,  {591, 166,  80,  22}, 21, {}},
    {194, "MesiRP",       1, MS, 2, P,  {695, 165,  49,  22}, 22, {}},

    // Secondary residences: share and months captions and fields
    {195, "StaticText55", S, ST, 2, P,  {647, 242,  53,  34}, 29, Wrapped(kShareCaption)},
    {196, "StaticText56", S, ST, 2, P,  {695, 244,  73,  36}, 30, Wrapped(kMonthsCaption)},
    {197, "PercRS",       0, PC, 2, P,  {647, 282,  51,  22}, 40, {}},
    {198, "PercRS",       1, PC, 2, P,  {647, 317,  51,  22}, 49, {}},
    {199, "PercRS",       2, PC, 2, P,  {647, 352,  51,  22}, 58, {}},
    {200, "PercRS",       3, PC, 2, P,  {647, 387,  51,  22}, 67, {}},
    {201, "MesiRS",       0, MS, 2, P,  {710, 282,  40,  22}, 41, {}},
    {202, "MesiRS",       1, MS, 2, P,  {710, 317,  40,  22}, 50, {}},
    {203, "MesiRS",       2, MS, 2, P,  {710, 352,  40,  22}, 59, {}},
    {204, "MesiRS",       3, MS, 2, P,  {710, 387,  40,  22}, 68, {}},
};
// clang-format on

}  // namespace

std::vector<ControlRecord> ResidencePageRecords() {
    return kRecords;
}
