#include "scenes/art/recovery/RecoveryArt.hpp"

#include <memory>

namespace oy {
namespace {

// The recovery team's livery: rescue red and white, with dark glass.
constexpr Color kRescueRed = Color::Hex(0xd63a2f);
constexpr Color kRedShade = Color::Hex(0x8e2119);
constexpr Color kWhite = Color::Hex(0xf3f5f8);
constexpr Color kGlass = Color::Hex(0x1d3b55);
constexpr Color kGlassGlint = Color::Hex(0x8fc6ee);
constexpr Color kSteel = Color::Hex(0x5b6470);
constexpr Color kSteelDark = Color::Hex(0x2c3139);
constexpr Color kSteelLit = Color::Hex(0xaab3bf);
constexpr Color kHullGrey = Color::Hex(0x3e4a5a);
constexpr Color kHullRed = Color::Hex(0x8a2a22);
constexpr Color kYellow = Color::Hex(0xf5c400);
constexpr Color kLamp = Color::Hex(0xfff0b0);
constexpr Color kGreenLight = Color::Hex(0x4dff88);
constexpr Color kRedLight = Color::Hex(0xff4d4d);

// A big "H" in a ring, the helipad's sign seen from the side: a bar with the letter standing
// on it, `width` wide, on the surface at y.
void HelipadSign(Art& art, float centreX, float y, float width) {
    const float half = width * 0.5f;
    art.Rect({centreX - half, y - 0.08f}, {centreX + half, y + 0.04f}, kYellow);
    for (float x = centreX - half + 0.2f; x < centreX + half - 0.1f; x += 0.6f) {
        art.Rect({x, y - 0.08f}, {x + 0.3f, y + 0.04f}, kSteelDark);
    }
    art.Glow({centreX - half, y + 0.12f}, 0.35f, kGreenLight.WithAlpha(0.8f));
    art.Glow({centreX + half, y + 0.12f}, 0.35f, kGreenLight.WithAlpha(0.8f));
    art.Circle({centreX - half, y + 0.12f}, 0.07f, kGreenLight);
    art.Circle({centreX + half, y + 0.12f}, 0.07f, kGreenLight);
}

// A row of lit windows between x0 and x1 at height y.
void Windows(Art& art, float x0, float x1, float y, float size) {
    for (float x = x0; x + size <= x1; x += size * 1.8f) {
        art.Rect({x, y}, {x + size, y + size * 0.7f}, kLamp, Color::Hex(0xe0a040));
    }
}

}  // namespace

ArtRef RecoveryArt::Helicopter() {
    auto art = std::make_shared<Art>("RecoveryHelicopter");
    // Main rotor: a blurred disc of blades over the mast.
    art->Rect({-0.12f, 0.5f}, {0.12f, 0.8f}, kSteel, kSteelDark);
    art->Polygon({{{-2.8f, 0.84f}, kSteelLit.WithAlpha(0.0f)},
                  {{0, 0.92f}, kSteelLit.WithAlpha(0.75f)},
                  {{2.8f, 0.84f}, kSteelLit.WithAlpha(0.0f)},
                  {{0, 0.78f}, kSteelDark.WithAlpha(0.75f)}});
    art->Rect({-0.3f, 0.78f}, {0.3f, 0.9f}, kSteelDark);
    // Tail boom and fin.
    art->Polygon({{-1.0f, 0.35f}, {kTailRotorX, 0.42f}, {kTailRotorX, 0.22f}, {-1.0f, -0.05f}},
                 kRescueRed);
    art->Polygon({{kTailRotorX + 0.25f, 0.3f},
                  {kTailRotorX - 0.15f, 0.95f},
                  {kTailRotorX - 0.35f, 0.95f},
                  {kTailRotorX - 0.2f, 0.2f}},
                 kRedShade);
    art->Rect({-3.0f, 0.24f}, {-1.4f, 0.32f}, kWhite);
    // Cabin: a rounded body, red above a white belly band.
    art->Polygon({{-1.5f, 0.45f},
                  {-0.6f, 0.62f},
                  {0.7f, 0.6f},
                  {1.35f, 0.25f},
                  {1.45f, -0.15f},
                  {1.1f, -0.5f},
                  {-1.0f, -0.55f},
                  {-1.5f, -0.2f}},
                 kRescueRed);
    art->Polygon({{-1.4f, -0.15f}, {1.42f, -0.15f}, {1.1f, -0.5f}, {-1.0f, -0.55f}}, kWhite);
    // Windscreen and side window.
    art->Polygon({{0.55f, 0.52f}, {1.25f, 0.22f}, {1.35f, -0.08f}, {0.6f, -0.05f}}, kGlass);
    art->Line({0.7f, 0.4f}, {1.15f, 0.2f}, 0.04f, kGlassGlint);
    art->Rect({-0.5f, 0.05f}, {0.3f, 0.4f}, kGlass, kGlass);
    art->Rect({-0.4f, 0.28f}, {0.2f, 0.32f}, kGlassGlint);
    // Skids on two struts.
    art->Line({-0.6f, -0.5f}, {-0.75f, -kSkidDrop + 0.05f}, 0.05f, kSteelDark);
    art->Line({0.6f, -0.5f}, {0.75f, -kSkidDrop + 0.05f}, 0.05f, kSteelDark);
    art->Line({-1.2f, -kSkidDrop + 0.05f}, {1.25f, -kSkidDrop + 0.05f}, 0.05f, kSteelDark);
    art->Line({1.25f, -kSkidDrop + 0.05f}, {1.45f, -kSkidDrop + 0.2f}, 0.05f, kSteelDark);
    // Beacon on the belly.
    art->Glow({-0.2f, -0.58f}, 0.25f, kRedLight.WithAlpha(0.7f));
    art->Circle({-0.2f, -0.56f}, 0.06f, kRedLight);
    return art;
}

ArtRef RecoveryArt::TailRotor() {
    auto art = std::make_shared<Art>("RecoveryTailRotor");
    art->Circle({0, 0}, 0.5f, kSteelLit.WithAlpha(0.18f));
    art->Line({-0.48f, 0}, {0.48f, 0}, 0.05f, kSteelDark);
    art->Circle({0, 0}, 0.08f, kSteel, kSteelDark);
    return art;
}

ArtRef RecoveryArt::Hook(float cable) {
    auto art = std::make_shared<Art>("RecoveryHook");
    art->Line({0, 0.55f}, {0, cable}, 0.03f, kSteelDark);
    // The sling's straps down to the drone's shoulders, and the hook block above them.
    art->Line({0, 0.55f}, {-0.45f, 0.22f}, 0.03f, kYellow);
    art->Line({0, 0.55f}, {0.45f, 0.22f}, 0.03f, kYellow);
    art->Rect({-0.1f, 0.55f}, {0.1f, 0.8f}, kYellow, Color::Hex(0xb08a00));
    return art;
}

ArtRef RecoveryArt::Hangar(float width, float height) {
    auto art = std::make_shared<Art>("RecoveryHangar");
    const float half = width * 0.5f;
    art->Rect({-half, 0}, {half, height}, Color::Hex(0xdfe4ea), Color::Hex(0x9aa3ae));
    // The door, half open, with the bay's light inside.
    art->Rect({-half + 0.6f, 0}, {half - 0.6f, height - 0.8f}, Color::Hex(0x3a4452),
              Color::Hex(0x1f252e));
    art->Glow({0, 0.6f}, 1.8f, kLamp.WithAlpha(0.35f));
    for (float x = -half + 0.9f; x < half - 0.7f; x += 0.5f) {
        art->Line({x, height - 0.85f}, {x, height - 1.6f}, 0.03f, kSteel);
    }
    // Rescue stripe and windows along the top.
    art->Rect({-half, height - 0.55f}, {half, height - 0.35f}, kRescueRed);
    Windows(*art, -half + 0.3f, half - 0.2f, height - 0.78f, 0.22f);
    // The roof slab and the helipad on it.
    art->Rect({-half - 0.15f, height - 0.12f}, {half + 0.15f, height}, kSteelDark);
    HelipadSign(*art, 0, height, width - 1);
    return art;
}

ArtRef RecoveryArt::LandingPad(float width) {
    auto art = std::make_shared<Art>("RecoveryPad");
    const float half = width * 0.5f;
    art->Rect({-half - 0.2f, -0.05f}, {half + 0.2f, 0.06f}, kSteelDark);
    HelipadSign(*art, 0, 0.06f, width);
    // Floodlights on short poles at both ends.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (half + 0.5f);
        art->Line({x, 0}, {x, 1.2f}, 0.05f, kSteel);
        art->Glow({x, 1.25f}, 0.5f, kLamp.WithAlpha(0.6f));
        art->Circle({x, 1.25f}, 0.09f, kLamp);
    }
    return art;
}

