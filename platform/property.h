#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A colour written #rrggbb.
struct Color {
    uint32_t rgb = 0;
    bool operator==(const Color&) const = default;
};

// One typed value of a property list: an integer, a boolean, a text or a colour.
class PropertyValue {
  public:
    PropertyValue(int value) : value_(static_cast<int64_t>(value)) {}
    PropertyValue(int64_t value) : value_(value) {}
    PropertyValue(bool value) : value_(value) {}
    PropertyValue(const char* value) : value_(std::string(value)) {}
    PropertyValue(std::string value) : value_(std::move(value)) {}
    PropertyValue(std::string_view value) : value_(std::string(value)) {}
    PropertyValue(Color value) : value_(value) {}

    // Integers and booleans read as each other (0 and 1); any other mismatch throws
    // std::invalid_argument, so a wrongly typed list fails where it is applied.
    int64_t AsInt() const;
    bool AsBool() const;
    const std::string& AsText() const;
    Color AsColor() const;

    bool operator==(const PropertyValue&) const = default;

  private:
    std::variant<int64_t, bool, std::string, Color> value_;
};

struct Property {
    std::string key;
    PropertyValue value;
};

// Keys and values applied one after the other, in list order.
using PropertyList = std::vector<Property>;

// Anything that takes a property list: windows and controls.
class PropertyTarget {
  public:
    virtual ~PropertyTarget() = default;
    // Applies one key; an unknown key throws std::invalid_argument.
    virtual void SetProperty(std::string_view key, const PropertyValue& value) = 0;

    // SetProperties applies a list between these two, so that what several keys change together
    // (a control's font) can be passed on once, at the list's end.
    virtual void BeginPropertyList() {}
    virtual void EndPropertyList() {}
};

// Applies every key of the list to the target, in list order.
void SetProperties(PropertyTarget& target, const PropertyList& list);

}  // namespace platform
