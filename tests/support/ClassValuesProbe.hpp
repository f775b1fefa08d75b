#pragma once
// Moves the values of a ClassValues table away from their start values and lists the ones that
// are not back, for tests that check a reset through the table alone (no list of names).

#include <string>
#include <variant>
#include <vector>

#include "platform/ClassValues.hpp"

namespace oy::test {

inline int AwayFrom(int start) {
    return start + 1;
}
inline float AwayFrom(float start) {
    return start + 1.5f;
}
inline bool AwayFrom(bool start) {
    return !start;
}
inline std::string AwayFrom(const std::string& start) {
    return start + "~";
}
inline Vec3 AwayFrom(Vec3 start) {
    return {start.x + 1, start.y + 2, start.z + 3};
}
inline Quaternion AwayFrom(Quaternion start) {
    return {start.x + 1, start.y + 2, start.z + 3, start.w + 4};
}

template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
inline bool SameValue(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Sets every value of the table to one that differs from its start value.
inline void MoveAwayFromStart(const ClassValues& table) {
    for (const ClassValues::Value& value : table.Values()) {
        std::visit([](const auto& slot) { *slot.value = AwayFrom(slot.start); }, value.slot);
    }
}

// The names of the values that are not at their start value.
inline std::vector<std::string> ValuesAwayFromStart(const ClassValues& table) {
    std::vector<std::string> away;
    for (const ClassValues::Value& value : table.Values()) {
        std::visit(
            [&](const auto& slot) {
                if (!SameValue(*slot.value, slot.start)) away.push_back(value.name);
            },
            value.slot);
    }
    return away;
}

}  // namespace oy::test
