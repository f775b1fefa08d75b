#pragma once
// The moon vehicle's second trigger, round its gear. Tagged like the body ("Player" while docked,
// "Track" otherwise) and, like it, deaf while nothing is docked. It goes deaf for 2 s each time
// it is activated (its shape off, "EnableCollider" turns it back on), so the vehicle's arrival
// does not hurt it. A touch of the moon's surface outside the velocity window costs 10 points;
// any other touch, the drone's included, costs 5 inside the window and 10 outside. It leaves
// the markers and the power report to the body.

#include "moon/MoonCraftScript.hpp"

namespace oy {

class TriggerShape;

class StandardMoonVehicleDockedCollision : public MoonCraftScript {
  public:
    Ref<TriggerShape> gocollider;  // its own trigger shape, taken on creation

    static constexpr double kDeafSeconds = 2;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

  private:
    void EnableCollider();
};

}  // namespace oy
