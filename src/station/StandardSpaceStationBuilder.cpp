#include "station/StandardSpaceStationBuilder.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

void StandardSpaceStationBuilder::OnCreate() {
    GameScript::OnCreate();
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardSpaceStationBuilder::DriftAway() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->commandmodstabiliser = false;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownDownButton();
    }
    Schedule("PushAway", kPushAwayDelay, &StandardSpaceStationBuilder::PushAway);
    Log().CommandModUpdate("Auto undock sequence triggered");
}

void StandardSpaceStationBuilder::PushAway() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownUpButton();
    }
    Log().CommandModUpdate("Auto undock sequence complete");
}

}  // namespace oy
