#pragma once
// One typed value written to a section of the state dump, in the dump's formats: whole numbers,
// decimals, flags and text as JSON values, a Vec3 as [x, y, z], and a Quaternion as four
// decimals named "NAME.x", "NAME.y", "NAME.z" and "NAME.w". The tables of class-wide values and
// of per-object fields write through these, so every section uses the same formats.

#include <string>
#include <string_view>

#include "platform/Math.hpp"
#include "platform/StateDump.hpp"

namespace oy {

void WriteStateValue(StateWriter& out, std::string_view name, int value);
void WriteStateValue(StateWriter& out, std::string_view name, float value);
void WriteStateValue(StateWriter& out, std::string_view name, bool value);
void WriteStateValue(StateWriter& out, std::string_view name, const std::string& value);
void WriteStateValue(StateWriter& out, std::string_view name, Vec3 value);
void WriteStateValue(StateWriter& out, std::string_view name, Quaternion value);

}  // namespace oy
