#pragma once
// The game scene's autopilot: the scene object "AutoPilot" carrying the launch autopilot and the
// switch (AutoPilotLaunch, AutoPilot), with the dashboard's rocket rotation slider handed to the
// launch autopilot, and the AUTO button on the dashboard (dash::kAutoPilotButton) bound to
// AutoPilot::AutoPilotSwitch and lit while the autopilot is on (AutoPilotSwitchLight). The
// button stands on the dashboard itself, not in one of its layouts, so it is there for the
// rocket and the drone alike.
//
// Control path: Canvas/Dashboard/AutoPilotSwitch.
//
// BuildPlacementAutoPilot adds the mission-two autopilot: the scene object "AUtoPilotSpaceBrief"
// with AUtoPilotSpaceBrief, the three junk autopilots and the failure tests. The scene carries
// it beside the steering space autopilot (AutopilotSpace), which then flies mission one (build
// stages 0 to 3) only; this one flies mission two and the moon mission (see both headers). The
// junk is parked for it at "GameTestingPositions/..." (GameJunkField, GameMinistation).

namespace oy {

class Scene;
struct GameDashboard;

void BuildAutoPilot(Scene& scene, const GameDashboard& dashboard);
void BuildPlacementAutoPilot(Scene& scene);

}  // namespace oy
