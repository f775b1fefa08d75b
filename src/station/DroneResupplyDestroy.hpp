#pragma once
// On a resupply craft that stands for no bay: at start it renames its object "Resupply", so the
// craft clears no bay value when it reaches a dock (DroneResupply).

#include "platform/Script.hpp"

namespace oy {

class DroneResupplyDestroy : public Script {
  public:
    void OnStart() override;
};

}  // namespace oy
