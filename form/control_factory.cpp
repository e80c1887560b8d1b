/*
 * Creates Window1's controls from control records and casts found controls back to their kind. A
 * record with an index is an array element: its array name selects, through a map built once from
 * the control-array list, a maker that creates that element class and runs its indexed
 * constructor. A record without an index goes by kind: WithKindType turns the enum into a typed
 * null pointer, so one generic lambda can create or cast the matching class. Unknown names,
 * unknown kinds and failed casts throw.
 */
#include "form/control_factory.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "form/window1.h"
#include "platform/exceptions.h"
#include "platform/static_controls.h"
#include "platform/tab_panel.h"

namespace {

using ElementMaker = platform::RectControl& (*)(Window1&, int32_t);

template <class Element>
platform::RectControl& MakeElement(Window1& window, int32_t index) {
    // Created through the window; the indexed Constructor sets the index before the base kind's
    // setup runs.
    Element& element = window.New<Element>();
    element.Constructor(index);
    return element;
}

// Expands each array of the list into a map entry from the array's name as text to the maker of
// Window1's class of that name.
#define TRIBUTINO_ELEMENT_MAKER(array, base) {#array, &MakeElement<Window1::array>},

const std::map<std::string_view, ElementMaker>& ElementMakers() {
    // A function-local static builds the map on first use, and every later lookup reuses it.
    static const std::map<std::string_view, ElementMaker> makers = {
        TRIBUTINO_CONTROL_ARRAYS(TRIBUTINO_ELEMENT_MAKER)};
    return makers;
}

#undef TRIBUTINO_ELEMENT_MAKER

template <class Kind>
platform::RectControl& MakeSingle(Window1& window) {
    Kind& control = window.New<Kind>();
    control.Constructor();
    return control;
}

// Calls f with a null pointer of the platform class of the kind.
template <class F>
decltype(auto) WithKindType(ControlKind kind, F&& f) {
    switch (kind) {
        case ControlKind::TabPanel:
            // The pointer is never dereferenced; only its static type carries the class to the
            // lambda.
            return f(static_cast<platform::TabPanel*>(nullptr));
        case ControlKind::GroupBox:
            return f(static_cast<platform::GroupBox*>(nullptr));
        case ControlKind::StaticText:
            return f(static_cast<platform::StaticText*>(nullptr));
        case ControlKind::Separator:
            return f(static_cast<platform::Separator*>(nullptr));
        case ControlKind::Canvas:
            return f(static_cast<platform::Canvas*>(nullptr));
        case ControlKind::PushButton:
            return f(static_cast<platform::PushButton*>(nullptr));
        case ControlKind::RadioButton:
            return f(static_cast<platform::RadioButton*>(nullptr));
        case ControlKind::PopupMenu:
            return f(static_cast<platform::PopupMenu*>(nullptr));
        case ControlKind::CheckBox:
            return f(static_cast<platform::CheckBox*>(nullptr));
        case ControlKind::EditField:
            return f(static_cast<platform::EditField*>(nullptr));
        case ControlKind::efPerc:
            return f(static_cast<efPerc*>(nullptr));
        case ControlKind::efMesi:
            return f(static_cast<efMesi*>(nullptr));
    }
    // Reached only for a value outside the enumerators, since every case returns.
    throw std::logic_error("unknown control kind");
}

}  // namespace

platform::RectControl& MakeControl(Window1& window, const ControlRecord& record) {
    // An index other than kSingle marks an array element, and the record's kind is not consulted
    // because the element class fixes it.
    if (record.index != kSingle) {
        auto it = ElementMakers().find(record.name);
        if (it == ElementMakers().end()) {
            throw std::logic_error("no element class for " + std::string(record.name));
        }
        return it->second(window, record.index);
    }
    return WithKindType(record.kind, [&](auto* kind) -> platform::RectControl& {
        // Stripping the pointer from the typed null's type gives the class to create.
        return MakeSingle<std::remove_pointer_t<decltype(kind)>>(window);
    });
}

platform::RectControl& CastToKind(platform::Control* control, ControlKind kind) {
    platform::Control& found = platform::Deref(control);
    return WithKindType(kind, [&](auto* type) -> platform::RectControl& {
        using Kind = std::remove_pointer_t<decltype(type)>;
        // dynamic_cast yields null for any other class, so a mismatch becomes an
        // IllegalCastException carrying the control's name.
        if (auto* cast = dynamic_cast<Kind*>(&found)) {
            return *cast;
        }
        throw platform::IllegalCastException(found.Name());
    });
}
