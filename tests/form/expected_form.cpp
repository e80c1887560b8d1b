/*
 * Holds the expected layout of the main window's form as one static table of control records, and
 * answers questions about it for the form tests. Form, OfKind and Find all read that table: Form
 * hands it out by reference, OfKind copies the rows of one kind, and Find scans for a name and
 * index. IsOfKind and HasOwnClass check a live platform::Control against the table. IsOfKind uses
 * dynamic_cast, so subclasses count; HasOwnClass needs the exact dynamic type, taken from
 * KindClass for single controls and from the ElementClasses map, keyed by array name, for array
 * elements. TakesFocus judges by kind alone.
 */
#include "form/expected_form.h"

#include <map>
#include <typeindex>
#include <typeinfo>

#include "form/ef_mesi.h"
#include "form/ef_perc.h"
#include "form/window1.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/static_controls.h"
#include "platform/tab_panel.h"

namespace expected {
namespace {

// Index column value for a control that is not an element of a control array. IsElement is false
// for it, so Label gives just the name: row 111 gives "ColfFT", while row 7 (PersNI, index 0)
// gives "PersNI(0)". INT32_MIN cannot clash with a real element index, since those count up from
// 0.
constexpr int32_t S = kSingle;

// Two-letter aliases for the kind column, so that each table row fits on one line.
constexpr Kind TP = Kind::TabPanel;
constexpr Kind GB = Kind::GroupBox;
constexpr Kind ST = Kind::StaticText;
constexpr Kind SE = Kind::Separator;
constexpr Kind CV = Kind::Canvas;
constexpr Kind PB = Kind::PushButton;
constexpr Kind RB = Kind::RadioButton;
constexpr Kind PM = Kind::PopupMenu;
constexpr Kind CB = Kind::CheckBox;
constexpr Kind EF = Kind::EditField;
constexpr Kind PC = Kind::Perc;
constexpr Kind MS = Kind::Mesi;

// Values of the container column. Each must equal the name column of a tab panel or group box row,
// because children are matched to their container by string comparison. For example, the rows with
// G2 lie inside the GroupBox2 row at position 2, and a group box's own children are found by its
// name. The tab panel itself, at position 1, has an empty container and page 0. Tab values count
// within one container on one page, so they repeat: GroupBox1 and Canvas4 both have 0 on the tab
// panel, on pages 1 and 2.
constexpr const char* P = "TabPanel1";
constexpr const char* G1 = "GroupBox1";
constexpr const char* G2 = "GroupBox2";
constexpr const char* G3 = "GroupBox3";
constexpr const char* G4 = "GroupBox4";

// clang-format off
const std::vector<Control> kForm = {
    // pos name           index kind page container left top width height tab
    {  1, "TabPanel1",      S, TP, 0, "",  11,  10, 768, 588,  0},
    // Boats
    {  2, "GroupBox2",      S, GB, 1, P,   39, 217, 731, 143,  1},
    {  3, "StaticText5",    S, ST, 1, G2, 115, 260,  48,  20,  7},
    {  4, "StaticText6",    S, ST, 1, G2, 208, 255, 102,  31,  3},
    {  5, "StaticText7",    S, ST, 1, G2, 447, 255, 111,  31,  5},
    {  6, "StaticText8",    S, ST, 1, G2, 564, 255,  80,  35,  6},
    {  7, "PersNI",         0, EF, 1, G2, 577, 288,  53,  22, 14},
    {  8, "StaticText9",    S, ST, 1, G2, 365, 254,  80,  31,  4},
    {  9, "TipoNI",         0, PM, 1, G2,  51, 290, 156,  20,  9},
    { 10, "LunghNI",        0, EF, 1, G2, 219, 288,  80,  22, 10},
    { 11, "CanoneNI",       0, EF, 1, G2, 365, 287,  80,  22, 12},
    { 12, "ImmatrNI",       0, EF, 1, G2, 462, 288,  80,  22, 13},
    { 13, "PersNI",         1, EF, 1, G2, 577, 323,  53,  22, 22},
    { 14, "ImmatrNI",       1, EF, 1, G2, 462, 323,  80,  22, 21},
    { 15, "CanoneNI",       1, EF, 1, G2, 365, 322,  80,  22, 20},
    { 16, "LunghNI",        1, EF, 1, G2, 219, 323,  80,  22, 18},
    { 17, "TipoNI",         1, PM, 1, G2,  51, 325, 156,  20, 17},
    { 18, "StaticText43",   S, ST, 1, G2, 325, 260,  25,  20,  8},
    { 19, "HPNI",           0, EF, 1, G2, 315, 288,  39,  22, 11},
    { 20, "HPNI",           1, EF, 1, G2, 315, 323,  39,  22, 19},
    { 21, "Canvas2",        S, CV, 1, G2,  51, 242,  38,  38,  0},
    { 22, "StaticText47",   S, ST, 1, G2, 642, 239,  54,  51,  1},
    { 23, "StaticText48",   S, ST, 1, G2, 698, 250,  64,  36,  2},
    { 24, "PercNI",         0, PC, 1, G2, 642, 288,  52,  22, 15},
    { 25, "PercNI",         1, PC, 1, G2, 642, 322,  52,  22, 23},
    { 26, "MesiNI",         0, MS, 1, G2, 709, 288,  46,  22, 16},
    { 27, "MesiNI",         1, MS, 1, G2, 709, 323,  46,  22, 24},
    // Vehicles
    { 28, "GroupBox3",      S, GB, 1, P,   39, 367, 731, 215,  2},
    { 29, "StaticText10",   S, ST, 1, G3, 160, 409,  36,  20,  4},
    { 30, "TipoAV",         0, PM, 1, G3,  51, 441, 268,  20,  6},
    { 31, "StaticText13",   S, ST, 1, G3, 449, 403, 110,  33,  2},
    { 32, "ImmatrAV",       0, EF, 1, G3, 467, 441,  80,  22,  8},
    { 33, "ImmatrAV",       1, EF, 1, G3, 467, 475,  80,  22, 13},
    { 34, "TipoAV",         1, PM, 1, G3,  51, 475, 268,  20, 11},
    { 35, "ImmatrAV",       2, EF, 1, G3, 467, 513,  80,  22, 18},
    { 36, "TipoAV",         2, PM, 1, G3,  51, 513, 268,  20, 16},
    { 37, "ImmatrAV",       3, EF, 1, G3, 467, 548,  80,  22, 23},
    { 38, "TipoAV",         3, PM, 1, G3,  51, 548, 268,  20, 21},
    { 39, "HPAV",           0, EF, 1, G3, 348, 441,  80,  22,  7},
    { 40, "HPAV",           1, EF, 1, G3, 348, 475,  80,  22, 12},
    { 41, "HPAV",           2, EF, 1, G3, 348, 513,  80,  22, 17},
    { 42, "HPAV",           3, EF, 1, G3, 348, 548,  80,  22, 22},
    { 43, "StaticText12",   S, ST, 1, G3, 352, 409,  76,  20,  5},
    { 44, "Canvas1",        S, CV, 1, G3,  51, 391,  38,  38,  1},
    { 45, "StaticText49",   S, ST, 1, G3, 577, 385,  54,  51,  0},
    { 46, "StaticText50",   S, ST, 1, G3, 679, 401,  64,  36,  3},
    { 47, "PercAV",         0, PC, 1, G3, 564, 441,  80,  22,  9},
    { 48, "MesiAV",         0, MS, 1, G3, 683, 441,  50,  22, 10},
    { 49, "PercAV",         1, PC, 1, G3, 564, 475,  80,  22, 14},
    { 50, "PercAV",         2, PC, 1, G3, 564, 513,  80,  22, 19},
    { 51, "PercAV",         3, PC, 1, G3, 564, 548,  80,  22, 24},
    { 52, "MesiAV",         1, MS, 1, G3, 683, 475,  50,  22, 15},
    { 53, "MesiAV",         2, MS, 1, G3, 683, 513,  50,  22, 20},
    { 54, "MesiAV",         3, MS, 1, G3, 683, 548,  50,  22, 25},
    // Residences
    { 55, "StaticText14",   S, ST, 2, P,   32,  96, 100,  20,  7},
    { 56, "UbicRP",         0, PM, 2, P,   32, 134, 184,  19,  9},
    { 57, "StaticText15",   S, ST, 2, P,  141,  64, 511,  20,  1},
    { 58, "StaticText16",   S, ST, 2, P,  236,  96,  53,  20,  8},
    { 59, "MqRP",           0, EF, 2, P,  236, 131,  53,  22, 10},
    { 60, "StaticText17",   S, ST, 2, P,  293,  90, 100,  32,  2},
    { 61, "CanoneRP",       0, EF, 2, P,  302, 131,  80,  22, 11},
    { 62, "StaticText18",   S, ST, 2, P,  378,  90, 159,  32,  3},
    { 63, "MutuoRP",        0, EF, 2, P,  417, 131,  80,  22, 12},
    { 64, "MutuoRP",        1, EF, 2, P,  417, 166,  80,  22, 19},
    { 65, "CanoneRP",       1, EF, 2, P,  302, 166,  80,  22, 18},
    { 66, "MqRP",           1, EF, 2, P,  236, 166,  53,  22, 17},
    { 67, "UbicRP",         1, PM, 2, P,   32, 169, 184,  19, 16},
    { 68, "StaticText19",   S, ST, 2, P,   32, 212, 520,  20, 23},
    { 69, "StaticText20",   S, ST, 2, P,  499, 244, 106,  32, 27},
    { 70, "StaticText21",   S, ST, 2, P,  296, 244, 100,  32, 24},
    { 71, "StaticText22",   S, ST, 2, P,  226, 250,  80,  20, 32},
    { 72, "StaticText23",   S, ST, 2, P,   32, 250, 100,  20, 31},
    { 73, "UbicRS",         0, PM, 2, P,   32, 284, 184,  19, 33},
    { 74, "MqRS",           0, EF, 2, P,  236, 282,  53,  22, 34},
    { 75, "CanoneRS",       0, EF, 2, P,  305, 282,  80,  22, 35},
    { 76, "MutuoRS",        0, EF, 2, P,  512, 282,  80,  22, 38},
    { 77, "LocStRS",        0, CB, 2, P,  398, 284,  25,  20, 36},
    { 78, "StaticText24",   S, ST, 2, P,  392, 241,  34,  37, 25},
    { 79, "StaticText25",   S, ST, 2, P,  427, 244,  61,  36, 26},
    { 80, "SettRS",         0, EF, 2, P,  436, 282,  41,  22, 37},
    { 81, "StaticText26",   S, ST, 2, P,  549,  88,  40,  36,  4},
    { 82, "NudaRP",         0, CB, 2, P,  556, 132,  27,  20, 13},
    { 83, "NudaRP",         1, CB, 2, P,  556, 167,  27,  20, 20},
    { 84, "NudaRS",         0, CB, 2, P,  617, 281,  27,  20, 39},
    { 85, "StaticText27",   S, ST, 2, P,  610, 242,  40,  36, 28},
    { 86, "MutuoRS",        1, EF, 2, P,  512, 317,  80,  22, 47},
    { 87, "SettRS",         1, EF, 2, P,  436, 317,  41,  22, 46},
    { 88, "CanoneRS",       1, EF, 2, P,  305, 317,  80,  22, 44},
    { 89, "MqRS",           1, EF, 2, P,  236, 317,  53,  22, 43},
    { 90, "UbicRS",         1, PM, 2, P,   32, 319, 184,  19, 42},
    { 91, "NudaRS",         1, CB, 2, P,  617, 317,  27,  20, 48},
    { 92, "MutuoRS",        2, EF, 2, P,  512, 352,  80,  22, 56},
    { 93, "SettRS",         2, EF, 2, P,  436, 352,  41,  22, 55},
    { 94, "LocStRS",        2, CB, 2, P,  398, 352,  25,  20, 54},
    { 95, "CanoneRS",       2, EF, 2, P,  305, 352,  80,  22, 53},
    { 96, "MqRS",           2, EF, 2, P,  236, 352,  53,  22, 52},
    { 97, "UbicRS",         2, PM, 2, P,   32, 355, 184,  19, 51},
    { 98, "NudaRS",         2, CB, 2, P,  617, 352,  27,  20, 57},
    { 99, "MutuoRS",        3, EF, 2, P,  512, 387,  80,  22, 65},
    {100, "SettRS",         3, EF, 2, P,  436, 387,  41,  22, 64},
    {101, "LocStRS",        3, CB, 2, P,  398, 387,  25,  20, 63},
    {102, "CanoneRS",       3, EF, 2, P,  305, 387,  80,  22, 62},
    {103, "MqRS",           3, EF, 2, P,  236, 387,  53,  22, 61},
    {104, "UbicRS",         3, PM, 2, P,   32, 390, 184,  19, 60},
    {105, "NudaRS",         3, CB, 2, P,  617, 387,  27,  20, 66},
    // Other expenses
    {106, "StaticText28",   S, ST, 3, P,   35,  97, 156,  20,  8},
    {107, "StaticText29",   S, ST, 3, P,  213,  65, 156,  38,  3},
    {108, "StaticText30",   S, ST, 3, P,  381,  73, 100,  20,  4},
    {109, "StaticText31",   S, ST, 3, P,  213, 118, 156,  38, 10},
    {110, "StaticText32",   S, ST, 3, P,  381, 127, 100,  20, 11},
    {111, "ColfFT",         S, EF, 3, P,  461,  71,  80,  22,  5},
    {112, "ColfPT",         S, EF, 3, P,  461, 125,  80,  22, 12},
    {113, "Separator1",     S, SE, 3, P,  212, 105, 536,   4,  9},
    {114, "StaticText33",   S, ST, 3, P,   35, 228, 128,  33, 21},
    {115, "StaticText34",   S, ST, 3, P,  213, 200, 111,  20, 17},
    {116, "CCorsaPr",       S, EF, 3, P,  461, 198,  80,  22, 18},
    {117, "CEquitPr",       S, EF, 3, P,  461, 233,  80,  22, 23},
    {118, "StaticText35",   S, ST, 3, P,  213, 235, 148,  20, 22},
    {119, "CEquitPe",       S, EF, 3, P,  461, 318,  80,  22, 33},
    {120, "CCorsaPe",       S, EF, 3, P,  461, 283,  80,  22, 28},
    {121, "StaticText36",   S, ST, 3, P,  213, 320, 148,  20, 32},
    {122, "StaticText37",   S, ST, 3, P,  213, 285, 111,  20, 27},
    {123, "StaticText38",   S, ST, 3, P,   35, 298, 100,  34, 31},
    {124, "StaticText39",   S, ST, 3, P,   33, 400, 173,  77, 38},
    {125, "StaticText40",   S, ST, 3, P,  217, 400, 100,  20, 39},
    {126, "Premio",         S, EF, 3, P,  398, 400,  80,  22, 40},
    // Result page, and one seasonal box of the residences
    {127, "EditField1",     S, EF, 4, P,   28, 121, 735, 445,  6},
    {128, "PushButton1",    S, PB, 4, P,  411,  88, 154,  20,  5},
    {129, "StaticText41",   S, ST, 4, P,  458,  57, 114,  20,  2},
    {130, "AnnoImp",        S, PM, 4, P,  577,  56,  80,  20,  3},
    {131, "LocStRS",        1, CB, 2, P,  398, 317,  25,  20, 45},
    {132, "PushButton2",    S, PB, 4, P,  128,  88, 130,  20,  4},
    // Other expenses
    {133, "StaticText42",   S, ST, 3, P,   33, 535, 152,  34, 45},
    {134, "IncrPatr",       S, EF, 3, P,  398, 519,  80,  22, 43},
    {135, "GroupBox4",      S, GB, 3, P,  544, 497, 100,  72, 44},
    {136, "UnSesto",        S, RB, 3, G4, 553, 543,  75,  20,  1},
    {137, "UnQuinto",       S, RB, 3, G4, 553, 519,  75,  20,  0},
    {138, "Separator2",     S, SE, 3, P,   35, 173, 713,   8, 15},
    {139, "Separator3",     S, SE, 3, P,   35, 265, 713,   8, 26},
    {140, "Separator4",     S, SE, 3, P,   35, 352, 713,   8, 36},
    {141, "Separator5",     S, SE, 3, P,   35, 477, 713,   8, 41},
    // Result page
    {142, "StaticText44",   S, ST, 4, P,   28,  57, 100,  20,  0},
    {143, "Contrib",        S, EF, 4, P,  128,  54, 306,  22,  1},
    // Aircraft
    {144, "GroupBox1",      S, GB, 1, P,   39,  48, 731, 167,  0},
    {145, "StaticText1",    S, ST, 1, G1, 114,  87,  52,  20,  2},
    {146, "TipoAM",         0, PM, 1, G1,  50, 117, 149,  20,  7},
    {147, "StaticText2",    S, ST, 1, G1, 282,  87,  62,  20,  3},
    {148, "PotenzaAM",      0, PM, 1, G1, 236, 117, 155,  20,  8},
    {149, "StaticText3",    S, ST, 1, G1, 414,  87, 100,  20,  4},
    {150, "OreVoloAM",      0, EF, 1, G1, 413, 115,  80,  22,  9},
    {151, "StaticText4",    S, ST, 1, G1, 501,  86, 100,  34,  5},
    {152, "AeroclubAM",     0, CB, 1, G1, 539, 118,  24,  20, 10},
    {153, "AeroclubAM",     1, CB, 1, G1, 539, 153,  24,  20, 16},
    {154, "OreVoloAM",      1, EF, 1, G1, 413, 150,  80,  22, 15},
    {155, "PotenzaAM",      1, PM, 1, G1, 236, 152, 155,  20, 14},
    {156, "TipoAM",         1, PM, 1, G1,  50, 152, 149,  20, 13},
    {157, "AeroclubAM",     2, CB, 1, G1, 539, 188,  24,  20, 22},
    {158, "OreVoloAM",      2, EF, 1, G1, 413, 185,  80,  22, 21},
    {159, "PotenzaAM",      2, PM, 1, G1, 236, 187, 155,  20, 20},
    {160, "TipoAM",         2, PM, 1, G1,  50, 187, 149,  20, 19},
    {161, "Canvas3",        S, CV, 1, G1,  50,  69,  38,  38,  0},
    {162, "StaticText45",   S, ST, 1, G1, 600,  69,  54,  51,  1},
    {163, "StaticText46",   S, ST, 1, G1, 691,  85,  64,  36,  6},
    {164, "PercAM",         0, PC, 1, G1, 587, 117,  80,  22, 11},
    {165, "MesiAM",         0, MS, 1, G1, 698, 117,  50,  22, 12},
    {166, "PercAM",         1, PC, 1, G1, 587, 150,  80,  22, 17},
    {167, "PercAM",         2, PC, 1, G1, 587, 186,  80,  22, 23},
    {168, "MesiAM",         1, MS, 1, G1, 698, 152,  50,  22, 18},
    {169, "MesiAM",         2, MS, 1, G1, 698, 185,  50,  22, 24},
    // Pictures of the residences and of the other expenses
    {170, "Canvas4",        S, CV, 2, P,   32,  55,  38,  38,  0},
    {171, "Canvas5",        S, CV, 3, P,   35,  55,  38,  38,  2},
    {172, "Canvas6",        S, CV, 3, P,   35, 181,  38,  38, 16},
    {173, "Canvas7",        S, CV, 3, P,   35, 361,  38,  38, 37},
    {174, "Canvas8",        S, CV, 3, P,   35, 493,  38,  38, 42},
    // Share and months of the other expenses
    {175, "StaticText51",   S, ST, 3, P,  562,  46,  82,  20,  0},
    {176, "StaticText52",   S, ST, 3, P,  668,  46,  80,  20,  1},
    {177, "PercFT",         S, PC, 3, P,  564,  71,  80,  22,  6},
    {178, "MesiFT",         S, MS, 3, P,  677,  71,  51,  22,  7},
    {179, "PercPT",         S, PC, 3, P,  564, 125,  80,  22, 13},
    {180, "MesiPT",         S, MS, 3, P,  677, 125,  51,  22, 14},
    {181, "PercCorsaPr",    S, PC, 3, P,  564, 198,  80,  22, 19},
    {182, "PercEquitPr",    S, PC, 3, P,  564, 233,  80,  22, 24},
    {183, "PercCorsaPe",    S, PC, 3, P,  564, 283,  80,  22, 29},
    {184, "PercEquitPe",    S, PC, 3, P,  564, 318,  80,  22, 34},
    {185, "MesiCorsaPr",    S, MS, 3, P,  677, 198,  51,  22, 20},
    {186, "MesiEquitPr",    S, MS, 3, P,  677, 233,  51,  22, 25},
    {187, "MesiCorsaPe",    S, MS, 3, P,  677, 283,  51,  22, 30},
    {188, "MesiEquitPe",    S, MS, 3, P,  677, 318,  51,  22, 35},
    // Share and months of the residences
    {189, "StaticText53",   S, ST, 2, P,  591,  87,  69,  34,  5},
    {190, "StaticText54",   S, ST, 2, P,  683,  86,  73,  36,  6},
    {191, "PercRP",         0, PC, 2, P,  591, 131,  80,  22, 14},
    {192, "MesiRP",         0, MS, 2, P,  695, 131,  49,  22, 15},
    {193, "PercRP",         1, PC, 2, P,  591, 166,  80,  22, 21},
    {194, "MesiRP",         1, MS, 2, P,  695, 165,  49,  22, 22},
    {195, "StaticText55",   S, ST, 2, P,  647, 242,  53,  34, 29},
    {196, "StaticText56",   S, ST, 2, P,  695, 244,  73,  36, 30},
    {197, "PercRS",         0, PC, 2, P,  647, 282,  51,  22, 40},
    {198, "PercRS",         1, PC, 2, P,  647, 317,  51,  22, 49},
    {199, "PercRS",         2, PC, 2, P,  647, 352,  51,  22, 58},
    {200, "PercRS",         3, PC, 2, P,  647, 387,  51,  22, 67},
    {201, "MesiRS",         0, MS, 2, P,  710, 282,  40,  22, 41},
    {202, "MesiRS",         1, MS, 2, P,  710, 317,  40,  22, 50},
    {203, "MesiRS",         2, MS, 2, P,  710, 352,  40,  22, 59},
    {204, "MesiRS",         3, MS, 2, P,  710, 387,  40,  22, 68},
};
// clang-format on

template <class T>
std::type_index Type() {
    // std::type_index wraps the std::type_info so it can be compared with == and stored as a map
    // value, which a bare type_info reference cannot.
    return std::type_index(typeid(T));
}

// The element class of every control array.
const std::map<std::string, std::type_index>& ElementClasses() {
// The macro stringizes the array name into the map key, so the key is spelled exactly like the
// table's name column (for example "PercAM"). It pairs that key with the type of Window1's member
// of the same name, which is the class every element of that array must have.
#define ELEMENT_CLASS(array) \
    { #array, Type < Window1::array>() }
    // A function-local static, built once on the first call and shared by every later call.
    static const std::map<std::string, std::type_index> classes = {
        ELEMENT_CLASS(TipoAM),     ELEMENT_CLASS(PotenzaAM), ELEMENT_CLASS(OreVoloAM),
        ELEMENT_CLASS(AeroclubAM), ELEMENT_CLASS(PercAM),    ELEMENT_CLASS(MesiAM),
        ELEMENT_CLASS(TipoNI),     ELEMENT_CLASS(LunghNI),   ELEMENT_CLASS(HPNI),
        ELEMENT_CLASS(CanoneNI),   ELEMENT_CLASS(ImmatrNI),  ELEMENT_CLASS(PersNI),
        ELEMENT_CLASS(PercNI),     ELEMENT_CLASS(MesiNI),    ELEMENT_CLASS(TipoAV),
        ELEMENT_CLASS(HPAV),       ELEMENT_CLASS(ImmatrAV),  ELEMENT_CLASS(PercAV),
        ELEMENT_CLASS(MesiAV),     ELEMENT_CLASS(UbicRP),    ELEMENT_CLASS(MqRP),
        ELEMENT_CLASS(CanoneRP),   ELEMENT_CLASS(MutuoRP),   ELEMENT_CLASS(NudaRP),
        ELEMENT_CLASS(PercRP),     ELEMENT_CLASS(MesiRP),    ELEMENT_CLASS(UbicRS),
        ELEMENT_CLASS(MqRS),       ELEMENT_CLASS(CanoneRS),  ELEMENT_CLASS(LocStRS),
        ELEMENT_CLASS(SettRS),     ELEMENT_CLASS(MutuoRS),   ELEMENT_CLASS(NudaRS),
        ELEMENT_CLASS(PercRS),     ELEMENT_CLASS(MesiRS),
    };
#undef ELEMENT_CLASS
    // Returns a reference to the static map, so callers can call find and end on the same object.
    return classes;
}

// Gives the exact class that a single (non-element) control of each kind must have. Perc and Mesi
// map to efPerc and efMesi rather than to the plain edit field class.
std::type_index KindClass(Kind kind) {
    switch (kind) {
        case Kind::TabPanel:
            return Type<platform::TabPanel>();
        case Kind::GroupBox:
            return Type<platform::GroupBox>();
        case Kind::StaticText:
            return Type<platform::StaticText>();
        case Kind::Separator:
            return Type<platform::Separator>();
        case Kind::Canvas:
            return Type<platform::Canvas>();
        case Kind::PushButton:
            return Type<platform::PushButton>();
        case Kind::RadioButton:
            return Type<platform::RadioButton>();
        case Kind::PopupMenu:
            return Type<platform::PopupMenu>();
        case Kind::CheckBox:
            return Type<platform::CheckBox>();
        case Kind::EditField:
            return Type<platform::EditField>();
        case Kind::Perc:
            return Type<efPerc>();
        case Kind::Mesi:
            return Type<efMesi>();
    }
    // Reached only if kind holds a value outside the enumerators. A void type_index never equals
    // the typeid of a live control, so HasOwnClass then returns false.
    return Type<void>();
}

// True when the control is a T or derives from T. A pointer dynamic_cast yields null on a mismatch
// instead of throwing.
template <class T>
bool Is(const platform::Control& control) {
    return dynamic_cast<const T*>(&control) != nullptr;
}

}  // namespace

std::string Control::Label() const {
    // Builds the text the keyboard tests compare focus orders with. An element gives name and
    // index in parentheses, like "TipoAM(0)"; a single control gives its bare name, like
    // "Contrib".
    return IsElement() ? std::string(name) + "(" + std::to_string(index) + ")" : std::string(name);
}

// The vector is in creation order, which is not page order. For example, position 131, LocStRS(1)
// on page 2, sits between page 4 rows.
const std::vector<Control>& Form() {
    return kForm;
}

// A linear scan that copies each matching record into a new vector, so the result keeps creation
// order and can be changed freely. A kind with no rows gives an empty vector.
std::vector<Control> OfKind(Kind kind) {
    std::vector<Control> found;
    for (const Control& control : kForm) {
        if (control.kind == kind) {
            found.push_back(control);
        }
    }
    return found;
}

// Returns the first row whose name and index both match, as a pointer into the static table, so it
// stays valid for the life of the program. A single control must be looked up with kSingle as its
// index: Find("Contrib", kSingle) gives row 143, while Find("Contrib", 0) gives null.
const Control* Find(const std::string& name, int32_t index) {
    for (const Control& control : kForm) {
        // The name is compared as std::string against the row's C string, so the contents are
        // compared, not the pointers.
        if (name == control.name && index == control.index) {
            return &control;
        }
    }
    return nullptr;
}

// Checks the live control against a kind's class, accepting subclasses, so an array element's own
// class counts as its base kind.
bool IsOfKind(const platform::Control& control, Kind kind) {
    switch (kind) {
        case Kind::TabPanel:
            return Is<platform::TabPanel>(control);
        case Kind::GroupBox:
            return Is<platform::GroupBox>(control);
        case Kind::StaticText:
            return Is<platform::StaticText>(control);
        case Kind::Separator:
            return Is<platform::Separator>(control);
        case Kind::Canvas:
            return Is<platform::Canvas>(control);
        case Kind::PushButton:
            return Is<platform::PushButton>(control);
        case Kind::RadioButton:
            return Is<platform::RadioButton>(control);
        case Kind::PopupMenu:
            return Is<platform::PopupMenu>(control);
        case Kind::CheckBox:
            return Is<platform::CheckBox>(control);
        case Kind::EditField:
            // An edit field that is also an efPerc or efMesi is rejected here. This way a share or
            // months field counts only under Perc or Mesi, never under EditField as well.
            return Is<platform::EditField>(control) && !Is<efPerc>(control) && !Is<efMesi>(control);
        case Kind::Perc:
            return Is<efPerc>(control);
        case Kind::Mesi:
            return Is<efMesi>(control);
    }
    // Reached only for a kind value outside the enumerators.
    return false;
}

// Exact class check. typeid on the referenced control gives its dynamic type, and equality of
// type_index does not accept subclasses. A single control is compared with KindClass of its kind;
// for example, PercFT must be exactly efPerc. An element is compared with its array's class from
// ElementClasses; for example, PercAM(1) must be exactly Window1's PercAM.
bool HasOwnClass(const platform::Control& control, const Control& expected) {
    const std::type_index actual(typeid(control));
    if (!expected.IsElement()) {
        return actual == KindClass(expected.kind);
    }
    // An element whose name has no entry in the map gives false rather than matching any class.
    auto it = ElementClasses().find(expected.name);
    return it != ElementClasses().end() && actual == it->second;
}

// Decided by kind alone. Whether a control is enabled now, or is the selected one of its radio
// group, is not considered here; the keyboard tests check that separately. The tab panel counts as
// unable to take the focus.
bool TakesFocus(Kind kind) {
    return kind != Kind::StaticText && kind != Kind::GroupBox && kind != Kind::Separator &&
           kind != Kind::Canvas && kind != Kind::TabPanel;
}

}  // namespace expected
