/*
 * Builds two sets of controls, the launch card and the camera card, and connects them to scripts
 * that do the work. BuildLaunchPanel creates the launch script itself, then gives it the step
 * labels, buttons, stress gauge, launch site parts, rocket template and sounds it acts on.
 * BuildCameraControls is handed an existing camera script and fills in its beep and sliders. Both
 * keep their buttons and levers in small tables of member pointers, so a new control needs a row
 * there and a field or method on the script.
 */
#include "scenes/game/GameLaunchPanel.hpp"

#include <array>

#include "launch/CameraScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameLaunchSite.hpp"

namespace oy {
namespace {

// The step chips are pale so that the pending steps' black text reads on them.
constexpr Color kChip = Color::Hex(0xdde6f0);
constexpr Color kStressFill = Color::Hex(0x3fd17a);
// The stress bar reads 10 (no stress) down to 0 (the launch aborts).
constexpr float kStressFull = 10;

constexpr float kPad = 12;
constexpr Vec2 kChipSize{84, 24};
constexpr float kTickWidth = 14;  // a 15-pixel tick; "InPlace" (58 pixels) fills the rest
constexpr Vec2 kButtonSize{84, 56};

// Returns the label rather than the chip, because the label's colour carries the step's state: it
// starts in the pending colour, and the tick is tied to the done colour. Recolouring the text is
// enough to change both.
TextLabel& StepChip(Scene& scene, std::string_view name, SceneObject& card, std::string text,
                    float x) {
    Image& chip = ui::Card(scene, name, &card, Anchor::TopLeft, {x, 10}, kChipSize, kChip);
    chip.SetCornerRadius(12);
    TextLabel& label =
        ui::Label(scene, "Text", &chip.Owner(), std::move(text), 14, DashboardLaunch::kPendingColor,
                  Anchor::Stretch, {}, {}, TextAlign::Center);
    // The text moves right of the tick's place, so the longest step name still fits beside it.
    label.Stretch({kTickWidth, 0, 2, 0});
    label.SetBold(true);
    label.SetShadowColor(Color::Clear());
    // A done step shows a tick with its green.
    ui::Mark(scene, "Tick", &chip.Owner(),
             ui::MarkOfColour(label, {{DashboardLaunch::kDoneColor, "\xe2\x9c\x94"}}), 15,
             DashboardLaunch::kDoneColor, Anchor::Left, {2, 0}, {kTickWidth, kChipSize.y});
    return label;
}

AudioSource& Sound(Scene& scene, SceneObject& parent, std::string_view name, std::string_view clip,
                   float volume, bool loop = false) {
    return ui::Node(scene, name, &parent).Add<AudioSource>(clip, volume, loop);
}

}  // namespace

DashboardLaunch& BuildLaunchPanel(Scene& scene, SceneObject& place, const LaunchSite& site,
                                  Template rocket) {
    DashboardLaunch& launch = place.Add<DashboardLaunch>();
    const Ref<DashboardLaunch> script = &launch;
    Image& cardImage = ui::Card(scene, "Card", &place, Anchor::Stretch, {}, {});
    cardImage.Stretch();
    SceneObject& card = cardImage.Owner();
    launch.launchpanel = card.Handle();

    ui::Caption(scene, "Heading", &card, "LAUNCH", Anchor::TopLeft, {kPad, 10}, {80, 24});
    // The chips stand 92 apart, their width of 84 plus a gap of 8, so they run from x = 100 to
    // 368. Widening kChipSize means moving these positions too.
    launch.onetext = &StepChip(scene, "InPlace", card, "InPlace", 100);
    launch.twotext = &StepChip(scene, "Fueled", card, "Fueled", 192);
    launch.threetext = &StepChip(scene, "Retract", card, "Retract", 284);

    struct Control {
        const char* name;
        const char* text;
        Color color;
        Ref<Button> DashboardLaunch::*field;
        void (DashboardLaunch::*operation)();
    };
    // A row ties a button's name, text and colour to the script field that will hold it and the
    // method a click calls. The order of the rows is the order from left to right.
    const std::array<Control, 4> controls{{
        {"RollOut", "ROLL\nOUT", ui::kPrimary, &DashboardLaunch::one,
         &DashboardLaunch::LaunchButton1},
        {"Go", "GO", ui::kGood, &DashboardLaunch::go, &DashboardLaunch::LaunchButtonGo},
        {"Abort", "ABORT", ui::kDanger, &DashboardLaunch::abort, &DashboardLaunch::AbortLaunch},
        {"SpaceLaunch", "TO\nSPACE", ui::kSecondary, &DashboardLaunch::spacelaunch,
         &DashboardLaunch::SpaceLaunch},
    }};
    // The buttons start at x = 12, 104, 196 and 288, and the last ends at 372.
    float x = kPad;
    for (const Control& control : controls) {
        Button& button = ui::TextButton(scene, control.name, &card, control.text, control.color,
                                        Anchor::TopLeft, {x, 42}, kButtonSize, 14);
        // The script gets its reference to the button here, through the row's member pointer; a
        // row with the wrong field would overwrite another button's reference.
        launch.*control.field = &button;
        ui::OnClick(button, script, control.operation);
        x += kButtonSize.x + 8;
    }

    ui::Caption(scene, "StressCaption", &card, "STRESS", Anchor::BottomLeft, {kPad, -6}, {70, 20});
    // The gauge runs from 0 to 10 and starts full, which means no stress. Its width is what the
    // panel has left after the 88 taken by the caption's side and the padding on the right.
    launch.launchstress =
        &ui::Gauge(scene, "Stress", &card, 0, kStressFull, kStressFull, kStressFill,
                   Anchor::BottomLeft, {88, -10}, {dash::kLaunchPanel.size.x - 88 - kPad, 12});

    // The site's parts are taken over as they are at this moment, so the launch site must be
    // filled in before the panel is built.
    launch.wheel1 = site.wheel1;
    launch.wheel2 = site.wheel2;
    launch.wheel3 = site.wheel3;
    launch.rocket = site.rocket;
    launch.platform = site.platform;
    launch.platformbase = site.platformbase;
    launch.reloadbase = site.reloadbase;
    launch.rocketprefab = std::move(rocket);
    launch.fuelarm1 = site.fuelarm1;
    launch.fuelarm2 = site.fuelarm2;
    launch.fuelarm3 = site.fuelarm3;
    launch.astronautwalkway = site.astronautwalkway;
    launch.topwalkway = site.topwalkway;
    launch.bracket1 = site.bracket1;
    launch.bracket2 = site.bracket2;
    launch.bracket3 = site.bracket3;

    // The sounds hang from `place` beside the card, not inside it, so switching the card off does
    // not switch off the objects that play them.
    SceneObject& sounds = ui::Node(scene, "Sounds", &place);
    launch.pressedbeep = &Sound(scene, sounds, "Beep", "Beep", 0.6f);
    // This clip and the gangway's loop, so they go on until they are stopped; the other sounds
    // here end by themselves.
    launch.fuelaudio = &Sound(scene, sounds, "Fuel", "ThrusterHiss", 0.35f, true);
    // The panel restarts the tractor's rumble while the transporter drives in and never stops
    // it, so it plays a clip at a time rather than looping: it ends soon after the drive.
    launch.reloadtractoraudio = &Sound(scene, sounds, "Tractor", "EngineRumble", 0.4f);
    launch.gangwayaudio = &Sound(scene, sounds, "Gangway", "GearMotor", 0.5f, true);
    launch.countdownaudio = &Sound(scene, sounds, "Countdown", "Countdown", 0.8f);
    launch.seperation = &Sound(scene, sounds, "Separation", "Separation", 0.8f);
    return launch;
}

// The camera script must outlive these controls, since the preset buttons call it directly. The
// sliders are stored in it, so it can read their values.
void BuildCameraControls(Scene& scene, SceneObject& toolButtons, CameraScript& camera) {
    const Ref<CameraScript> script = &camera;
    Button& open = ui::TextButton(scene, "Camera", &toolButtons, "CAM", ui::kSecondary,
                                  Anchor::TopRight, {0, 0}, {64, 64}, 17);
    camera.beep = &ui::Node(scene, "CameraBeep", &toolButtons).Add<AudioSource>("Beep", 0.6f);

    Image& cardImage =
        ui::Card(scene, "CameraCard", &toolButtons, Anchor::TopRight, {0, 72}, {252, 306});
    SceneObject& card = cardImage.Owner();
    // The same button opens and closes the card, which has no close button of its own.
    ui::ToggleOnClick(open, card.Handle());
    ui::Caption(scene, "Heading", &card, "CAMERA", Anchor::TopLeft, {14, 8}, {200, 24});

    struct Preset {
        const char* name;
        const char* text;
        void (CameraScript::*operation)();
    };
    const std::array<Preset, 4> presets{{{"Near", "NEAR", &CameraScript::OneButton},
                                         {"Normal", "NORMAL", &CameraScript::TwoButton},
                                         {"Far", "FAR", &CameraScript::ThreeButton},
                                         {"Flip", "FLIP", &CameraScript::FourRotate}}};
    // Two columns filled row by row: the remainder of i / 2 picks the column and the quotient the
    // row. For i = 3 that is column 1, row 1, so x = 14 + 116 = 130 and y = 36 + 64 = 100.
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const float px = 14 + static_cast<float>(i % 2) * 116;
        const float py = 36 + static_cast<float>(i / 2) * 64;
        Button& button = ui::TextButton(scene, presets[i].name, &card, presets[i].text,
                                        ui::kSecondary, Anchor::TopLeft, {px, py}, {108, 56}, 15);
        ui::OnClick(button, script, presets[i].operation);
    }

