#pragma once
// The order in which the training scene draws its world, back to front. The backdrop and the
// drone come from the game scene's builders and keep the game's orders; the course goes between.

#include "scenes/game/GameDrawOrder.hpp"

namespace oy::draw::training {

inline constexpr int kSpaceBackdrop = game::kSpaceBackdrop;
// The rings behind the drone: it flies through them, not in front of a picture on top.
inline constexpr int kRings = game::kDrone - 10;
inline constexpr int kDrone = game::kDrone;
// The arrow to the next ring, over the drone, so it is never hidden by it.
inline constexpr int kArrow = game::kDrone + 5;

}  // namespace oy::draw::training
