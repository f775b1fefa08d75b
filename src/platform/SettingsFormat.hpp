#pragma once
// The settings store's file format: the values by key to and from the bytes of settings.json.
//
//   {"version": 1, "values": {"lives": {"int": 3}, "volume": {"float": 0.5},
//                             "pilot": {"string": "Ada"}}}
//
// Every value is an object with a single member whose name is its type, so types survive a round
// trip. "int" is a JSON integer in the 32-bit range. "float" is a JSON number holding the float
// widened to double (printed with enough digits to come back bit for bit), or "inf", "-inf" or
// "nan". Anything else (other members, other types, numbers out of range) makes the whole file
// unreadable: a half-understood file is not trusted. Nothing here throws.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace oy {

using SettingsValue = std::variant<std::int32_t, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// Fills `values` from a whole file; false with a one-line reason when the bytes do not parse.
bool ParseSettings(std::string_view bytes, SettingsValues& values, std::string& reason);

// The file's bytes for these values; false (with the reason) only when they cannot be encoded.
bool SerializeSettings(const SettingsValues& values, std::string& bytes, std::string& reason);

}  // namespace oy
