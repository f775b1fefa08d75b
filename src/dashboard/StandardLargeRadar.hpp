#pragma once
// The large radar: a circle that shows where the sixteen navigation targets lie around the view.
// While it is shown (EnableRadar opens and closes it) it places one indicator per target, a
// child of the radar, at the target's offset from the radar object scaled down to radar units
// (1500 world units each). A target farther from the camera centre than the circle's radius
// (4.7 radar units) is pinned to the rim, in its quadrant, at an angle that follows the ratio of
// its horizontal to vertical distance. Satellites, telescopes and the ministation that are not in
// orbit (y exactly 0) have no indicator. With the lander in focus the picture turns half a turn.
//
// The scene keeps the radar object at the main camera's centre and lays the indicators' local
// positions (radar units, y up) out on the circle. Indicators are kept by target number.

#include <array>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

class StandardRadarScript;
class StaticsnVariables;

class StandardLargeRadar : public Script {
  public:
    // Scene-supplied, by target number - 1: earthindicator, moonindicator, spaceindicator,
    // satelliteindicator1 ... 10, telescope1, telescope2, ministation.
    std::array<ObjectHandle, target::kCount> indicators{};
    ObjectHandle rotatingouter;   // scene-supplied: its own sweep
    float max = 4.7f;             // radius, radar units
    float scale = 1500;           // world units per radar unit
    float maxpower = 22.089998f;  // the radius squared
    // The indicators' places, radar units, by target number - 1.
    std::array<Vec2, target::kCount> positions{};
    Ref<StandardRadarScript> standardradarscript;  // found on creation
    Ref<StaticsnVariables> staticsnvariables;      // found on creation

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Where target `number` (1 to 16) sits on the circle, radar units, before the half turn.
    Vec2 PlaceOf(int number) const;
};

}  // namespace oy
