#pragma once
// How the sixteen navigation targets look on the dashboard: a short label and a colour that
// tells their kind apart, the same on the target buttons and
// on the large radar's indicators: Earth blue, the moon grey, the station orange, satellites
// gold, telescopes violet, the ministation teal. Buttons take a darker shade so their white
// labels read; indicators the bright one so they stand out on the dark scope.

#include "platform/render/Color.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

enum class TargetKind { Earth, Moon, Station, Satellite, Telescope, Ministation };

constexpr Color TargetButtonColor(TargetKind kind) {
    switch (kind) {
        case TargetKind::Earth:
            return Color::Hex(0x2a64b0);
        case TargetKind::Moon:
            return Color::Hex(0x5d6778);
        case TargetKind::Station:
            return Color::Hex(0xc2661a);
        case TargetKind::Satellite:
            return Color::Hex(0x7d6a1c);
        case TargetKind::Telescope:
            return Color::Hex(0x6a45a8);
        case TargetKind::Ministation:
            return Color::Hex(0x13808f);
    }
    return Color::Hex(0x5d6778);
}

constexpr Color TargetBlipColor(TargetKind kind) {
    switch (kind) {
        case TargetKind::Earth:
            return Color::Hex(0x4aa3ff);
        case TargetKind::Moon:
            return Color::Hex(0xc8d0dc);
        case TargetKind::Station:
            return Color::Hex(0xffa040);
        case TargetKind::Satellite:
            return Color::Hex(0xf2d04a);
        case TargetKind::Telescope:
            return Color::Hex(0xb48cff);
        case TargetKind::Ministation:
            return Color::Hex(0x3fd8e8);
    }
    return Color::White();
}

struct TargetLook {
    const char* label;
    TargetKind kind;
};

// By target number - 1.
inline constexpr TargetLook kTargetLooks[target::kCount] = {
    {"EARTH", TargetKind::Earth},      {"MOON", TargetKind::Moon},    {"STN", TargetKind::Station},
    {"S1", TargetKind::Satellite},     {"S2", TargetKind::Satellite}, {"S3", TargetKind::Satellite},
    {"S4", TargetKind::Satellite},     {"S5", TargetKind::Satellite}, {"S6", TargetKind::Satellite},
    {"S7", TargetKind::Satellite},     {"S8", TargetKind::Satellite}, {"S9", TargetKind::Satellite},
    {"S10", TargetKind::Satellite},    {"T1", TargetKind::Telescope}, {"T2", TargetKind::Telescope},
    {"MINI", TargetKind::Ministation},
};

constexpr const TargetLook& LookOf(int number) {
    return kTargetLooks[number - 1];
}

}  // namespace oy
