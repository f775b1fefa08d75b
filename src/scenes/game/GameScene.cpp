#include "scenes/game/GameScene.hpp"

#include "autopilot/AutopilotSpace.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "drone/StandardFuelSupply.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "moon/StandardMoonLand.hpp"
#include "platform/Scene.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameAutoPilot.hpp"
#include "scenes/game/GameBuildSite.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "scenes/game/GameFlightDeck.hpp"
#include "scenes/game/GameFlightWorld.hpp"
#include "scenes/game/GameJunkField.hpp"
#include "scenes/game/GameLander.hpp"
#include "scenes/game/GameLandingPanel.hpp"
#include "scenes/game/GameLaunchPanel.hpp"
#include "scenes/game/GameLaunchSite.hpp"
#include "scenes/game/GameMinistation.hpp"
#include "scenes/game/GameMoon.hpp"
#include "scenes/game/GameMoonlanderBuild.hpp"
#include "scenes/game/GamePadPanels.hpp"
#include "scenes/game/GameRecovery.hpp"
#include "scenes/game/GameRocket.hpp"
#include "scenes/game/GameScenery.hpp"
#include "scenes/game/GameSpaceLaunchPanel.hpp"
#include "scenes/game/GameStation.hpp"
#include "scenes/game/GameStationBays.hpp"
#include "scenes/game/GameTestConsole.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/GameProtector.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

SceneObject& BuildLostSignalScreen(Scene& scene) {
    Image& screen = scene.CreateObject("LostSignal").Add<Image>(Color::Hex(0x12040a, 0.9f));
    screen.Stretch();
    screen.SetBlocksPointers(true);
    SceneObject& object = screen.Owner();
    TextLabel& title =
        ui::Label(scene, "Title", &object, "LOSS OF SIGNAL", 60, Color::Hex(0xff4d4d),
                  Anchor::Center, {0, -30}, {900, 80}, TextAlign::Center);
    title.SetBold(true);
    ui::Label(scene, "Text", &object, "Resetting terminal\xe2\x80\xa6", 24, ui::kDim,
              Anchor::Center, {0, 34}, {900, 40}, TextAlign::Center);
    return object;
}

SceneObject& BuildGameOverText(Scene& scene) {
    Image& backdrop = scene.CreateObject("GameOverText").Add<Image>(Color::Hex(0x020611, 0.8f));
    backdrop.Stretch();
    backdrop.SetBlocksPointers(true);
    SceneObject& object = backdrop.Owner();
    TextLabel& title =
        ui::Label(scene, "Title", &object, "MISSION COMPLETE", 64, Color::Hex(0xffd36b),
                  Anchor::Center, {0, -34}, {1000, 84}, TextAlign::Center);
    title.SetBold(true);
    ui::Label(scene, "Text", &object,
              "The lander is on its way. Game over \xe2\x80\x94 back to the main menu shortly.", 24,
              ui::kText, Anchor::Center, {0, 36}, {1000, 40}, TextAlign::Center);
    object.SetActive(false);
    return object;
}

// The game's in-game menu: the three scene changes, and Resume.
constexpr InGameMenuEntry kMenuEntries[] = {
    {"Resume", "Resume", ui::kPrimary, nullptr},
    {"RestartMission", "Restart Mission", ui::kSecondary, &DashboardResetScript::RestartMission},
    {"Training", "Training", ui::kSecondary, &DashboardResetScript::ReturnToTraining},
    {"MainMenu", "Main Menu", ui::kSecondary, &DashboardResetScript::ReturntoMainMenu}};

}  // namespace

void BuildGameScene(Scene& scene) {
    Scene::Build build(scene);
    const GameCamera camera = BuildGameCamera(scene);
    BuildGameScenery(scene, camera);
    const LaunchSite site = BuildLaunchSite(scene);
    const FlightWorld flight = BuildFlightWorld(scene);

    // Game state and flow.
    StaticsnVariables& board = scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
    scene.CreateObject("AnimationController").Add<AnimationController>();
    StandardGameManager& manager = scene.CreateObject("GameManager").Add<StandardGameManager>();
    StandardSignalControl& signal =
        scene.CreateObject("SignalControl").Add<StandardSignalControl>();
    Ref<DashboardResetScript> reset =
        &scene.CreateObject("DashboardReset").Add<DashboardResetScript>();
    scene.CreateObject("GameProtector").Add<GameProtector>();

    const GameDashboard dashboard = BuildFlightDashboard(scene);
    signal.signal = dashboard.signal;
    manager.commandmod = DroneTemplate();
    BuildLaunchPanel(scene, *dashboard.launchPanel.Get(), site, RocketTemplate());
    BuildCameraControls(scene, *dashboard.toolButtons.Get(), *camera.script);
    BuildPadPanels(scene, dashboard.panel->Owner());
    // The game's own: its operations write the stored progress, which training never does.
    BuildTestConsole(scene, dashboard.panel->Owner());
    // The junk field, out from build stage 4 (the builder releases it at the fuel pod's
    // hand-over), with the junk target buttons and the autopilot's parking places. It creates
    // the ministation, whose breakup lives on an object of its own.
    StandardSatelliteControl& junk = BuildJunkField(scene, dashboard);
    junk.ministation = MinistationTemplate();
    BuildMinistationBreakup(scene);
    // After the game flow's repair of the stored progress, which the build site restores from.
    BuildBuildSite(scene, dashboard.panel->Owner());
    // The station's assembly, with the build site's drones; the finished station (the builder
    // shows it once the station is complete) carries the bays and the store pod, from which the
    // space launch panel launches.
    SceneObject& station = BuildStation(scene);
    StationBays bays = BuildStationBays(scene, station);
    BuildSpaceLaunchPanel(scene, dashboard.panel->Owner(), bays, manager, DroneTemplate());
    // The moon vehicle's assembly, with the build site's drones, once the station is finished.
    BuildMoonlanderBuild(scene);
    // The moon over the play area: its terrain, the surface that judges touchdowns and runs the
    // end of the game (launching the lander), the dust and the landed vehicle's scenery.
    BuildMoon(scene).landerlive = LanderTemplate();
    BuildLandingPanel(scene, dashboard, *camera.rig);
    // The recovery zones, the helicopters and their bases, with the skip buttons.
    BuildRecovery(scene, dashboard.panel->Owner());
    // The autopilot and its AUTO switch on the dashboard.
    BuildAutoPilot(scene, dashboard);
    // The space autopilots, each on its own object: the steering one flies mission one (it
    // steers for the build location, the fuel pod and the landing mark over recovery zone 1),
    // the placement one mission two and the moon mission.
    BuildPlacementAutoPilot(scene);
    AutopilotSpace& autopilot = scene.CreateObject(name::kAutopilotSpace).Add<AutopilotSpace>();
    autopilot.spacetarget = flight.spaceTarget;
    autopilot.spacefuel = flight.fuelSupply->Owner().Handle();
    autopilot.earthtarget = flight.earthTarget;

    // Over the dashboard, in this order: the game-over text, the loss-of-signal screen, the
    // cover the scene fades in from and the in-game menu (above the cover, so that a menu
    // opened during the fade-in, which the menu's pause holds, is not left in the dark).
    manager.gameovertext = BuildGameOverText(scene).Handle();
    board.lostsignalscreen = BuildLostSignalScreen(scene).Handle();
    BuildFadeCover(scene);
    BuildInGameMenu(scene, *dashboard.menuButton, reset, "Flight Control", kMenuEntries);
}

}  // namespace oy
