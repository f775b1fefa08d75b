/*
 * Each tick turns the sweep, then places the indicators from offsets and target positions held by
 * StandardRadarScript. The range test uses that script's scaled offsets, while a place inside the
 * circle is measured from this object's own position, so the two agree only while both start from
 * the same point. The unturned place is stored in positions, and the half turn is applied only to
 * the indicator.
 */
#include "dashboard/StandardLargeRadar.hpp"

#include <cmath>

#include "dashboard/StandardRadarScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardLargeRadar::OnCreate() {
    standardradarscript = FindScript<StandardRadarScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardLargeRadar::OnStart() {
    // maxpower has to stay the square of max (4.7 * 4.7 = 22.09): PlaceOf tests the range with max
    // and draws the rim with maxpower.
    max = 4.7f;
    scale = 1500;
    maxpower = 22.089998f;
}

// The radar script must have been found before this is called; OnFrame tests it first. In range, a
// target 3000 right and 1500 below lands at (2, -1).
Vec2 StandardLargeRadar::PlaceOf(int number) const {
    const StandardRadarScript& radar = *standardradarscript.Get();
    const StandardRadarScript::Offset& offset = radar.OffsetOf(number);
    const Vec2 target = radar.TargetPosition(number);
    const Vec3 own = OwnTransform().Position();
    const float tx = target.x - own.x, ty = target.y - own.y;
    const float reach =
        offset.diffscalex * offset.diffscalex + offset.diffscaley * offset.diffscaley;
    if (reach <= max * max) return {tx / scale, ty / scale};
    // Beyond the range: on the rim (x^2 + y^2 = maxpower), in the target's quadrant. Beyond the
    // range the two distances cannot both be 0.
    const float sum = offset.diffx + offset.diffy;
    // Each axis takes its share of the squared radius. Distances 3000 and 1000 give shares 0.75
    // and 0.25, so x is about 4.07 and y is 2.35, whose squares add up to 22.09.
    const float x = std::sqrt(offset.diffx / sum * maxpower);
    const float y = std::sqrt(offset.diffy / sum * maxpower);
    return {tx < 0 ? -x : x, ty < 0 ? -y : y};
}

void StandardLargeRadar::OnFrame() {
    if (SceneObject* sweep = Need(rotatingouter, "rotatingouter")) {
        sweep->transform.Rotate(StandardRadarScript::kSweepDegreesPerSecond * FrameDelta());
    }
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!Need(standardradarscript, "StandardRadarScript") || !board) return;
    const float turn = board->camerafocus == focus::kLander ? -1.0f : 1.0f;
    for (int number = 1; number <= target::kCount; ++number) {
        const std::size_t i = static_cast<std::size_t>(number - 1);
        // Stored before the indicator is looked at, so a missing or hidden indicator still has its
        // place recorded.
        positions[i] = PlaceOf(number);
        SceneObject* indicator = Need(indicators[i], "indicator");
        if (!indicator) continue;
        // Junk out of orbit (y exactly 0) has no indicator.
        if (const auto* junk = StandardSatelliteControl::ForTarget(number)) {
            const bool inOrbit = *junk->y != 0;
            indicator->SetActive(inOrbit);
            if (!inOrbit) continue;
        }
        indicator->transform.SetLocalPosition({positions[i].x * turn, positions[i].y * turn, 0});
    }
}

}  // namespace oy
