/*
 * Moves one strip along two independent back-and-forth paths, one per axis, each with its
 * direction kept in an int flag; the limits are tested in local space.
 */
#include "scenery/Waves.hpp"

#include "platform/SceneObject.hpp"

namespace oy {

void Waves::OnFrame() {
    SceneObject* wave = Need(waves, "waves");
    if (!wave) return;  // nothing bobs
    Transform& strip = wave->transform;

    if (strip.LocalPosition().y < kHighY && int1 == 0) {
        strip.Translate({0, movementspeed, 0}, Space::World);
    } else {
        // At the top the flag flips and the next test already lowers the strip in this same frame;
        // at the bottom it only flips, and the rise starts a frame later.
        int1 = 1;
    }
    if (strip.LocalPosition().y > kLowY && int1 == 1) {
        strip.Translate({0, -movementspeed, 0}, Space::World);
    } else {
        int1 = 0;
    }

    if (strip.LocalPosition().x < kRightX && int2 == 0) {
        strip.Translate({movementspeed, 0, 0}, Space::World);
    } else {
        int2 = 1;
    }
    if (strip.LocalPosition().x > kLeftX && int2 == 1) {
        strip.Translate({-movementspeed, 0, 0}, Space::World);
    } else {
        int2 = 0;
    }
}

}  // namespace oy
