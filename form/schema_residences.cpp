// Form schema of the page "Residenze": the main residences (upper band, rows 0 and 1) and the
// secondary residences (lower band, rows 0 to 3). Every control lies directly on the page.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

constexpr int kPage = 2;
constexpr std::string_view kContainer = "TabPanel1";

// Location rows of the main residences; the secondary residences add kAbroadRow.
constexpr const char* kLocationRows =
    "Nessuno\r"
    "Regioni Piemonte, Valle d\u2019Aosta, Lombardia, Trentino Alto Adige, Veneto, Friuli Venezia "
    "Giulia ed Emilia Romagna\r"
    "Regioni Liguria, Toscana, Marche, Umbria, Lazio ed Abruzzo\r"
    "Regioni Molise, Campania, Puglia, Basilicata, Calabria, Sicilia e Sardegna";
constexpr const char* kAbroadRow = "\rEstero";

// "proprietà" and "disponibilità" are stored as "a" + combining grave accent, while
// "multiproprietà" uses the precomposed letter.
constexpr const char* kMainHeading =
    "Residenze principali in proprieta\u0300 o altro diritto reale o detenute a titolo gratuito";
constexpr const char* kSecondaryHeading =
    "Residenze secondarie in proprieta\u0300 o altro diritto reale o detenute a titolo gratuito";

// Column captions found in both bands.
constexpr const char* kLocationCaption = "Ubicazione";
constexpr const char* kAreaCaption = "Mq.";
constexpr const char* kRentCaption = "Canone di Locazione";
constexpr const char* kBareOwnershipCaption = "Nuda propr.";
constexpr const char* kShareCaption = "% sost.\rspese";
constexpr const char* kMonthsCaption = "Utilizzo\rin mesi";

// Help tags found in both bands.
constexpr const char* kLocationHelp = "Selezionare l'ubicazione";
constexpr const char* kAreaHelp = "Inserire la superficie in Mq";
constexpr const char* kRentHelp = "Inserire il canone di locazione";
constexpr const char* kMortgageHelp =
    "Inserire l'importo delle rate di ammortamento degli eventuali mutui";
constexpr const char* kBareOwnershipHelp =
    "Barrare nel caso che il contribuente abbia la nuda proprieta\u0300";
constexpr const char* kSeasonalHelp = "Barrare se locazione stagionale";
constexpr const char* kWeeksHelp =
    "Inserire le settimane di disponibilita\u0300, se in multipropriet\u00e0";

// What every element of one array shares: name, kind, left edge, size and values.
struct Column {
    std::string_view name;
    ControlKind kind;
    int left;
    int width;
    int height;
    platform::PropertyList values;
};

ControlRecord Element(const Column& column, int position, int32_t index, int top, int tab_index) {
    return {position,    column.name, index,        column.kind,   kPage,     kContainer,
            column.left, top,         column.width, column.height, tab_index, column.values};
}

ControlRecord Label(int position, std::string_view name, int left, int top, int width, int height,
                    int tab_index, platform::PropertyList values) {
    return {position, name,   kSingle,   ControlKind::StaticText, kPage, kContainer, left, top,
            width,    height, tab_index, std::move(values)};
}

platform::PropertyList LeftText(const char* text) {
    return {{"Text", text}};
}

platform::PropertyList CentredText(const char* text) {
    return {{"Text", text}, {"TextAlign", 1}};
}

platform::PropertyList WrappedText(const char* text) {
    return {{"Text", text}, {"TextAlign", 1}, {"Multiline", true}};
}

platform::PropertyList Locations(const std::string& rows) {
    return {{"InitialValue", rows}, {"TextSize", 9}, {"HelpTag", kLocationHelp}};
}

platform::PropertyList Masked(const char* mask, const char* help) {
    return {{"Mask", mask}, {"HelpTag", help}};
}

platform::PropertyList Help(const char* help) {
    return {{"HelpTag", help}};
}

}  // namespace

