#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Control;
}

namespace expected {

// The kinds a control of the main window's form can be.
enum class Kind {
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
    Perc,  // share field
    Mesi,  // months field
};

inline constexpr int32_t kSingle = INT32_MIN;

// One control of the form as the user sees it: its place in the creation order, name and
// element index, kind, page (from 1; 0 = on the window) and container, rectangle in window
// coordinates and place in its container's focus order.
struct Control {
    int position;
    const char* name;
    int32_t index;
    Kind kind;
    int page;
    const char* container;
    int left;
    int top;
    int width;
    int height;
    int tab_index;

    bool IsElement() const { return index != kSingle; }
    std::string Label() const;
};

// The 204 controls in creation order (positions 1 to 204).
const std::vector<Control>& Form();

// The records of every control of the kind, in creation order.
std::vector<Control> OfKind(Kind kind);

// The record of a control, or null.
const Control* Find(const std::string& name, int32_t index);

// Whether the live control is of the kind (an element class counts as its base kind).
bool IsOfKind(const platform::Control& control, Kind kind);

// Whether the live control is exactly of the kind's own class (single controls) or exactly of
// its array's element class (elements).
bool HasOwnClass(const platform::Control& control, const Control& expected);

// Whether the kind can take the keyboard focus at all.
bool TakesFocus(Kind kind);

}  // namespace expected
