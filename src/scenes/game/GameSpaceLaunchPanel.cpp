/*
 * Lays out the dashboard card for launching drones at the station and wires it to the launch
 * script. The script sits on a node beside the card, so hiding the card leaves the script's own
 * object active. The station's bays must be built first: each bay button is given both to the
 * script and to its bay, and the script also takes over the bays' dummies and triggers. The card
 * is hidden only at the end, once everything is wired.
 */
#include "scenes/game/GameSpaceLaunchPanel.hpp"

#include <string>

#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/Scene.hpp"
#include "platform/Template.hpp"
#include "platform/ui/Button.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameStationBays.hpp"
#include "state/StandardGameManager.hpp"
#include "station/StationDockingColliders.hpp"

namespace oy {
namespace {

using L = DashboardCommandModLaunch;

// Under the system log and down to the top of the drone's thruster buttons (548); the pad's own
// launch panel shares the place but is hidden in space.
constexpr Vec2 kOffset{dash::kEdge, 420};
constexpr Vec2 kSize{384, 128};
constexpr float kPad = 9;
constexpr float kRowGap = 4;
constexpr Vec2 kBayButton{56, 48};
// What six buttons leave of the inner width, split over five gaps: (384 - 18 - 336) / 5 = 6.
// Buttons wider than 61 would make it negative and overlap. The 6 and 5 are literals and do not
// follow L::kBays.
constexpr float kBayGap = (kSize.x - 2 * kPad - 6 * kBayButton.x) / 5;
// Three buttons with the bays' gap between them: (384 - 18 - 12) / 3 = 118, so both rows end at
// the same right edge, x 375.
constexpr float kActionWidth = (kSize.x - 2 * kPad - 2 * kBayGap) / 3;
constexpr float kHeadingY = 2;
constexpr float kBaysY = 26;
// 26 + 48 + 4 = 78, so the row ends at 126, just inside the card's height of 128.
constexpr float kActionsY = kBaysY + kBayButton.y + kRowGap;
constexpr Color kStoresFill = ui::kStoreFill;

}  // namespace

DashboardCommandModLaunch& BuildSpaceLaunchPanel(Scene& scene, SceneObject& dashboard,
                                                 StationBays& bays, StandardGameManager& manager,
                                                 Template drone) {
    L& launch = ui::Node(scene, "SpaceLaunchScript", &dashboard).Add<L>();
    const Ref<L> script = &launch;
    SceneObject& card =
        ui::Card(scene, "SpaceLaunch", &dashboard, Anchor::TopLeft, kOffset, kSize).Owner();
    launch.launchpanel = card.Handle();

    ui::Caption(scene, "Heading", &card, "STATION BAYS", Anchor::TopLeft, {kPad + 2, kHeadingY},
                {150, 24});
    ui::Caption(scene, "StoresCaption", &card, "STORES", Anchor::TopLeft, {196, kHeadingY},
                {70, 24});
    launch.stores = &ui::Gauge(scene, "Stores", &card, 0, L::kDroneStores, 0, kStoresFill,
                               Anchor::TopLeft, {266, kHeadingY + 6}, {kSize.x - 266 - kPad, 12});

    // Entry i serves the button labelled i + 1, so the order matters, and L::kBays must not exceed
    // these six entries.
    void (L::*const select[])() = {&L::One, &L::Two, &L::Three, &L::Four, &L::Five, &L::Six};
    for (int i = 0; i < L::kBays; ++i) {
        const float x = kPad + static_cast<float>(i) * (kBayButton.x + kBayGap);
        Button& button =
            ui::TextButton(scene, "Bay" + std::to_string(i + 1), &card, std::to_string(i + 1),
                           ui::kSecondary, Anchor::TopLeft, {x, kBaysY}, kBayButton, 20);
        ui::OnClick(button, script, select[i]);
        launch.moduleselectors[static_cast<std::size_t>(i)] = &button;
        bays.bays[static_cast<std::size_t>(i)]->modulebutton = &button;
    }

    struct Action {
        const char* name;
        const char* text;
        Color color;
        // A pointer to member, so that one loop can fill three different button fields of the
        // script.
        Ref<Button> L::*field;
    };
    const Action actions[] = {{"Launch", "LAUNCH", ui::kPrimary, &L::launcbutton},
                              {"NewDrone", "NEW DRONE", ui::kSecondary, &L::conpodlaunch},
                              {"PadLaunch", "PAD LAUNCH", ui::kSecondary, &L::padlaunch}};
    float x = kPad;
    for (const Action& action : actions) {
        Button& button =
            ui::TextButton(scene, action.name, &card, action.text, action.color, Anchor::TopLeft,
                           {x, kActionsY}, {kActionWidth, kBayButton.y}, 13);
        launch.*action.field = &button;
        x += kActionWidth + kBayGap;
    }
    // These dereference the fields the loop above has just set, so they must follow it.
    ui::OnClick(*launch.launcbutton, script, &L::DroneLaunch);
    ui::OnClick(*launch.conpodlaunch, Ref<StandardGameManager>(&manager),
                &StandardGameManager::LaunchfromPod);
    ui::OnClick(*launch.padlaunch, script, &L::LaunchpadLaunch);

    launch.dummy = bays.dummies;
    launch.storepoddummy = bays.storepoddummy;
    launch.dockingcolliders = bays.triggers;
    launch.cmdmod = std::move(drone);
    // Shown by the start in space and by a bay once its drone is repaired.
    card.SetActive(false);
    return launch;
}

}  // namespace oy
