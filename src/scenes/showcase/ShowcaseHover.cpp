#include "scenes/showcase/ShowcaseHover.hpp"

#include <cmath>

namespace oy {

void ShowcaseHover::OnStart() {
    home_ = OwnTransform().Position();
}

void ShowcaseHover::OnFrame() {
    const float t = static_cast<float>(Time());
    // Incommensurate rates, so the path does not repeat too plainly.
    const float side = std::sin(t * 0.7f);
    const Vec3 at = home_ + Vec3{sway * side, bob * std::sin(t * 1.9f), 0};
    OwnTransform().SetPose(at, -lean * std::cos(t * 0.7f));
}

}  // namespace oy
