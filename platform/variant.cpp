/*
 * Converts the value a Variant holds to a double, a 32-bit integer, a boolean or a text.
 * DoubleValue and StringValue handle every alternative with one visitor built from lambdas.
 * Int32Value and BooleanValue answer their own alternative directly and otherwise go through
 * DoubleValue, so nothing counts as 0 or false.
 */
#include "platform/variant.h"

#include <cmath>
#include <limits>

#include "platform/convert.h"

namespace platform {
namespace {

// NaN gives 0, and the truncated value is clamped before the cast, so 3e9 gives 2147483647 and
// -7.9 gives -7.
int32_t ToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated <= std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    if (truncated >= std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(truncated);
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

double Variant::DoubleValue() const {
    return std::visit(Overloaded{[](std::monostate) { return 0.0; },
                                 [](int32_t v) { return static_cast<double>(v); },
                                 [](double v) { return v; }, [](bool v) { return v ? 1.0 : 0.0; },
                                 [](const std::string& v) { return Val(v); }},
                      value_);
}

int32_t Variant::Int32Value() const {
    if (const auto* i = std::get_if<int32_t>(&value_)) {
        return *i;
    }
    return ToInt32(DoubleValue());
}

bool Variant::BooleanValue() const {
    if (const auto* b = std::get_if<bool>(&value_)) {
        return *b;
    }
    if (const auto* s = std::get_if<std::string>(&value_)) {
        // Only these two spellings are true. Any other text is false, even "1", because a text
        // never reaches DoubleValue.
        return *s == "True" || *s == "true";
    }
    return DoubleValue() != 0.0;
}

std::string Variant::StringValue() const {
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); },
                   [](int32_t v) { return std::to_string(v); }, [](double v) { return Str(v); },
                   [](bool v) { return std::string(v ? "True" : "False"); },
                   [](const std::string& v) { return v; }},
        value_);
}

}  // namespace platform
