#pragma once
// The moon vehicle's body: while the drone is docked (`landerdocked`) the vehicle is the flown
// craft, tagged "Player", and its contacts damage it; otherwise it is harmless scenery, tagged
// "Track", and deaf to contacts. Against the moon's surface only a touch outside the velocity
// window counts (10 points); the drone's parts ("Player", "PlayerDockingBox") never count;
// anything else costs 5 points inside the window and 10 outside. After a hit the damage markers
// and the power figure follow the condition and, while the camera is on the vehicle, the power is
// reported and the damage banner raised.

#include "moon/MoonCraftScript.hpp"

namespace oy {

class StandardMoonVehicleCollision : public MoonCraftScript {
  public:
    Markers damage;         // damage1 to damage9 (template-supplied)
    int damagepower = 100;  // remaining power in percent

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

    // Refreshes the markers and the power from `damageindicator` and reports it (docked only).
    void Damage();
};

}  // namespace oy
