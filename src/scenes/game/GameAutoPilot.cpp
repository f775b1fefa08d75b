#include "scenes/game/GameAutoPilot.hpp"

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/AutoPilot.hpp"
#include "autopilot/AutoPilotFailures.hpp"
#include "autopilot/AutoPilotLaunch.hpp"
#include "autopilot/AutoPilotMinistation.hpp"
#include "autopilot/AutoPilotSatellites.hpp"
#include "autopilot/AutoPilotSwitchLight.hpp"
#include "autopilot/AutoPilotTelescopes.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "platform/Scene.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDashboardLayout.hpp"

namespace oy {

void BuildAutoPilot(Scene& scene, const GameDashboard& dashboard) {
    // The launch autopilot first: its start step clears `autolaunch`, which the switch's start
    // step then sets again when the autopilot resumes after a reload with the rocket on the pad.
    SceneObject& object = scene.CreateObject("AutoPilot");
    AutoPilotLaunch& launch = object.Add<AutoPilotLaunch>();
    AutoPilot& autopilot = object.Add<AutoPilot>();
    SceneObject& panel = dashboard.panel->Owner();
    launch.rocketrotationslider = dashboard.panel->rocketrotationslider;

    const dash::Region& r = dash::kAutoPilotButton;
    Button& button = ui::TextButton(scene, "AutoPilotSwitch", &panel, "AUTO", ui::kSecondary,
                                    r.anchor, r.offset, r.size, 17);
    ui::OnClick(button, Ref<AutoPilot>(&autopilot), &AutoPilot::AutoPilotSwitch);
    AutoPilotSwitchLight& light = button.Owner().Add<AutoPilotSwitchLight>();
    light.button = &button;
    // Beside the green or blue, a filled dot while the autopilot flies, a hollow one while not.
    ui::Mark(scene, "State", &button.Owner(),
             ui::MarkOfColour(button, {{AutoPilotSwitchLight::kOn, "\xe2\x97\x8f"},
                                       {AutoPilotSwitchLight::kOff, "\xe2\x97\x8b"}}),
             14, ui::kText, Anchor::Right, {-5, 0}, {16, r.size.y});
}

void BuildPlacementAutoPilot(Scene& scene) {
    SceneObject& object = scene.CreateObject("AUtoPilotSpaceBrief");
    object.Add<AUtoPilotSpaceBrief>();
    object.Add<AutoPilotMinistation>();
    object.Add<AutoPilotTelescopes>();
    object.Add<AutoPilotSatellites>();
    object.Add<AutoPilotFailures>();
}

}  // namespace oy
