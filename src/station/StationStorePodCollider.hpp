#pragma once
// The store pod's docking trigger. A drone taken in (StationDockTrigger) is handed to the space
// launch panel's store-pod launch, which refuels it and loads stores; the store pod repairs
// nothing. A touch too fast costs the damage silently.

#include "station/StationDockTrigger.hpp"

namespace oy {

class StationStorePodCollider : public StationDockTrigger {
  public:
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
