/*
 * Adds the landing controls to a dashboard that already exists: a colour script on the gear
 * button, a parachute button, and a landing script that shares the panel's flight buttons. The
 * panel's button references must be set before this runs, as they are taken over as they stand at
 * the call.
 */
#include "scenes/game/GameLandingPanel.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardLand.hpp"
#include "drone/StandardGearDownColour.hpp"
#include "platform/Scene.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDashboardLayout.hpp"

namespace oy {
namespace {

// Fits "PARACHUTE" in bold across the 112-pixel box with a margin on each side.
constexpr float kParachuteFontSize = 13;

}  // namespace

void BuildLandingPanel(Scene& scene, const GameDashboard& dashboard, SceneObject& cameraRig) {
    DashBoardScript& panel = *dashboard.panel;
    // A panel without a gear button goes without the colour script.
    if (Button* gear = panel.geardown.Get()) {
        gear->Owner().Add<StandardGearDownColour>().text = gear;
    }

    const dash::Region& p = dash::kParachute;
    Button& parachute =
        ui::TextButton(scene, "Deploy", dashboard.parachute.Get(), "PARACHUTE", ui::kPrimary,
                       Anchor::Center, {0, 0}, p.size, kParachuteFontSize);
    // Starts greyed out, so a click does nothing until the button is made interactable.
    parachute.SetInteractable(false);

    DashboardLand& land = scene.CreateObject("LandingPanel", &cameraRig).Add<DashboardLand>();
    land.left = panel.left;
    land.right = panel.right;
    land.up = panel.up;
    land.down = panel.down;
    land.tright = panel.tright;
    land.tleft = panel.tleft;
    land.mainup = panel.mainup;
    land.maindown = panel.maindown;
    land.parabutton = &parachute;
    ui::OnClick(parachute, Ref<DashboardLand>(&land), &DashboardLand::ParachuteEnabled);
}

}  // namespace oy
