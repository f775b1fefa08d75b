/*
 * Schedules a single step at creation that shows both docking triggers together; nothing here
 * hides them again.
 */
#include "station/DockColliderDelay.hpp"

namespace oy {

void DockColliderDelay::OnCreate() {
    Schedule("EnableCollider", kDelay, &DockColliderDelay::EnableCollider);
}

void DockColliderDelay::EnableCollider() {
    Show(podcollider, true, "podcollider");
    Show(stationcollider, true, "stationcollider");
}

}  // namespace oy
