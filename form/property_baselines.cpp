/*
 * Builds the property list applied to each control. Common keys come first, then a tab stop for
 * the kinds that take one, then the kind's own keys with their baseline values, and last the
 * record's values written over matching keys. The list's order is the order of application, so
 * record values never add or reorder keys; they only replace values.
 */
#include <stdexcept>
#include <string>

#include "form/form_schema.h"

namespace {

using platform::Color;
using platform::PropertyList;

// Keys of every control that shows text.
const PropertyList kTextKeys = {{"TextFont", "System"},
                                {"TextSize", 0},
                                {"Bold", false},
                                {"Italic", false},
                                {"Underline", false}};

// Concatenates the parts in order, without merging duplicate keys.
PropertyList Join(std::initializer_list<PropertyList> parts) {
    PropertyList joined;
    for (const PropertyList& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Each kind's own keys with their baseline values, in the order they are applied: rows before
// the selection, the kind of field before its text.
PropertyList KindKeys(ControlKind kind) {
    switch (kind) {
        case ControlKind::TabPanel:
            return Join({{{"TabDefinition", ""}, {"Value", 0}}, kTextKeys});
        case ControlKind::GroupBox:
            return Join({{{"Caption", ""}}, kTextKeys});
        case ControlKind::StaticText:
            return Join({{{"Text", ""},
                          {"TextAlign", 0},
                          {"Multiline", false},
                          {"TextColor", Color{0x000000}}},
                         kTextKeys});
        case ControlKind::Separator:
            return {};
        case ControlKind::Canvas:
            return {{"AcceptFocus", false}};
        case ControlKind::PushButton:
            return Join({{{"Caption", ""}, {"Default", false}, {"Cancel", false}}, kTextKeys});
        case ControlKind::RadioButton:
            return Join({{{"Caption", ""}, {"Value", false}}, kTextKeys});
        case ControlKind::CheckBox:
            return Join({{{"Caption", ""}, {"Value", false}}, kTextKeys});
        case ControlKind::PopupMenu:
            return Join({{{"InitialValue", ""}, {"ListIndex", 0}}, kTextKeys});
        case ControlKind::EditField:
        case ControlKind::efPerc:
        case ControlKind::efMesi:
            return Join({{{"Multiline", false},
                          {"ReadOnly", false},
                          {"Border", true},
                          {"ScrollbarHorizontal", false},
                          {"ScrollbarVertical", true},
                          {"Password", false},
                          {"TextColor", Color{0x000000}},
                          {"BackColor", Color{0xffffff}},
                          {"Mask", ""},
                          {"LimitText", 0},
                          {"AcceptTabs", false},
                          {"Alignment", 0}},
                         kTextKeys,
                         {{"Text", ""}}});
    }
    // Reached only for a kind value outside the enumerators; such a control carries no kind keys.
    return {};
}

// Static texts and group boxes get no TabStop key, so a record that sets TabStop on them throws
// below.
bool CarriesTabStop(ControlKind kind) {
    return kind != ControlKind::StaticText && kind != ControlKind::GroupBox;
}

}  // namespace

PropertyList PropertyListFor(const ControlRecord& record) {
    // Visible, Enabled and HelpTag start from these defaults, and a record can override them as it
    // can the kind keys.
    PropertyList list = {{"Name", std::string(record.name)},
                         {"Index", record.index},
                         {"Left", record.rect.left},
                         {"Top", record.rect.top},
                         {"Width", record.rect.width},
                         {"Height", record.rect.height},
                         {"TabPanelIndex", record.page},
                         {"InitialParent", std::string(record.container)},
                         {"TabIndex", record.tab_index},
                         {"Visible", true},
                         {"Enabled", true},
                         {"HelpTag", ""}};
    if (CarriesTabStop(record.kind)) {
        list.push_back({"TabStop", true});
    }
    const PropertyList own = KindKeys(record.kind);
    list.insert(list.end(), own.begin(), own.end());

    for (const platform::Property& value : record.values) {
        // The search starts after Name, Index, Left, Top, Width and Height, so a record value for
        // any of those six throws instead of overriding the record's own fields; for example
        // {"Caption", "1/5"} on a RadioButton replaces the baseline "" found among the kind keys.
        auto it = std::find_if(list.begin() + 6, list.end(),
                               [&](const auto& entry) { return entry.key == value.key; });
        // An unknown key is an error, not an extra property; a key given twice in the record is
        // applied twice, and the later value wins.
        if (it == list.end()) {
            throw std::logic_error("property " + value.key + " not carried by " +
                                   std::string(record.name));
        }
        // Only the value changes, so the key keeps its place in the order.
        it->value = value.value;
    }
    return list;
}
