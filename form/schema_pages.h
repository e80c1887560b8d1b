#pragma once

#include <string_view>
#include <vector>

#include "form/control_record.h"
#include "platform/property.h"

// Records of the page "Altre spese", in creation order.
std::vector<ControlRecord> OtherExpensesPageRecords();
// Records of the page "Risultato", in creation order.
std::vector<ControlRecord> ResultPageRecords();
// Records of the page "Mezzi di trasporto", in creation order.
std::vector<ControlRecord> TransportPageRecords();
// Records of the page "Residenze", in creation order.
std::vector<ControlRecord> ResidencePageRecords();

// The pages write their records as tables, one control per line: creation position, name,
// element index (S for a single control), kind, page, container, rectangle in window
// coordinates, tab index and the values beyond the kind's baseline. These short names keep a
// line short: a single control, the containers and the kinds.
inline constexpr int32_t S = kSingle;

inline constexpr std::string_view P = "TabPanel1";
inline constexpr std::string_view G1 = "GroupBox1";
inline constexpr std::string_view G2 = "GroupBox2";
inline constexpr std::string_view G3 = "GroupBox3";
inline constexpr std::string_view G4 = "GroupBox4";

inline constexpr ControlKind TP = ControlKind::TabPanel;
inline constexpr ControlKind GB = ControlKind::GroupBox;
inline constexpr ControlKind ST = ControlKind::StaticText;
inline constexpr ControlKind SE = ControlKind::Separator;
inline constexpr ControlKind CV = ControlKind::Canvas;
inline constexpr ControlKind PB = ControlKind::PushButton;
inline constexpr ControlKind RB = ControlKind::RadioButton;
inline constexpr ControlKind PM = ControlKind::PopupMenu;
inline constexpr ControlKind CB = ControlKind::CheckBox;
inline constexpr ControlKind EF = ControlKind::EditField;
inline constexpr ControlKind PC = ControlKind::efPerc;
inline constexpr ControlKind MS = ControlKind::efMesi;

// Values the records use most: labels, captions, help tags and numeric fields.

// A label on one line.
inline platform::PropertyList Text(std::string_view text) {
    return {{"Text", text}};
}

// A centred label on one line.
inline platform::PropertyList Centred(std::string_view text) {
    return {{"Text", text}, {"TextAlign", 1}};
}

// A centred label that may run over several lines.
inline platform::PropertyList Wrapped(std::string_view text) {
    return {{"Text", text}, {"TextAlign", 1}, {"Multiline", true}};
}

// A label that may run over several lines, at the default alignment.
inline platform::PropertyList LeftWrapped(std::string_view text) {
    return {{"Text", text}, {"Multiline", true}};
}

inline platform::PropertyList Caption(std::string_view text) {
    return {{"Caption", text}};
}

inline platform::PropertyList Help(std::string_view help) {
    return {{"HelpTag", help}};
}

// A numeric field: digits only, as many as the mask has.
inline platform::PropertyList Masked(std::string_view mask, std::string_view help) {
    return {{"Mask", mask}, {"HelpTag", help}};
}
