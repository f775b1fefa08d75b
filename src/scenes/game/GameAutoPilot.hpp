#pragma once
// The game scene's autopilot: the scene object "AutoPilot" carrying the launch autopilot and the
// switch (AutoPilotLaunch, AutoPilot), with the dashboard's rocket rotation slider handed to the
// launch autopilot, and the AUTO button on the dashboard (dash::kAutoPilotButton) bound to
// AutoPilot::AutoPilotSwitch and lit while the autopilot is on (AutoPilotSwitchLight). The
// button stands on the dashboard itself, not in one of its layouts, so it is there for the
// rocket and the drone alike.
//
// Control path: Canvas/Dashboard/AutoPilotSwitch.

namespace oy {

class Scene;
struct GameDashboard;

void BuildAutoPilot(Scene& scene, const GameDashboard& dashboard);

}  // namespace oy
