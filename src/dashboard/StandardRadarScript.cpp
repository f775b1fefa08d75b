/*
 * Measures where the navigation targets lie relative to the main camera and keeps the results for
 * OffsetOf. Scripts are looked up on creation, target objects only in StartDelay, which also
 * raises the blackboard flag that lets OnFrame measure. OnFrame then asks TargetPosition for one
 * target after another and stores each offset at number - 1. The fixed targets answer from the
 * cached rst, ret and rmt fields, the rest from the junk field.
 */
#include "dashboard/StandardRadarScript.hpp"

#include <cmath>
#include <string_view>

#include "dashboard/DashboardIndicators.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

// The position of a fixed target object, or `kept` when the scene lacks it.
Vec2 PositionOr(SceneObject* object, Vec2 kept) {
    if (!object) return kept;
    const Vec3 at = object->transform.Position();
    return {at.x, at.y};
}

}  // namespace

void StandardRadarScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardindicators = FindScript<DashboardIndicators>();
}

void StandardRadarScript::OnStart() {
    Schedule("StartDelay", 1.0, &StandardRadarScript::StartDelay);
}

void StandardRadarScript::StartDelay() {
    const auto found = [this](std::string_view name) {
        SceneObject* object = GetScene().FindByName(name);
        return object ? object->Handle() : ObjectHandle{};
    };
    spacetarget = found(name::kSpaceTarget);
    earthtarget = found(name::kEarthTarget);
    earthtarget2 = found(name::kEarthTarget2);
    moontarget = found(name::kMoonTarget);
    const Vec2 station = PositionOr(Need(spacetarget, name::kSpaceTarget), {rstx, rsty});
    const Vec2 earth = PositionOr(Need(earthtarget, name::kEarthTarget), {retx, rety});
    const Vec2 moon = PositionOr(Need(moontarget, name::kMoonTarget), {rmtx, rmty});
    rstx = station.x;
    rsty = station.y;
    retx = earth.x;
    rety = earth.y;
    rmtx = moon.x;
    rmty = moon.y;
    scale = kScale;
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        // Raised after the positions and the scale are set, because OnFrame starts measuring as
        // soon as it sees the flag.
        board->startradar = true;
    }
}

// A number that is neither a fixed target nor found in the junk field gives (0, 0), which OnFrame
// measures like any other position.
Vec2 StandardRadarScript::TargetPosition(int number) const {
    if (number == target::kEarth) return {retx, rety};
    if (number == target::kMoon) return {rmtx, rmty};
    if (number == target::kStation) return {rstx, rsty};
    const auto* junk = StandardSatelliteControl::ForTarget(number);
    return junk ? Vec2{*junk->x, *junk->y} : Vec2{};
}

void StandardRadarScript::OnFrame() {
    if (SceneObject* sweep = Need(rotatingouter, "rotatingouter")) {
        sweep->transform.Rotate(kSweepDegreesPerSecond * FrameDelta());
    }
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board || !board->startradar) return;
    const DashboardIndicators* indicators = Need(dashboardindicators, "DashboardIndicators");
    // Must come before the loop: TargetPosition reads Earth from retx and rety, which are
    // refreshed here.
    if (indicators && indicators->aborttext) {
        const Vec2 earth = PositionOr(Need(earthtarget2, name::kEarthTarget2), {retx, rety});
        retx = earth.x;
        rety = earth.y;
    }
    const Vec2 camera{board->cameramain1xpos, board->cameramain1ypos};
    for (int number = 1; number <= target::kCount; ++number) {
        const Vec2 at = TargetPosition(number);
        Offset& offset = offsets[static_cast<std::size_t>(number - 1)];
        // With the camera at x 1000, targets at 4000 and at -2000 both give diffx 3000 and, at
        // scale 1500, diffscalex 2; the side is not kept.
        offset.diffx = std::fabs(at.x - camera.x);
        offset.diffy = std::fabs(at.y - camera.y);
        offset.diffscalex = offset.diffx / scale;
        offset.diffscaley = offset.diffy / scale;
    }
}

}  // namespace oy
