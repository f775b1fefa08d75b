#pragma once
// The order in which the main menu draws the animation behind it, back to front (lower sorting
// orders first). The builder takes every sprite's and particle effect's order from here; the
// star field's scroller sets its own order, named here by its constant.

#include "menus/MainSpaceScroller.hpp"

namespace oy::draw::menu {

inline constexpr int kStarField = MainSpaceScroller::kSortingOrder;  // -200
inline constexpr int kEarth = -150;
// The station's turning ring behind its fixed hub; the supply craft in front of both, its
// thrusters' flames just behind it.
inline constexpr int kRing = -50;
inline constexpr int kHub = -45;
inline constexpr int kCraftFlame = -42;
inline constexpr int kCraft = -40;

}  // namespace oy::draw::menu
