/*
 * Maps each supported value type to a StateWriter call through overload resolution, so the
 * caller's static type decides the JSON form.
 */
#include "platform/StateValue.hpp"

namespace oy {

void WriteStateValue(StateWriter& out, std::string_view name, int value) {
    out.Int(name, value);
}
void WriteStateValue(StateWriter& out, std::string_view name, float value) {
    // Widening to double shows the float's exact value: 0.1f appears as 0.10000000149011612.
    out.Float(name, value);
}
void WriteStateValue(StateWriter& out, std::string_view name, bool value) {
    out.Bool(name, value);
}
void WriteStateValue(StateWriter& out, std::string_view name, const std::string& value) {
    out.String(name, value);
}
void WriteStateValue(StateWriter& out, std::string_view name, Vec3 value) {
    out.Vector(name, value);
}
void WriteStateValue(StateWriter& out, std::string_view name, Quaternion value) {
    // A name of "turn" gives four separate entries, "turn.x" to "turn.w", not one array.
    const std::string prefix(name);
    out.Float(prefix + ".x", value.x);
    out.Float(prefix + ".y", value.y);
    out.Float(prefix + ".z", value.z);
    out.Float(prefix + ".w", value.w);
}

}  // namespace oy
