#include "scenes/game/GameAutoPilot.hpp"

#include "autopilot/AutoPilot.hpp"
#include "autopilot/AutoPilotLaunch.hpp"
#include "autopilot/AutoPilotSwitchLight.hpp"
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
}

}  // namespace oy
