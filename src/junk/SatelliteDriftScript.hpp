#pragma once
// The drift of a satellite of the junk field: named "satellite1" ... "satellite10" from the
// number the junk field is making (`counter`), it drifts across the field at `speed`, odd
// numbers leftwards first and even ones rightwards, turns back beyond x = -300 and x = 3500,
// spins faster as the difficulty `satdiff` grows, and publishes its position into the junk
// field's table every frame tick. While the autopilot is on it stands still, parked at
// "GameTestingPositions/Sat"N. The three kinds differ in one point: whether the parking is
// re-armed when the autopilot is switched off (kind 1 parks every time the autopilot comes on,
// kinds 2 and 3 once in the piece's life).
//
// World units per second; the spin `rotationspeed` is in degrees per frame tick.

#include <string>

#include "junk/DriftingJunkScript.hpp"

namespace oy {

class SatelliteDriftScript : public DriftingJunkScript {
  public:
    bool moveleft = false;
    bool moveright = false;
    float rotationspeed = 0;
    float speed = 5;

    // The turning band: beyond these the satellite drifts back into the field.
    static constexpr float kTurnLeftOf = -300;
    static constexpr float kTurnRightOf = 3500;

    // The spin for a difficulty: none up to 10 replacements, then faster in three steps.
    static float SpinFor(int satdiff);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

  protected:
    explicit SatelliteDriftScript(bool rearmsParking) : rearmsParking_(rearmsParking) {}

  private:
    void Drift();
    const bool rearmsParking_;
    int number_ = 0;     // 1 to 10, or 0 when the junk field was not making a satellite
    std::string place_;  // its parking place
};

}  // namespace oy
