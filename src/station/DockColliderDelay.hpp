#pragma once
// Switches two docking triggers on three seconds after it is created, so that a vehicle made
// right beside them is not docked at once.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class DockColliderDelay : public Script {
  public:
    // Scene-supplied: the two docking trigger objects, inactive until EnableCollider.
    ObjectHandle podcollider;
    ObjectHandle stationcollider;

    static constexpr double kDelay = 3.0;  // seconds

    void OnCreate() override;

  private:
    void EnableCollider();
};

}  // namespace oy
