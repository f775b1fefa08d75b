/*
 * Turns text into floating-point numbers and back by one of two routes chosen at compile time:
 * from_chars and to_chars, or strtod and snprintf with extra checks. The public overloads only
 * forward to templates, so float and double share one body. Parsing writes its result only once
 * the whole text is accepted, and the portable formatter tests its own output with the portable
 * parser.
 */
#include "platform/NumberText.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// libc++ gained floating-point from_chars in version 17 and to_chars in 14; libstdc++ has both.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define OY_DECIMAL_FALLBACK 1
#endif

namespace oy {
namespace {

// strtod accepts more than from_chars does: refuse what from_chars would not read.
bool FromCharsWouldRead(std::string_view text) {
    if (text.empty() || text.size() > 256) return false;
    const char first = text.front();
    // Only a leading blank needs a test: strtod stops at a later one, and PortableParse then finds
    // unread text.
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) return false;
    for (const char c : text) {
        // The whole text is scanned because a sign may come first, as in "-0x10"; "inf" and "nan"
        // contain neither letter.
        if (c == 'x' || c == 'X' || c == 'p' || c == 'P') return false;  // hexadecimal
    }
    return true;
}

template <typename Number>
bool PortableParse(std::string_view text, Number& out) {
    if (!FromCharsWouldRead(text)) return false;
    const std::string copy(text);  // strtod needs the terminating zero
    char* end = nullptr;
    // strtod sets errno on failure but does not reset it, so an old ERANGE could reject a good
    // number.
    errno = 0;
    // A float is read by strtof directly, since going through double could round twice.
    const Number value = sizeof(Number) == sizeof(float)
                             ? static_cast<Number>(std::strtof(copy.c_str(), &end))
                             : static_cast<Number>(std::strtod(copy.c_str(), &end));
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range is too large or too small to be anything but zero; a subnormal result, which
    // strtod also flags, is a number.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

template <typename Number>
std::string PortableShortest(Number value) {
    std::array<char, 64> buffer{};
    // With 9 digits for float and 17 for double, every finite value reads back exactly.
    constexpr int kMostDigits = sizeof(Number) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
        Number back{};
        // 0.25 fails at one digit and stops at two. A NaN never equals itself, so it runs through
        // all rounds and keeps the last text.
        if (PortableParse(buffer.data(), back) && back == value) break;
    }
    return buffer.data();
}

#ifndef OY_DECIMAL_FALLBACK

template <typename Number>
bool Parse(std::string_view text, Number& out) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

template <typename Number>
std::string Shortest(Number value) {
    std::array<char, 64> buffer{};
    // to_chars writes no terminating zero, so the string must end at ptr.
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("0");
}

#else

template <typename Number>
bool Parse(std::string_view text, Number& out) {
    return PortableParse(text, out);
}

template <typename Number>
std::string Shortest(Number value) {
    return PortableShortest(value);
}

#endif

}  // namespace

bool ParseDecimal(std::string_view text, double& out) {
    return Parse(text, out);
}

bool ParseDecimal(std::string_view text, float& out) {
    return Parse(text, out);
}

std::string ShortestDecimal(double value) {
    return Shortest(value);
}

std::string ShortestDecimal(float value) {
    return Shortest(value);
}

bool ParseDecimalPortable(std::string_view text, double& out) {
    return PortableParse(text, out);
}

bool ParseDecimalPortable(std::string_view text, float& out) {
    return PortableParse(text, out);
}

std::string ShortestDecimalPortable(double value) {
    return PortableShortest(value);
}

std::string ShortestDecimalPortable(float value) {
    return PortableShortest(value);
}

}  // namespace oy
