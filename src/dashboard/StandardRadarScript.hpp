#pragma once
// The small radar of the dashboard: a sweep that turns clockwise, and the measurements the large
// radar draws from. Every frame tick, once the radar has started (one second after the scene
// starts, `startradar`), it measures how far each of the sixteen navigation targets lies from the
// centre of the main camera: the absolute horizontal and vertical offsets in world units, and the
// same divided by `scale` (world units per radar unit).
//
// The station's and the moon's positions are taken once, at that start; the Earth's too, and
// after an aborted launch afresh every tick from "EarthTarget2". The junk's positions come from
// the junk field every tick. Measurements are kept by target number (state/TargetNumbers.hpp).

#include <array>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

class DashboardIndicators;
class StaticsnVariables;

class StandardRadarScript : public Script {
  public:
    // Both sweeps turn clockwise, degrees per second.
    static constexpr float kSweepDegreesPerSecond = -80;
    // World units per radar unit.
    static constexpr float kScale = 1500;

    // The offset of one target from the camera centre: absolute, then scaled.
    struct Offset {
        float diffx = 0, diffy = 0;
        float diffscalex = 0, diffscaley = 0;
    };

    Ref<StaticsnVariables> staticsnvariables;      // found on creation
    Ref<DashboardIndicators> dashboardindicators;  // found on creation
    // Found by name on the delayed start.
    ObjectHandle spacetarget, earthtarget, earthtarget2, moontarget;
    ObjectHandle rotatingouter;  // scene-supplied: the sweep
    float rstx = 0, rsty = 0;    // the space station
    float retx = 0, rety = 0;    // Earth
    float rmtx = 0, rmty = 0;    // the moon
    float scale = kScale;
    // By target number - 1.
    std::array<Offset, target::kCount> offsets{};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Finds the fixed targets, takes their positions and starts the measurements.
    void StartDelay();

    // The measurement of target `number` (1 to 16).
    const Offset& OffsetOf(int number) const {
        return offsets[static_cast<std::size_t>(number - 1)];
    }
    // The position the radar uses for target `number` (1 to 16), in world units.
    Vec2 TargetPosition(int number) const;
};

}  // namespace oy
