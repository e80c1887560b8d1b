#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/property.h"

// The kinds of control the main window's form is made of.
enum class ControlKind {
    TabPanel,
    GroupBox,
    StaticText,
    Separator,
    Canvas,
    PushButton,
    RadioButton,
    PopupMenu,
    CheckBox,
    EditField,
    efPerc,
    efMesi,
};

// A control's place and size, in window coordinates.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// One control of the form schema: where it stands in the creation order, what it is, where it
// lies and the property values that differ from its kind's baseline, in the order they are
// applied. An element of a control array carries its index; a single control carries
// Control::kNoIndex.
struct ControlRecord {
    int position;
    std::string_view name;
    int32_t index;
    ControlKind kind;
    int page;                    // page of TabPanel1 from 1; 0 = on the window
    std::string_view container;  // "TabPanel1", a group box's name, or empty
    Rect rect;
    int tab_index;
    platform::PropertyList values;
};

inline constexpr int32_t kSingle = platform::Control::kNoIndex;