std::vector<ControlRecord> ResidencePageRecords() {
    using K = ControlKind;
    const std::string main_rows = kLocationRows;
    const std::string secondary_rows = main_rows + kAbroadRow;

    // Main residences, rows 0 and 1.
    const Column ubic_rp{"UbicRP", K::PopupMenu, 32, 184, 19, Locations(main_rows)};
    const Column mq_rp{"MqRP", K::EditField, 236, 53, 22, Masked("99999", kAreaHelp)};
    const Column canone_rp{"CanoneRP", K::EditField, 302, 80, 22, Masked("999999", kRentHelp)};
    const Column mutuo_rp{"MutuoRP", K::EditField, 417, 80, 22, Masked("9999999", kMortgageHelp)};
    const Column nuda_rp{"NudaRP", K::CheckBox, 556, 27, 20, Help(kBareOwnershipHelp)};
    const Column perc_rp{"PercRP", K::efPerc, 591, 80, 22, {}};
    const Column mesi_rp{"MesiRP", K::efMesi, 695, 49, 22, {}};

    // Secondary residences, rows 0 to 3.
    const Column ubic_rs{"UbicRS", K::PopupMenu, 32, 184, 19, Locations(secondary_rows)};
    const Column mq_rs{"MqRS", K::EditField, 236, 53, 22, Masked("99999", kAreaHelp)};
    const Column canone_rs{"CanoneRS", K::EditField, 305, 80, 22, Masked("999999", kRentHelp)};
    const Column loc_st_rs{"LocStRS", K::CheckBox, 398, 25, 20, Help(kSeasonalHelp)};
    const Column sett_rs{"SettRS", K::EditField, 436, 41, 22, Masked("99", kWeeksHelp)};
    const Column mutuo_rs{"MutuoRS", K::EditField, 512, 80, 22, Masked("9999999", kMortgageHelp)};
    const Column nuda_rs{"NudaRS", K::CheckBox, 617, 27, 20, Help(kBareOwnershipHelp)};
    const Column perc_rs{"PercRS", K::efPerc, 647, 51, 22, {}};
    const Column mesi_rs{"MesiRS", K::efMesi, 710, 40, 22, {}};

    return {
        // Main residences: heading, captions and row 0, then row 1 from right to left.
        Label(55, "StaticText14", 32, 96, 100, 20, 7, LeftText(kLocationCaption)),
        Element(ubic_rp, 56, 0, 134, 9),
        Label(57, "StaticText15", 141, 64, 511, 20, 1, LeftText(kMainHeading)),
        Label(58, "StaticText16", 236, 96, 53, 20, 8, CentredText(kAreaCaption)),
        Element(mq_rp, 59, 0, 131, 10),
        Label(60, "StaticText17", 293, 90, 100, 32, 2, WrappedText(kRentCaption)),
        Element(canone_rp, 61, 0, 131, 11),
        Label(62, "StaticText18", 378, 90, 159, 32, 3, WrappedText("Rate ammortamento mutuo")),
        Element(mutuo_rp, 63, 0, 131, 12),
        Element(mutuo_rp, 64, 1, 166, 19),
        Element(canone_rp, 65, 1, 166, 18),
        Element(mq_rp, 66, 1, 166, 17),
        Element(ubic_rp, 67, 1, 169, 16),

        // Secondary residences: heading, captions and row 0.
        Label(68, "StaticText19", 32, 212, 520, 20, 23, LeftText(kSecondaryHeading)),
        Label(69, "StaticText20", 499, 244, 106, 32, 27, WrappedText("Rate ammortam. mutuo")),
        Label(70, "StaticText21", 296, 244, 100, 32, 24, WrappedText(kRentCaption)),
        Label(71, "StaticText22", 226, 250, 80, 20, 32, CentredText(kAreaCaption)),
        Label(72, "StaticText23", 32, 250, 100, 20, 31, LeftText(kLocationCaption)),
        Element(ubic_rs, 73, 0, 284, 33),
        Element(mq_rs, 74, 0, 282, 34),
        Element(canone_rs, 75, 0, 282, 35),
        Element(mutuo_rs, 76, 0, 282, 38),
        Element(loc_st_rs, 77, 0, 284, 36),
        Label(78, "StaticText24", 392, 241, 34, 37, 25, WrappedText("Loc. stag.")),
        Label(79, "StaticText25", 427, 244, 61, 36, 26, WrappedText("Sett. Multip.")),
        Element(sett_rs, 80, 0, 282, 37),

        // Bare-ownership boxes of both bands.
        Label(81, "StaticText26", 549, 88, 40, 36, 4, WrappedText(kBareOwnershipCaption)),
        Element(nuda_rp, 82, 0, 132, 13),
        Element(nuda_rp, 83, 1, 167, 20),
        Element(nuda_rs, 84, 0, 281, 39),
        Label(85, "StaticText27", 610, 242, 40, 36, 28, WrappedText(kBareOwnershipCaption)),

        // Secondary residences, row 1 (its seasonal box comes later, at 131).
        Element(mutuo_rs, 86, 1, 317, 47),
        Element(sett_rs, 87, 1, 317, 46),
        Element(canone_rs, 88, 1, 317, 44),
        Element(mq_rs, 89, 1, 317, 43),
        Element(ubic_rs, 90, 1, 319, 42),
        Element(nuda_rs, 91, 1, 317, 48),

        // Secondary residences, row 2.
        Element(mutuo_rs, 92, 2, 352, 56),
        Element(sett_rs, 93, 2, 352, 55),
        Element(loc_st_rs, 94, 2, 352, 54),
        Element(canone_rs, 95, 2, 352, 53),
        Element(mq_rs, 96, 2, 352, 52),
        Element(ubic_rs, 97, 2, 355, 51),
        Element(nuda_rs, 98, 2, 352, 57),

        // Secondary residences, row 3.
        Element(mutuo_rs, 99, 3, 387, 65),
        Element(sett_rs, 100, 3, 387, 64),
        Element(loc_st_rs, 101, 3, 387, 63),
        Element(canone_rs, 102, 3, 387, 62),
        Element(mq_rs, 103, 3, 387, 61),
        Element(ubic_rs, 104, 3, 390, 60),
        Element(nuda_rs, 105, 3, 387, 66),

        // The seasonal box of secondary row 1, created among the controls of "Risultato".
        Element(loc_st_rs, 131, 1, 317, 45),

        // The page's picture; the canvas table gives it.
        {170, "Canvas4", kSingle, K::Canvas, kPage, kContainer, 32, 55, 38, 38, 0, {}},

        // Main residences: share and months captions and fields.
        Label(189, "StaticText53", 591, 87, 69, 34, 5, WrappedText(kShareCaption)),
        Label(190, "StaticText54", 683, 86, 73, 36, 6, WrappedText(kMonthsCaption)),
        Element(perc_rp, 191, 0, 131, 14),
        Element(mesi_rp, 192, 0, 131, 15),
        Element(perc_rp, 193, 1, 166, 21),
        Element(mesi_rp, 194, 1, 165, 22),

        // Secondary residences: share and months captions and fields.
        Label(195, "StaticText55", 647, 242, 53, 34, 29, WrappedText(kShareCaption)),
        Label(196, "StaticText56", 695, 244, 73, 36, 30, WrappedText(kMonthsCaption)),
        Element(perc_rs, 197, 0, 282, 40),
        Element(perc_rs, 198, 1, 317, 49),
        Element(perc_rs, 199, 2, 352, 58),
        Element(perc_rs, 200, 3, 387, 67),
        Element(mesi_rs, 201, 0, 282, 41),
        Element(mesi_rs, 202, 1, 317, 50),
        Element(mesi_rs, 203, 2, 352, 59),
        Element(mesi_rs, 204, 3, 387, 68),
    };
}