ArtRef RecoveryArt::Ship(float bridgeFrom, float bridgeTo, float bridgeRoof, float deckTo,
                         float draught) {
    auto art = std::make_shared<Art>("RecoveryShip");
    const float bow = bridgeFrom - 14;
    // The hull: a raised bow on the left, the deck at 0, the stern square; red below the
    // waterline stripe.
    art->Polygon({{bow - 2.5f, 1.6f},
                  {bridgeFrom - 2, 1.6f},
                  {bridgeFrom - 1, 0},
                  {deckTo, 0},
                  {deckTo, -draught},
                  {bow + 3, -draught}},
                 kHullGrey);
    art->Polygon({{deckTo, -draught + 0.9f},
                  {deckTo, -draught},
                  {bow + 3, -draught},
                  {bow + 1.9f, -draught + 0.9f}},
                 kHullRed);
    art->Rect({bow - 0.5f, -0.5f}, {deckTo, -0.3f}, kWhite);
    // Deck rail.
    for (float x = bridgeTo; x <= deckTo; x += 0.8f) {
        art->Line({x, 0}, {x, 0.6f}, 0.03f, kSteelLit);
    }
    art->Line({bridgeTo, 0.6f}, {deckTo, 0.6f}, 0.03f, kSteelLit);
    // The bridge with its windows, the helipad on its roof and a mast.
    art->Rect({bridgeFrom, 0}, {bridgeTo, bridgeRoof}, kWhite, Color::Hex(0xb8c0ca));
    Windows(*art, bridgeFrom + 0.4f, bridgeTo - 0.3f, bridgeRoof - 1.0f, 0.4f);
    Windows(*art, bridgeFrom + 0.4f, bridgeTo - 0.3f, bridgeRoof - 2.2f, 0.3f);
    art->Rect({bridgeFrom, 0.8f}, {bridgeTo, 1.05f}, kRescueRed);
    art->Rect({bridgeFrom - 0.2f, bridgeRoof - 0.12f}, {bridgeTo + 0.2f, bridgeRoof}, kSteelDark);
    HelipadSign(*art, (bridgeFrom + bridgeTo) * 0.5f, bridgeRoof, bridgeTo - bridgeFrom - 1);
    const float mastX = bridgeFrom + 1;
    art->Line({mastX, bridgeRoof}, {mastX, bridgeRoof + 2.6f}, 0.08f, kSteel);
    art->Glow({mastX, bridgeRoof + 2.7f}, 0.5f, kRedLight.WithAlpha(0.7f));
    // The landing deck's marking round zone 2, at the pivot.
    HelipadSign(*art, 0, 0, 6);
    return art;
}

