#pragma once
// The order in which the options reset page draws what lies behind it: the main menu's star
// field and Earth, in the menu's own order.

#include "scenes/main/MainDrawOrder.hpp"

namespace oy::draw::resetdefaults {

inline constexpr int kStarField = menu::kStarField;
inline constexpr int kEarth = menu::kEarth;

}  // namespace oy::draw::resetdefaults
