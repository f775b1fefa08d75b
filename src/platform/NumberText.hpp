#pragma once
// Decimal text for floating-point numbers, the way std::from_chars and std::to_chars read and
// write it: no leading blanks or '+', no locale, "inf" and "nan" accepted, the shortest text that
// reads back to the same value. The browser build's C++ library has no floating-point
// from_chars/to_chars, so there the same rules are kept on top of strtod and snprintf.

#include <string>
#include <string_view>

namespace oy {

// The whole of `text` as a number; false (and `out` untouched) for anything else, including a
// value out of the type's range.
bool ParseDecimal(std::string_view text, double& out);
bool ParseDecimal(std::string_view text, float& out);

// The shortest text that ParseDecimal reads back to exactly `value`.
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// The same on top of strtod and snprintf, as the browser build uses them (kept on every build
// so that tests hold them to the standard library's answers).
bool ParseDecimalPortable(std::string_view text, double& out);
bool ParseDecimalPortable(std::string_view text, float& out);
std::string ShortestDecimalPortable(double value);
std::string ShortestDecimalPortable(float value);

}  // namespace oy
