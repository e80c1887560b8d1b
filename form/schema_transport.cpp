// Page "Mezzi di trasporto": the boat, vehicle and aircraft groups.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "form/control_record.h"
#include "form/schema_pages.h"

namespace {

constexpr int kPage = 1;
constexpr std::string_view kTabPanel = "TabPanel1";

constexpr const char* kTypeCaption = "Tipo";
constexpr const char* kYearCaption = "Anno Prima Immatricolazione";
constexpr const char* kShareCaption = "%\rsost.\rspese";
constexpr const char* kMonthsCaption = "Utilizzo\rin mesi";
constexpr const char* kYearHelp = "Inserire l'anno di prima immatricolazione";

constexpr const char* kTipoNIChoices =
    "Nessuno\r"
    "Imbarcazioni da diporto di stazza lorda superiore a 3 t. e fino a 50 t. con propulsione a "
    "vela\r"
    "Imbarcazioni da diporto di stazza lorda non superiore a 50 t. con propulsione a motore di "
    "potenza superiore a 25 HP effettivi\r"
    "Navi di stazza superiore a 50 t.";

constexpr const char* kTipoAVChoices =
    "Nessuno\r"
    "Autoveicoli con alimentazione a benzina\r"
    "Autoveicoli con alimentazione a gasolio\r"
    "Camper e autocaravan\r"
    "Motocicli con cilindrata superiore a 250 cc\r"
    "Roulotte";

constexpr const char* kTipoAMChoices =
    "Nessuno\r"
    "Aerei da turismo\r"
    "Elicotteri da turismo\r"
    "Alianti e motoalianti\r"
    "Ultraleggeri e deltaplani a motore";

// A label's caption, centred and free to run over several lines.
platform::PropertyList CentredLines(const char* text) {
    return {{"Text", text}, {"TextAlign", 1}, {"Multiline", true}};
}

// One column of asset rows: an array whose elements share left edge, size and values; element
// r is row r and stands at tops[r], created at positions[r].
struct Column {
    std::string_view name;
    ControlKind kind;
    std::vector<int> positions;
    int left;
    int width;
    int height;
    std::vector<int> tops;
    platform::PropertyList values;
};

// Appends the elements of a group's columns, given left to right. The focus runs along a row
// and then on to the next: first_tab_index + columns * row + column.
void AddRows(std::vector<ControlRecord>& records, std::string_view group, int first_tab_index,
             const std::vector<Column>& columns) {
    const int column_count = static_cast<int>(columns.size());
    for (int column = 0; column < column_count; ++column) {
        const Column& c = columns[static_cast<std::size_t>(column)];
        for (std::size_t row = 0; row < c.positions.size(); ++row) {
            const int tab_index = first_tab_index + column_count * static_cast<int>(row) + column;
            records.push_back({c.positions[row], c.name, static_cast<int32_t>(row), c.kind, kPage,
                               group, c.left, c.tops[row], c.width, c.height, tab_index, c.values});
        }
    }
}

// "Navi e imbarcazioni da diporto": two boat rows.
void AddBoatGroup(std::vector<ControlRecord>& records) {
    constexpr std::string_view kGroup = "GroupBox2";
    records.insert(
        records.end(),
        {
            {2,
             "GroupBox2",
             kSingle,
             ControlKind::GroupBox,
             kPage,
             kTabPanel,
             39,
             217,
             731,
             143,
             1,
             {{"Caption", "Navi e imbarcazioni da diporto"}}},
            {3,
             "StaticText5",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             115,
             260,
             48,
             20,
             7,
             {{"Text", kTypeCaption}}},
            {4, "StaticText6", kSingle, ControlKind::StaticText, kPage, kGroup, 208, 255, 102, 31,
             3, CentredLines("Lunghezza / Stazza")},
            {5, "StaticText7", kSingle, ControlKind::StaticText, kPage, kGroup, 447, 255, 111, 31,
             5, CentredLines(kYearCaption)},
            {6, "StaticText8", kSingle, ControlKind::StaticText, kPage, kGroup, 564, 255, 80, 35, 6,
             CentredLines("Pers.stag. imbarcato")},
            {8, "StaticText9", kSingle, ControlKind::StaticText, kPage, kGroup, 365, 254, 80, 31, 4,
             CentredLines("Canone pattuito")},
            {18,
             "StaticText43",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             325,
             260,
             25,
             20,
             8,
             {{"Text", "HP"}}},
            {21, "Canvas2", kSingle, ControlKind::Canvas, kPage, kGroup, 51, 242, 38, 38, 0, {}},
            {22, "StaticText47", kSingle, ControlKind::StaticText, kPage, kGroup, 642, 239, 54, 51,
             1, CentredLines(kShareCaption)},
            {23, "StaticText48", kSingle, ControlKind::StaticText, kPage, kGroup, 698, 250, 64, 36,
             2, CentredLines(kMonthsCaption)},
        });
    AddRows(records, kGroup, 9,
            {
                {"TipoNI",
                 ControlKind::PopupMenu,
                 {9, 17},
                 51,
                 156,
                 20,
                 {290, 325},
                 {{"InitialValue", kTipoNIChoices},
                  {"TextSize", 9},
                  {"HelpTag", "Selezionare il tipo di imbarcazione"}}},
                {"LunghNI",
                 ControlKind::EditField,
                 {10, 16},
                 219,
                 80,
                 22,
                 {288, 323},
                 {{"Mask", "99999"},
                  {"HelpTag", "Inserire la lunghezza dell'imbarcazione in cm. o la stazza in t."}}},
                {"HPNI",
                 ControlKind::EditField,
                 {19, 20},
                 315,
                 39,
                 22,
                 {288, 323},
                 {{"Mask", "9999"}, {"HelpTag", "Inserire la potenza in HP effettivi"}}},
                {"CanoneNI",
                 ControlKind::EditField,
                 {11, 15},
                 365,
                 80,
                 22,
                 {287, 322},
                 {{"Mask", "999999"},
                  {"HelpTag",
                   "Inserire l'ammontare del canone pattuito, se in locazione per periodi non "
                   "superiori, complessivamente, a tre mesi all\u2019anno "}}},
                {"ImmatrNI",
                 ControlKind::EditField,
                 {12, 14},
                 462,
                 80,
                 22,
                 {288, 323},
                 {{"Mask", "9999"}, {"HelpTag", kYearHelp}}},
                {"PersNI",
                 ControlKind::EditField,
                 {7, 13},
                 577,
                 53,
                 22,
                 {288, 323},
                 {{"Mask", "9999"},
                  {"HelpTag",
                   "Inserire le unit\u00e0 di pesonale stagionale effettivamente imbarcato"}}},
                {"PercNI", ControlKind::efPerc, {24, 25}, 642, 52, 22, {288, 322}, {}},
                {"MesiNI", ControlKind::efMesi, {26, 27}, 709, 46, 22, {288, 323}, {}},
            });
}

// "Autoveicoli e altri mezzi di trasporto a motore": four vehicle rows.
void AddVehicleGroup(std::vector<ControlRecord>& records) {
    constexpr std::string_view kGroup = "GroupBox3";
    const std::vector<int> kRowTops = {441, 475, 513, 548};
    records.insert(
        records.end(),
        {
            {28,
             "GroupBox3",
             kSingle,
             ControlKind::GroupBox,
             kPage,
             kTabPanel,
             39,
             367,
             731,
             215,
             2,
             {{"Caption", "Autoveicoli e altri mezzi di trasporto a motore"}}},
            {29,
             "StaticText10",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             160,
             409,
             36,
             20,
             4,
             {{"Text", kTypeCaption}}},
            {31, "StaticText13", kSingle, ControlKind::StaticText, kPage, kGroup, 449, 403, 110, 33,
             2, CentredLines(kYearCaption)},
            {43,
             "StaticText12",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             352,
             409,
             76,
             20,
             5,
             {{"Text", "HP / cc"}, {"TextAlign", 1}}},
            {44, "Canvas1", kSingle, ControlKind::Canvas, kPage, kGroup, 51, 391, 38, 38, 1, {}},
            {45, "StaticText49", kSingle, ControlKind::StaticText, kPage, kGroup, 577, 385, 54, 51,
             0, CentredLines(kShareCaption)},
            {46, "StaticText50", kSingle, ControlKind::StaticText, kPage, kGroup, 679, 401, 64, 36,
             3, CentredLines(kMonthsCaption)},
        });
    AddRows(
        records, kGroup, 6,
        {
            {"TipoAV",
             ControlKind::PopupMenu,
             {30, 34, 36, 38},
             51,
             268,
             20,
             kRowTops,
             {{"InitialValue", kTipoAVChoices}, {"HelpTag", "Selezionare il tipo di automezzo"}}},
            {"HPAV",
             ControlKind::EditField,
             {39, 40, 41, 42},
             348,
             80,
             22,
             kRowTops,
             {{"Mask", "9999"},
              {"HelpTag", "Inserire la potenza in HP o, se motocicli, la cilindrata in cc"}}},
            {"ImmatrAV",
             ControlKind::EditField,
             {32, 33, 35, 37},
             467,
             80,
             22,
             kRowTops,
             {{"Mask", "9999"}, {"HelpTag", kYearHelp}}},
            {"PercAV", ControlKind::efPerc, {47, 49, 50, 51}, 564, 80, 22, kRowTops, {}},
            {"MesiAV", ControlKind::efMesi, {48, 52, 53, 54}, 683, 50, 22, kRowTops, {}},
        });
}

// "Aeromobili": three aircraft rows.
void AddAircraftGroup(std::vector<ControlRecord>& records) {
    constexpr std::string_view kGroup = "GroupBox1";
    records.insert(
        records.end(),
        {
            {144,
             "GroupBox1",
             kSingle,
             ControlKind::GroupBox,
             kPage,
             kTabPanel,
             39,
             48,
             731,
             167,
             0,
             {{"Caption", "Aeromobili"}}},
            {145,
             "StaticText1",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             114,
             87,
             52,
             20,
             2,
             {{"Text", kTypeCaption}}},
            {147,
             "StaticText2",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             282,
             87,
             62,
             20,
             3,
             {{"Text", "Potenza"}}},
            {149,
             "StaticText3",
             kSingle,
             ControlKind::StaticText,
             kPage,
             kGroup,
             414,
             87,
             100,
             20,
             4,
             {{"Text", "Ore di volo"}}},
            {151, "StaticText4", kSingle, ControlKind::StaticText, kPage, kGroup, 501, 86, 100, 34,
             5, CentredLines("Appartiene ad aeroclub")},
            {161, "Canvas3", kSingle, ControlKind::Canvas, kPage, kGroup, 50, 69, 38, 38, 0, {}},
            {162, "StaticText45", kSingle, ControlKind::StaticText, kPage, kGroup, 600, 69, 54, 51,
             1, CentredLines(kShareCaption)},
            {163, "StaticText46", kSingle, ControlKind::StaticText, kPage, kGroup, 691, 85, 64, 36,
             6, CentredLines(kMonthsCaption)},
        });
    AddRows(
        records, kGroup, 7,
        {
            {"TipoAM",
             ControlKind::PopupMenu,
             {146, 156, 160},
             50,
             149,
             20,
             {117, 152, 187},
             {{"InitialValue", kTipoAMChoices}, {"HelpTag", "Selezionare il tipo di aeromobile"}}},
            // The power classes are filled in once a type is chosen.
            {"PotenzaAM",
             ControlKind::PopupMenu,
             {148, 155, 159},
             236,
             155,
             20,
             {117, 152, 187},
             {{"HelpTag", "Selezionare la potenza dell'aeromobile"}}},
            {"OreVoloAM",
             ControlKind::EditField,
             {150, 154, 158},
             413,
             80,
             22,
             {115, 150, 185},
             {{"Mask", "9999"}, {"HelpTag", "Inserire le ore di volo"}}},
            // The flying-club box starts disabled; only aeroplanes and helicopters enable it.
            {"AeroclubAM",
             ControlKind::CheckBox,
             {152, 153, 157},
             539,
             24,
             20,
             {118, 153, 188},
             {{"Enabled", false}, {"HelpTag", "Barrare se appartenente ad aeroclub"}}},
            {"PercAM", ControlKind::efPerc, {164, 166, 167}, 587, 80, 22, {117, 150, 186}, {}},
            {"MesiAM", ControlKind::efMesi, {165, 168, 169}, 698, 50, 22, {117, 152, 185}, {}},
        });
}

}  // namespace

std::vector<ControlRecord> TransportPageRecords() {
    std::vector<ControlRecord> records;
    AddBoatGroup(records);
    AddVehicleGroup(records);
    AddAircraftGroup(records);
    std::ranges::sort(records, {}, &ControlRecord::position);
    return records;
}
