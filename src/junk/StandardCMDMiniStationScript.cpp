/*
 * Waits for the board's `ministationbreakup` flag, then swaps the fuel pod for a free one and
 * removes the body. OnFrame looks both objects up only once the flag is raised, and BreakUp works
 * through those handles.
 */
#include "junk/StandardCMDMiniStationScript.hpp"

#include "junk/StandardSatelliteControl.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

// A failed lookup becomes an empty handle, which BreakUp then tests with Need.
ObjectHandle HandleOf(const SceneObject* object) {
    return object ? object->Handle() : ObjectHandle{};
}

}  // namespace

void StandardCMDMiniStationScript::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
    int1 = 0;
    int2 = 1;
}

void StandardCMDMiniStationScript::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board || !board->ministationbreakup) return;
    ministationbody = HandleOf(Find(name::kMiniStationBody));
    minifuel = HandleOf(Find(name::kMiniStationFuelPod));
    // The latch is closed before BreakUp runs, so a flag raised again later breaks nothing up.
    if (int2 != 1) return;
    int1 = 1;
    int2 = 0;
    BreakUp(*board);
}

void StandardCMDMiniStationScript::BreakUp(StaticsnVariables& board) {
    board.ministationbreakup = false;
    // A ministation already gone (lost at a wrap) leaves nothing to break up; the target still
    // goes off.
    if (SceneObject* pod = Need(minifuel, "minifuel")) {
        if (Needs(minifuelprefab, "minifuelprefab")) {
            // The pose is read before the pod is destroyed, since the free pod starts from it.
            const Vec3 at = pod->transform.Position();
            GetScene().Create(minifuelprefab, {at.x, at.y, 0}, pod->transform.EulerAngles().z);
        }
        GetScene().Destroy(*pod);
    }
    if (SceneObject* body = Need(ministationbody, "ministationbody")) GetScene().Destroy(*body);
    StandardSatelliteControl::xstationx = 0;
    StandardSatelliteControl::xstationy = 0;
}

}  // namespace oy
