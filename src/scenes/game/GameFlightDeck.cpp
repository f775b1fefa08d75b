/*
 * Builds the interface shared by the flying scenes and wires its scripts together. The dashboard
 * goes onto a stretched canvas first, since the mission menu is handed the panel's owner. The
 * in-game menu takes a button and a reset script that exist already, and its entries either call
 * that script or close the menu. The fade cover should come after the mission board, because it
 * looks that script up once and otherwise makes a fading script of its own.
 */
#include "scenes/game/GameFlightDeck.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "menus/InGameMenu.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDrone.hpp"
#include "scenes/game/GameMissionMenu.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/FadingPanel.hpp"

namespace oy {
namespace {

// The menu card: the heading and title above the entries, one entry every kEntryStep.
constexpr float kCardWidth = 480;
constexpr float kFirstEntry = 100;
constexpr float kEntryStep = 76;
constexpr float kBottomMargin = 26;

}  // namespace

GameDashboard BuildFlightDashboard(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Image>(Color::Clear()).Stretch();
    const GameDashboard dashboard = BuildGameDashboard(scene, canvas);
    dashboard.panel->commandmodprefab = DroneTemplate();
    BuildMissionMenu(scene, canvas, dashboard.panel->Owner());
    return dashboard;
}

void BuildInGameMenu(Scene& scene, Button& menuButton, Ref<DashboardResetScript> reset,
                     std::string title, std::span<const InGameMenuEntry> entries) {
    // The card grows with the entries: three give 100 + 3 * 76 + 26 = 354. An empty list still
    // leaves 126, room for the heading and title.
    const float height =
        kFirstEntry + kEntryStep * static_cast<float>(entries.size()) + kBottomMargin;
    Image* card = nullptr;
    SceneObject& dialog = ui::Dialog(scene, "InGameMenu", nullptr, {kCardWidth, height}, &card);
    SceneObject& inner = card->Owner();
    SceneObject& control = scene.CreateObject("InGameMenuControl");
    InGameMenu& menu = control.Add<InGameMenu>();
    menu.panel = dialog.Handle();
    menu.beep = &control.Add<AudioSource>("Beep", 0.6f);
    const Ref<InGameMenu> script = &menu;
    ui::OnClick(menuButton, script, &InGameMenu::Toggle);

    ui::Caption(scene, "Heading", &inner, "MENU", Anchor::TopLeft, {28, 20}, {300, 26});
    TextLabel& heading = ui::Label(scene, "Title", &inner, std::move(title), 28, Color::White(),
                                   Anchor::TopLeft, {28, 46}, {340, 38});
    heading.SetBold(true);
    ui::OnClick(ui::TextButton(scene, "Close", &inner, "\xc3\x97", ui::kSecondary, Anchor::TopRight,
                               {-12, 12}, {ui::kMinTouch, ui::kMinTouch}, 30),
                script, &InGameMenu::Close);

    float y = kFirstEntry;
    for (const InGameMenuEntry& entry : entries) {
        Button& button = ui::TextButton(scene, entry.name, &inner, entry.text, entry.color,
                                        Anchor::Top, {0, y}, {kCardWidth - 56, 64}, 22);
        // A null operation goes to the menu's own script, so such an entry closes the dialog
        // without touching the reset script.
        if (entry.operation) {
            ui::OnClick(button, reset, entry.operation);
        } else {
            ui::OnClick(button, script, &InGameMenu::Close);
        }
        y += kEntryStep;
    }
    // Hidden once its children are built and wired. The script sits on the separate control
    // object, which stays active and can still answer the menu button while the dialog is off.
    dialog.SetActive(false);
}

void BuildFadeCover(Scene& scene) {
    Image& cover = scene.CreateObject("FadeCover").Add<Image>(Color::Black());
    cover.Stretch();
    // The mission board fades the cover in the scenes that have one, so one script owns it.
    if (StandardTaskScript* board = scene.FindScript<StandardTaskScript>()) {
        // Returning here keeps a second script from fading the same cover.
        board->fadepanelgo = cover.Owner().Handle();
        return;
    }
    FadingPanel& fade = scene.CreateObject("FadingPanel").Add<FadingPanel>();
    fade.fadepanelgo = cover.Owner().Handle();
    fade.fadePanel = &cover;
}

}  // namespace oy