ArtRef RecoveryArt::DryDock(float well, float wall, float depth) {
    auto art = std::make_shared<Art>("RecoveryDryDock");
    const float half = well * 0.5f;
    const float outer = half + wall;
    // The hull round the well, and the dry well lit from inside.
    art->Rect({-outer, -depth - 0.6f}, {outer, 0}, kHullGrey, Color::Hex(0x232b36));
    art->Rect({-half, -depth}, {half, -0.05f}, Color::Hex(0x4b5666), Color::Hex(0x2a323d));
    art->Glow({0, -depth + 1.2f}, 2.4f, kLamp.WithAlpha(0.35f));
    for (float y = -depth + 0.6f; y < -0.5f; y += 1.0f) {
        art->Circle({-half + 0.25f, y}, 0.08f, kLamp);
        art->Circle({half - 0.25f, y}, 0.08f, kLamp);
    }
    // The cradle on the floor.
    art->Rect({-1.1f, -depth}, {1.1f, -depth + 0.25f}, kYellow, Color::Hex(0xb08a00));
    // Walls' tops with warning stripes, and the rescue stripe along the hull.
    for (float side : {-1.0f, 1.0f}) {
        const float from = side < 0 ? -outer : half;
        art->Rect({from, -0.15f}, {from + wall, 0}, kYellow);
        for (float x = from + 0.1f; x < from + wall - 0.2f; x += 0.5f) {
            art->Rect({x, -0.15f}, {x + 0.25f, 0}, kSteelDark);
        }
        art->Rect({from, -0.9f}, {from + wall, -0.6f}, kRescueRed);
    }
    art->Rect({-outer, -depth - 0.6f}, {outer, -depth - 0.1f}, kHullRed);
    return art;
}

}  // namespace oy
