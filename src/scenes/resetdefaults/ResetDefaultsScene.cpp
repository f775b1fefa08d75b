/*
 * Builds the options reset page: a backdrop taken from the main menu's layout and one card with
 * two gauges, a score and two buttons. The builder holds no logic of its own. It hands the gauges
 * and the score label to an OptionsController through that script's fields, and binds the buttons
 * to that controller and to a DashboardResetScript, which handles the scene changes. The widgets
 * are created with zeros, so the stored values have to come from the controller.
 */
#include "scenes/resetdefaults/ResetDefaultsScene.hpp"

#include "menus/MainSpaceScroller.hpp"
#include "menus/OptionsController.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/menu/MenuArt.hpp"
#include "scenes/resetdefaults/ResetDefaultsDrawOrder.hpp"
#include "state/DashboardResetScript.hpp"

namespace oy {
namespace {

namespace menu = world::menu;

// Titles and text below use a width of 556, which is 620 - 2 * 32 written out, so it has to be
// changed by hand along with this size or kPad.
constexpr Vec2 kPageSize{620, 400};
constexpr float kPad = 32;
namespace order = draw::resetdefaults;

// Position, size and radius come from the menu's own constants, so a change to the menu's layout
// carries over to this page.
void BuildBackdrop(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.SetPosition(menu::kCameraPosition);
    cameraObject.Add<Camera>(menu::kCameraSize).SetBackground(Color::Black());

    SceneObject& stars = scene.CreateObject("StarField");
    stars.Add<Sprite>(MenuArt::StarField(menu::kStarFieldSize), order::kStarField).SetTiled(true);
    stars.Add<MainSpaceScroller>();
    SceneObject& earth = scene.CreateObject("Earth");
    earth.transform.SetPosition({menu::kEarthCentre.x, menu::kEarthCentre.y, 0});
    earth.Add<Sprite>(MenuArt::EarthRim(menu::kEarthRadius, menu::kEarthVisibleFrom),
                      order::kEarth);
}

}  // namespace

void BuildResetDefaultsScene(Scene& scene) {
    // Stays alive until the function returns, so the controller's fields are all filled within its
    // scope.
    Scene::Build build(scene);
    BuildBackdrop(scene);

    Ref<DashboardResetScript> changes =
        &scene.CreateObject("SceneChanges").Add<DashboardResetScript>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Image>(Color::Clear()).Stretch();
    // One source serves both buttons.
    Ref<AudioSource> beep = &canvas.Add<AudioSource>("Beep", 0.6f);

    Image& card = ui::Card(scene, "Page", &canvas, Anchor::Center, {0, 0}, kPageSize,
                           Color::Hex(0x0c1a33, 0.94f));
    SceneObject& page = card.Owner();
    // Added before its widgets exist; volumeslider, difficultyslider and score are set further
    // down, as each one is made.
    OptionsController& options = page.Add<OptionsController>();

    ui::Caption(scene, "Heading", &page, "OPTIONS", Anchor::TopLeft, {kPad, 22}, {400, 26});
    TextLabel& title = ui::Label(scene, "Title", &page, "Reset Defaults", 32, Color::White(),
                                 Anchor::TopLeft, {kPad, 48}, {556, 42});
    title.SetBold(true);
    TextLabel& text =
        ui::Label(scene, "Text", &page, "Back to full volume, difficulty 0 and a score of 0.", 18,
                  ui::kDim, Anchor::TopLeft, {kPad, 96}, {556, 28});
    text.SetWordWrap(true);

    // What is stored now, shown but not changed here.
    const float gaugeX = kPad + 190, gaugeWidth = kPageSize.x - gaugeX - kPad;
    ui::Label(scene, "VolumeLabel", &page, "Master Volume", 19, ui::kText, Anchor::TopLeft,
              {kPad, 146}, {180, 30});
    // gaugeX is 32 + 190 = 222 and gaugeWidth is 620 - 222 - 32 = 366, so the gauge ends at 588,
    // one kPad short of the card's right edge.
    options.volumeslider = &ui::Gauge(scene, "Volume", &page, 0, 1, 0, ui::kStoreFill,
                                      Anchor::TopLeft, {gaugeX, 153}, {gaugeWidth, 18});
    ui::Label(scene, "DifficultyLabel", &page, "Difficulty", 19, ui::kText, Anchor::TopLeft,
              {kPad, 192}, {180, 30});
    options.difficultyslider = &ui::Gauge(scene, "Difficulty", &page, 0, 3, 0, ui::kPrimary,
                                          Anchor::TopLeft, {gaugeX, 199}, {gaugeWidth, 18});
    ui::Label(scene, "ScoreLabel", &page, "Score", 19, ui::kText, Anchor::TopLeft, {kPad, 238},
              {180, 30});
    TextLabel& score = ui::Label(scene, "Score", &page, "0", 24, Color::White(), Anchor::TopLeft,
                                 {gaugeX, 236}, {gaugeWidth, 32});
    score.SetBold(true);
    options.score = &score;

    // Two equal buttons with a gap of 20 between them: (620 - 64 - 20) / 2 = 268 each.
    const Vec2 size{(kPageSize.x - 2 * kPad - 20) / 2, 66};
    Button& reset = ui::TextButton(scene, "ResetDefault", &page, "Reset Defaults", ui::kDanger,
                                   Anchor::BottomLeft, {kPad, -30}, size, 22);
    // Registered ahead of RestartMission, because the reopened page can show the defaults only
    // once they are stored.
    ui::OnClick(reset, Ref<OptionsController>(&options), &OptionsController::ResetDefault);
    ui::BeepOnClick(reset, beep);
    // The page opens again to show the values it stored.
    ui::OnClick(reset, changes, &DashboardResetScript::RestartMission);
    // Offsets count from the anchored corner with y pointing down, so both are negative here to
    // move the button inwards.
    Button& back = ui::TextButton(scene, "BackToMenu", &page, "Back to Menu", ui::kPrimary,
                                  Anchor::BottomRight, {-kPad, -30}, size, 22);
    ui::BeepOnClick(back, beep);
    ui::OnClick(back, changes, &DashboardResetScript::ReturntoMainMenu);
}

}  // namespace oy
