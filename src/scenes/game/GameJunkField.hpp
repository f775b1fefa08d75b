#pragma once
// The junk field of the game scene: the junk field's controller ("SatelliteControl") with its
// templates (the three satellite kinds, each with its drift script, picture and docking box
// tagged for the drone's docking script, and the telescope), the thirteen junk target buttons of
// the dashboard's target grid with the Moon and Earth buttons, and the parking places of the
// junk for the autopilot ("GameTestingPositions/Sat1" ... "Sat10", "Telescope1", "Telescope2",
// "Ministation"). The ministation template is not made here: the controller's `ministation`
// stays empty until the ministation's builder sets it.

namespace oy {

class Scene;
class StandardSatelliteControl;
struct GameDashboard;

StandardSatelliteControl& BuildJunkField(Scene& scene, const GameDashboard& dashboard);

}  // namespace oy
