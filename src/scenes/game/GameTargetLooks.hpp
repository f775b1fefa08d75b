#pragma once
// How the sixteen navigation targets look on the dashboard: a short label and a colour that
// tells their kind apart (with a shape mark beside it), the same on the target buttons and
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

// A small shape per kind, beside the colour, so the kinds also differ for players who do not
// tell the colours apart: a disc for the Earth, a crescent for the moon, a star for the station,
// a diamond for satellites, a triangle for telescopes, a square for the ministation.
constexpr const char* TargetKindMark(TargetKind kind) {
    switch (kind) {
        case TargetKind::Earth:
            return "\xe2\x97\x8f";  // black circle
        case TargetKind::Moon:
            return "\xe2\x98\xbe";  // last quarter moon
        case TargetKind::Station:
            return "\xe2\x98\x85";  // black star
        case TargetKind::Satellite:
            return "\xe2\x97\x86";  // black diamond
        case TargetKind::Telescope:
            return "\xe2\x96\xb2";  // black up-pointing triangle
        case TargetKind::Ministation:
            return "\xe2\x96\xa0";  // black square
    }
    return "";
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
