/*
 * Turns typed property values into the type a key asks for, and applies a whole list to a target
 * between the target's begin and end calls.
 */
#include "platform/property.h"

#include <stdexcept>

namespace platform {

int64_t PropertyValue::AsInt() const {
    if (const auto* i = std::get_if<int64_t>(&value_)) {
        return *i;
    }
    if (const auto* b = std::get_if<bool>(&value_)) {
        return *b ? 1 : 0;
    }
    throw std::invalid_argument("property value is not an integer");
}

bool PropertyValue::AsBool() const {
    if (const auto* b = std::get_if<bool>(&value_)) {
        return *b;
    }
    if (const auto* i = std::get_if<int64_t>(&value_)) {
        // Any nonzero integer reads as true (5 gives true); only 0 gives false.
        return *i != 0;
    }
    throw std::invalid_argument("property value is not a boolean");
}

const std::string& PropertyValue::AsText() const {
    if (const auto* s = std::get_if<std::string>(&value_)) {
        return *s;
    }
    throw std::invalid_argument("property value is not a text");
}

Color PropertyValue::AsColor() const {
    if (const auto* c = std::get_if<Color>(&value_)) {
        return *c;
    }
    throw std::invalid_argument("property value is not a colour");
}

void SetProperties(PropertyTarget& target, const PropertyList& list) {
    // The list ends even when a key throws.
    struct ListScope {
        PropertyTarget& target;
        // BeginPropertyList runs on construction and EndPropertyList in the destructor, so
        // unwinding from a throwing SetProperty still closes the list; copying is deleted so the
        // end call runs once.
        explicit ListScope(PropertyTarget& t) : target(t) { target.BeginPropertyList(); }
        ~ListScope() { target.EndPropertyList(); }
        ListScope(const ListScope&) = delete;
        ListScope& operator=(const ListScope&) = delete;
    } scope(target);
    // A key listed twice is applied twice, the later call last.
    for (const Property& property : list) {
        target.SetProperty(property.key, property.value);
    }
}

}  // namespace platform
