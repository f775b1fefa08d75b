#include "scenes/game/GameScene.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "menus/InGameMenu.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "scenes/game/GameFlightWorld.hpp"
#include "scenes/game/GameLaunchPanel.hpp"
#include "scenes/game/GameLaunchSite.hpp"
#include "scenes/game/GameRocket.hpp"
#include "scenes/game/GameScenery.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/FadingPanel.hpp"
#include "state/GameProtector.hpp"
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

void BuildInGameMenu(Scene& scene, Button& menuButton, Ref<DashboardResetScript> reset) {
    Image* card = nullptr;
    SceneObject& dialog = ui::Dialog(scene, "InGameMenu", nullptr, {480, 430}, &card);
    SceneObject& inner = card->Owner();
    SceneObject& control = scene.CreateObject("InGameMenuControl");
    InGameMenu& menu = control.Add<InGameMenu>();
    menu.panel = dialog.Handle();
    menu.beep = &control.Add<AudioSource>("Beep", 0.6f);
    const Ref<InGameMenu> script = &menu;
    ui::OnClick(menuButton, script, &InGameMenu::Toggle);

    ui::Caption(scene, "Heading", &inner, "MENU", Anchor::TopLeft, {28, 20}, {300, 26});
    TextLabel& title = ui::Label(scene, "Title", &inner, "Flight Control", 28, Color::White(),
                                 Anchor::TopLeft, {28, 46}, {340, 38});
    title.SetBold(true);
    ui::OnClick(ui::TextButton(scene, "Close", &inner, "\xc3\x97", ui::kSecondary, Anchor::TopRight,
                               {-12, 12}, {ui::kMinTouch, ui::kMinTouch}, 30),
                script, &InGameMenu::Close);

    struct Entry {
        const char* name;
        const char* text;
        Color color;
        void (DashboardResetScript::*operation)();
        bool usable;
    };
    // "Training" leads to the training scene, which the program does not have: shown, not usable.
    const Entry entries[] = {
        {"Resume", "Resume", ui::kPrimary, nullptr, true},
        {"RestartMission", "Restart Mission", ui::kSecondary, &DashboardResetScript::RestartMission,
         true},
        {"Training", "Training", ui::kSecondary, &DashboardResetScript::ReturnToTraining, false},
        {"MainMenu", "Main Menu", ui::kSecondary, &DashboardResetScript::ReturntoMainMenu, true}};
    float y = 100;
    for (const Entry& entry : entries) {
        Button& button = ui::TextButton(scene, entry.name, &inner, entry.text, entry.color,
                                        Anchor::Top, {0, y}, {424, 64}, 22);
        if (entry.operation) {
            ui::OnClick(button, reset, entry.operation);
        } else {
            ui::OnClick(button, script, &InGameMenu::Close);
        }
        button.SetInteractable(entry.usable);
        y += 76;
    }
    dialog.SetActive(false);
}

}  // namespace

void BuildGameScene(Scene& scene) {
    Scene::Build build(scene);
    const GameCamera camera = BuildGameCamera(scene);
    BuildGameScenery(scene, camera);
    const LaunchSite site = BuildLaunchSite(scene);
    BuildFlightWorld(scene);

    // Game state and flow.
    StaticsnVariables& board = scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
    scene.CreateObject("AnimationController").Add<AnimationController>();
    StandardGameManager& manager = scene.CreateObject("GameManager").Add<StandardGameManager>();
    StandardSignalControl& signal =
        scene.CreateObject("SignalControl").Add<StandardSignalControl>();
    Ref<DashboardResetScript> reset =
        &scene.CreateObject("DashboardReset").Add<DashboardResetScript>();
    scene.CreateObject("GameProtector").Add<GameProtector>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Image>(Color::Clear()).Stretch();
    const GameDashboard dashboard = BuildGameDashboard(scene, canvas);
    signal.signal = dashboard.signal;
    dashboard.panel->commandmodprefab = DroneTemplate();
    manager.commandmod = DroneTemplate();
    BuildLaunchPanel(scene, *dashboard.launchPanel.Get(), site, RocketTemplate());
    BuildCameraControls(scene, *dashboard.toolButtons.Get(), *camera.script);

    // Over the dashboard, in this order: the game-over text, the loss-of-signal screen, the
    // in-game menu and the cover the scene fades in from.
    manager.gameovertext = BuildGameOverText(scene).Handle();
    board.lostsignalscreen = BuildLostSignalScreen(scene).Handle();
    BuildInGameMenu(scene, *dashboard.menuButton, reset);

    Image& cover = scene.CreateObject("FadeCover").Add<Image>(Color::Black());
    cover.Stretch();
    FadingPanel& fade = scene.CreateObject("FadingPanel").Add<FadingPanel>();
    fade.fadepanelgo = cover.Owner().Handle();
    fade.fadePanel = &cover;
}

}  // namespace oy