    struct Lever {
        const char* name;
        const char* text;
        float range;
        float start;
        Ref<Slider> CameraScript::*field;
    };
    namespace pad = world::game::pad;
    // A lever runs from -range to +range, so its start must lie within that span. Zoom starts in
    // the middle; the two offsets start at the camera's own starting offset, so that the levers
    // agree with the view from the beginning.
    const std::array<Lever, 3> levers{
        {{"Zoom", "ZOOM", CameraScript::kZoomRange, 0, &CameraScript::nearfar},
         {"OffsetX", "SIDE", CameraScript::kOffsetXRange, pad::kCameraStartOffset.x,
          &CameraScript::offsetsliderx},
         {"OffsetY", "HEIGHT", CameraScript::kOffsetYRange, pad::kCameraStartOffset.y,
          &CameraScript::offsetslidery}}};
    // The presets end at 100 + 56 = 156, so the levers begin just below them, at 164, 210 and 256.
    // The last ends at 296, inside the card's 306; a fourth would need a taller card.
    float y = 164;
    for (const Lever& lever : levers) {
        // Ten down centres the 20-high label on its 40-high lever.
        ui::Label(scene, std::string(lever.name) + "Label", &card, lever.text, 13, ui::kDim,
                  Anchor::TopLeft, {14, y + 10}, {64, 20});
        camera.*lever.field =
            &ui::Lever(scene, lever.name, &card, -lever.range, lever.range, lever.start, ui::kTrack,
                       Anchor::TopLeft, {80, y}, {158, 40});
        y += 46;
    }
    // Closed at the start, after the levers have been created and stored in the camera script.
    card.SetActive(false);
}

}  // namespace oy
