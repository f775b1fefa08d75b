/*
 * Builds five pages on one pattern: a dialog on the canvas whose card holds the contents at fixed
 * offsets, its buttons bound to actions, and the whole left inactive until something opens it.
 * Three of them hand the menu script a handle through a field; the options page and the reset
 * confirmation are reached through the returned object, which the caller binds to a button. The
 * options page carries its own script, while the others act on the menu script from the context.
 * Erasing progress and choosing a preset also reload the menu.
 */
#include "scenes/main/MainMenuPages.hpp"

#include <array>

#include "menus/MainMenuScript.hpp"
#include "menus/OptionsController.hpp"
#include "platform/render/RenderContext.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/icons/IconArt.hpp"
#include "state/DashboardResetScript.hpp"

namespace oy {
namespace {

constexpr float kPad = 28;

// Puts the button 12 pixels inside the card's top right corner and binds nothing: each caller says
// what closing means, such as saving first on the options page.
Button& CloseCross(Scene& scene, SceneObject& card) {
    Button& close = ui::TextButton(scene, "Close", &card, "\xc3\x97", ui::kSecondary,
                                   Anchor::TopRight, {-12, 12}, {ui::kMinTouch, ui::kMinTouch}, 30);
    return close;
}

// Makes a label for running text: it wraps within its box and starts at the top, so a short text
// leaves its spare room below. The label is returned so that a caller can go on to set its colour.
TextLabel& Body(Scene& scene, std::string_view name, SceneObject& parent, std::string text,
                float size, Anchor anchor, Vec2 offset, Vec2 box,
                TextAlign align = TextAlign::Left) {
    TextLabel& body = ui::Label(scene, name, &parent, std::move(text), size, ui::kText, anchor,
                                offset, box, align);
    body.SetWordWrap(true);
    body.SetVAlign(TextVAlign::Top);
    return body;
}

}  // namespace

// Lets the player choose between a launch and a flight from the station. The two 280 wide buttons
// hang from opposite edges of the 640 wide card, which leaves 640 - 2 * 28 - 2 * 280 = 24 between
// them. Clicks here go to the menu script alone; nothing in this builder hides the panel again.
SceneObject& BuildStartPanel(const MenuContext& c) {
    Image* card = nullptr;
    SceneObject& panel = ui::Dialog(c.scene, "StartPanel", &c.canvas, {640, 278}, &card);
    SceneObject& inner = card->Owner();
    const Ref<MainMenuScript> menu = &c.menu;

    ui::Caption(c.scene, "Heading", &inner, "START", Anchor::TopLeft, {kPad, 20}, {400, 26});
    TextLabel& question = ui::Label(c.scene, "Question", &inner, "Where does this flight begin?",
                                    26, Color::White(), Anchor::TopLeft, {kPad, 48}, {520, 36});
    question.SetBold(true);
    ui::OnClick(CloseCross(c.scene, inner), menu, &MainMenuScript::StartClose);

    Button& pad = ui::TextButton(c.scene, "OnThePad", &inner, "On the Pad", ui::kPrimary,
                                 Anchor::TopLeft, {kPad, 104}, {280, 104}, 22);
    pad.SetIcon(IconArt::RocketIcon());
    pad.SetCornerRadius(20);
    ui::OnClick(pad, menu, &MainMenuScript::StartonPad);
    // The hint starts 10 below its button, which ends at 104 + 104 = 208, and has the button's
    // width so that its centred text sits under it.
    Body(c.scene, "PadHint", inner, "Launch a rocket from the Earth", 16, Anchor::TopLeft,
         {kPad, 218}, {280, 44}, TextAlign::Center)
        .SetColor(ui::kDim);

    Button& station = ui::TextButton(c.scene, "ConnectAtStation", &inner, "At the Station",
                                     ui::kThruster, Anchor::TopRight, {-kPad, 104}, {280, 104}, 22);
    station.SetIcon(IconArt::StationIcon());
    station.SetCornerRadius(20);
    ui::OnClick(station, menu, &MainMenuScript::StartinSpace);
    // The menu script receives this button itself, so it can reach the station choice directly;
    // the pad button is not handed over.
    c.menu.connectatstation = &station;
    Body(c.scene, "StationHint", inner, "Connect to a drone parked there", 16, Anchor::TopRight,
         {-kPad, 218}, {280, 44}, TextAlign::Center)
        .SetColor(ui::kDim);

    panel.SetActive(false);
    c.menu.selectstart = panel.Handle();
    return panel;
}

// Builds the settings page around its own OptionsController, which is added to the page object and
// given the sliders and value labels it works with. The rows are placed from the top and the two
// button rows from the bottom, so changing the card's height of 560 widens or closes the gap
// between them.
SceneObject& BuildOptionsPage(const MenuContext& c) {
    Image* card = nullptr;
    SceneObject& page = ui::Dialog(c.scene, "Options", &c.canvas, {600, 560}, &card);
    SceneObject& inner = card->Owner();
    OptionsController& options = page.Add<OptionsController>();
    const Ref<OptionsController> script = &options;
    const ObjectHandle handle = page.Handle();

    ui::Caption(c.scene, "Heading", &inner, "OPTIONS", Anchor::TopLeft, {kPad, 20}, {400, 26});
    // Leaving the page saves it, whichever way the player leaves.
    Button& close = CloseCross(c.scene, inner);
    ui::OnClick(close, script, &OptionsController::SaveandExit);
    ui::ShowOnClick(close, handle, false);
    ui::BeepOnClick(close, c.beep);

    // Three sliders, each a row of its name, the lever and its two ends' words.
    const float width = 600 - 2 * kPad;
    // A row takes 100 pixels: with top 60, the title starts at 60, the lever at 90 and the end
    // words at 140, ending at 160. The rows are therefore set 104 apart. The name also prefixes
    // the names of the row's three labels, so distinct rows get distinct labels.
    const auto row = [&](std::string_view name, std::string_view title, float top, float maximum,
                         Color fill, std::string low, std::string high) -> Slider& {
        const std::string n(name);
        ui::Label(c.scene, n + "Label", &inner, std::string(title), 20, ui::kText, Anchor::TopLeft,
                  {kPad, top}, {300, 28});
        Slider& lever = ui::Lever(c.scene, name, &inner, 0, maximum, 0, fill, Anchor::TopLeft,
                                  {kPad, top + 30}, {width, 48});
        ui::Label(c.scene, n + "Low", &inner, std::move(low), 15, ui::kDim, Anchor::TopLeft,
                  {kPad, top + 80}, {200, 20});
        ui::Label(c.scene, n + "High", &inner, std::move(high), 15, ui::kDim, Anchor::TopRight,
                  {-kPad, top + 80}, {200, 20}, TextAlign::Right);
        return lever;
    };
    options.volumeslider = &row("Volume", "Master Volume", 60, 1, ui::kStoreFill, "Quiet", "Loud");
    Slider& difficulty = row("Difficulty", "Difficulty", 164, 3, ui::kPrimary, "Easy", "Hard");
    // Restricts the range of 0 to 3 to four settings: 0, 1, 2 and 3.
    difficulty.SetWholeNumbers(true);
    options.difficultyslider = &difficulty;
    Slider& scale =
        row("InterfaceScale", "Interface Size", 268, 1, ui::kThruster, "Smaller", "Larger");
    // The row was made with a range of 0 to 1 as a filler; the real limits are RenderContext's
    // own, so the slider follows them if they change.
    scale.SetRange(RenderContext::kMinInterfaceScale, RenderContext::kMaxInterfaceScale);
    options.scaleslider = &scale;
    options.scalevalue =
        &ui::Label(c.scene, "InterfaceScaleValue", &inner, "100%", 20, Color::White(),
                   Anchor::TopRight, {-kPad, 268}, {120, 28}, TextAlign::Right);

    ui::Label(c.scene, "ScoreLabel", &inner, "Score", 20, ui::kText, Anchor::TopLeft, {kPad, 376},
              {120, 30});
    TextLabel& score = ui::Label(c.scene, "Score", &inner, "0", 24, Color::White(), Anchor::TopLeft,
                                 {kPad + 120, 374}, {200, 32});
    score.SetBold(true);
    options.score = &score;

    // Two buttons and a gap of 16 fill the inner width: (544 - 16) / 2 = 264 each. This row ends
    // 92 above the card's bottom, 6 clear of the row below, which takes up 24 + 62 = 86.
    const Vec2 half{(width - 16) / 2, 56};
    Button& resetDefault =
        ui::TextButton(c.scene, "ResetDefault", &inner, "Reset to Defaults", ui::kSecondary,
                       Anchor::BottomLeft, {kPad, -92}, half, 19);
    ui::OnClick(resetDefault, script, &OptionsController::ResetDefault);
    ui::BeepOnClick(resetDefault, c.beep);
    Button& scoreTest = ui::TextButton(c.scene, "ScoreTest", &inner, "Score Test", ui::kSecondary,
                                       Anchor::BottomRight, {-kPad, -92}, half, 19);
    ui::OnClick(scoreTest, script, &OptionsController::ScoreButtonTester);
    ui::BeepOnClick(scoreTest, c.beep);

    const Vec2 wide{(width - 16) / 2, 62};
    Button& save = ui::TextButton(c.scene, "SaveandExit", &inner, "Save and Exit", ui::kPrimary,
                                  Anchor::BottomLeft, {kPad, -24}, wide, 21);
    ui::OnClick(save, script, &OptionsController::SaveandExit);
    // Saves and hides just as the close cross does, so the two must stay bound alike.
    ui::ShowOnClick(save, handle, false);
    ui::BeepOnClick(save, c.beep);
    Button& page2 =
        ui::TextButton(c.scene, "ResetDefaultsPage", &inner, "Defaults Page \xe2\x80\xba",
                       ui::kThruster, Anchor::BottomRight, {-kPad, -24}, wide, 21);
    // Unlike Save and Exit, this does not hide the page here: what becomes of it is left to the
    // script method.
    ui::OnClick(page2, script, &OptionsController::ResetDefaultsPage);
    ui::BeepOnClick(page2, c.beep);

    page.SetActive(false);
    return page;
}

// Shows the game's text in a box 724 wide, the card's 780 less two margins. The box runs from 96
// to 396 and the Close button starts at 500 - 24 - 60 = 416, so a much longer text needs a taller
// card. Closing goes through the menu script, which is given the panel's handle.
SceneObject& BuildDescriptionPanel(const MenuContext& c) {
    Image* card = nullptr;
    SceneObject& panel = ui::Dialog(c.scene, "Description", &c.canvas, {780, 500}, &card);
    SceneObject& inner = card->Owner();
    ui::Caption(c.scene, "Heading", &inner, "ABOUT THE GAME", Anchor::TopLeft, {kPad, 20},
                {400, 26});
    TextLabel& title = ui::Label(c.scene, "Title", &inner, "Orbital Yard", 30, Color::White(),
                                 Anchor::TopLeft, {kPad, 46}, {600, 40});
    title.SetBold(true);
    Body(c.scene, "Text", inner,
         "Launch a rocket from the pad, steer it through the climb, drop its stages and free "
         "the drone at the top. Fly the drone to the payload the rocket lifted and deliver it to "
         "the build location in orbit, where two station drones assemble a construction dock "
         "and then a space station, part by part. Between deliveries lower the landing gear and "
         "bring the drone down on a recovery zone for the next launch.\n\n"
         "Once the fuel pod is in place, capture drifting satellites, telescopes and an old "
         "ministation to recycle them into material. Build a moon lander, dock with it, fly it "
         "to the moon and set it down softly.\n\n"
         "Every flight that loses its signal costs a drone. Watch the log, mind the alerts.",
         18, Anchor::TopLeft, {kPad, 96}, {780 - 2 * kPad, 300});
    Button& close = ui::TextButton(c.scene, "Close", &inner, "Close", ui::kSecondary,
                                   Anchor::Bottom, {0, -24}, {240, 60}, 21);
    ui::OnClick(close, Ref<MainMenuScript>(&c.menu), &MainMenuScript::CloseFullDescription);
    panel.SetActive(false);
    c.menu.fulldescriptionpanel = panel.Handle();
    return panel;
}

// Stands between the reset button and the erasing. The caller opens the dialog with the returned
// object. There is no close cross: Erase and Cancel both hide it, and Erase alone touches the
// progress.
SceneObject& BuildResetConfirm(const MenuContext& c) {
    Image* card = nullptr;
    SceneObject& dialog = ui::Dialog(c.scene, "ResetConfirm", &c.canvas, {560, 262}, &card);
    SceneObject& inner = card->Owner();
    const ObjectHandle handle = dialog.Handle();
    ui::Caption(c.scene, "Heading", &inner, "RESET PROGRESS", Anchor::TopLeft, {kPad, 20},
                {400, 26});
    TextLabel& question = ui::Label(c.scene, "Question", &inner, "Erase all progress?", 26,
                                    Color::White(), Anchor::TopLeft, {kPad, 48}, {500, 36});
    question.SetBold(true);
    Body(c.scene, "Text", inner,
         "The station, the material stores and the vehicles start again from nothing. This "
         "cannot be undone.",
         17, Anchor::TopLeft, {kPad, 92}, {560 - 2 * kPad, 80})
        .SetColor(ui::kDim);

    // Each button gets (560 - 56 - 16) / 2 = 244, so the pair and its gap fill the inner width.
    const Vec2 size{(560 - 2 * kPad - 16) / 2, 62};
    Button& erase = ui::TextButton(c.scene, "Erase", &inner, "Erase", ui::kDanger,
                                   Anchor::BottomLeft, {kPad, -24}, size, 22);
    ui::OnClick(erase, Ref<MainMenuScript>(&c.menu), &MainMenuScript::ResetAllScores);
    ui::BeepOnClick(erase, c.beep);
    ui::ShowOnClick(erase, handle, false);
    // The menu opens again, so its button, gauges and icons show the empty store.
    ui::OnClick(erase, c.sceneChanges, &DashboardResetScript::RestartMission);
    Button& cancel = ui::TextButton(c.scene, "Cancel", &inner, "Cancel", ui::kSecondary,
                                    Anchor::BottomRight, {-kPad, -24}, size, 22);
    ui::ShowOnClick(cancel, handle, false);
    ui::BeepOnClick(cancel, c.beep);
    dialog.SetActive(false);
    return dialog;
}

// Gathers the aids for test flights on one card: the autoplay switch with its state, extra
// vehicles and a row of presets. The cross hides the panel without any script method, whereas the
// other buttons call the menu script, and the presets reload the menu as well.
SceneObject& BuildTestPilotPanel(const MenuContext& c) {
    constexpr Vec2 kSize{540, 260};
    Image* card = nullptr;
    SceneObject& panel = ui::Dialog(c.scene, "TestPilot", &c.canvas, kSize, &card);
    SceneObject& inner = card->Owner();
    const Ref<MainMenuScript> menu = &c.menu;
    ui::Caption(c.scene, "Heading", &inner, "TEST PILOT", Anchor::TopLeft, {kPad, 20}, {300, 26});
    ui::Label(c.scene, "Text", &inner, "Autoplay and progress presets for test flights", 16,
              ui::kDim, Anchor::TopLeft, {kPad, 46}, {420, 26});
    Button& close = CloseCross(c.scene, inner);
    ui::ShowOnClick(close, panel.Handle(), false);
    ui::BeepOnClick(close, c.beep);

    Button& autoplay = ui::TextButton(c.scene, "Autoplay", &inner, "Autoplay", ui::kThruster,
                                      Anchor::TopLeft, {kPad, 88}, {170, 60}, 20);
    ui::OnClick(autoplay, menu, &MainMenuScript::Autoplay);
    // Begins at 28 + 178 = 206, 8 past the end of the 170 wide button, and shares its height of 60
    // so that the word lines up with it.
    TextLabel& state = ui::Label(c.scene, "AutoplayState", &inner, "O f f", 20, ui::kAccent,
                                 Anchor::TopLeft, {kPad + 178, 88}, {80, 60}, TextAlign::Center);
    state.SetBold(true);
    c.menu.autopilotstate = &state;
    Button& lives = ui::TextButton(c.scene, "ExtraVehicles", &inner, "+3 Vehicles", ui::kSecondary,
                                   Anchor::TopRight, {-kPad, 88}, {200, 60}, 19);
    ui::OnClick(lives, menu, &MainMenuScript::Lives);
    ui::BeepOnClick(lives, c.beep);

    // The presets put the stored progress at fixed points; the menu then opens again to show it.
    struct Preset {
        const char* name;
        const char* text;
        // A pointer to a menu script method, so that one loop can bind a different operation to
        // each button.
        void (MainMenuScript::*operation)();
    };
    const std::array<Preset, 4> presets{
        {{"Five", "Stage 5", &MainMenuScript::Five},
         {"StationNotBuilt", "No Station", &MainMenuScript::StationNotBuilt},
         {"StationBuilt", "Station", &MainMenuScript::StationBuilt},
         {"Thirteen", "Stage 13", &MainMenuScript::Thirteen}}};
    // Four buttons and three gaps of 8 fill the inner width: (540 - 56 - 24) / 4 = 115, so they
    // start at 28, 151, 274 and 397 and end at 512.
    const float width = (kSize.x - 2 * kPad - 3 * 8) / 4;
    float x = kPad;
    for (const Preset& preset : presets) {
        Button& button = ui::TextButton(c.scene, preset.name, &inner, preset.text, ui::kSecondary,
                                        Anchor::TopLeft, {x, 168}, {width, 60}, 16);
        ui::OnClick(button, menu, preset.operation);
        ui::BeepOnClick(button, c.beep);
        ui::OnClick(button, c.sceneChanges, &DashboardResetScript::RestartMission);
        x += width + 8;
    }
    panel.SetActive(false);
    c.menu.ap = panel.Handle();
    return panel;
}

}  // namespace oy
