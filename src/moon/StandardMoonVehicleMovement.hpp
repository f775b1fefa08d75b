#pragma once
// The moon vehicle's flight model (MoonCraftMovement). The vehicle stands inert beside the
// station until the drone docks with it (`landerdocked`) and is flown from then on. On creation
// it names itself "MoonVehicle" and fills its tanks (`navigationalThrustersfuel`,
// `multilandermainenginefuel`) and its condition (`damageindicator`). It turns at 20 degrees a
// second at full condition, the moon does not pull it while the crane is turning
// (`craneactive`), and a reset or the final launch from the moon removes it.

#include "moon/MoonCraftMovement.hpp"

namespace oy {

class StandardMoonVehicleMovement : public MoonCraftMovement {
  public:
    static constexpr float kFullTurnRate = 20.0f;

    StandardMoonVehicleMovement();

    void OnCreate() override;
};

}  // namespace oy
