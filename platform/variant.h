#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A dynamically typed value: nothing, a 32-bit integer, a double, a boolean or a text.
class Variant {
  public:
    Variant() = default;
    Variant(int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(bool value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }

    // The value as a 32-bit integer: a double is truncated toward zero and held within the
    // integer's range; a text is read as a number; nothing is 0.
    int32_t Int32Value() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    std::string StringValue() const;

    bool operator==(const Variant&) const = default;

  private:
    std::variant<std::monostate, int32_t, double, bool, std::string> value_;
};

}  // namespace platform
