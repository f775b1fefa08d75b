/*
 * Builds the frame of the game's dashboard out of UI objects and connects its controls to the
 * scripts that answer them. Each step puts its objects under one dashboard object and records in a
 * shared GameDashboard what later steps or other builders need: scripts, gauges and the handles of
 * boxes still to be filled. The order matters: the log panel wires a button that the top bar made,
 * and the navigation read-outs hang parts on the drone controls and use gauges made before them.
 * Buttons call DashBoardScript through member pointers, while the gauges are handed to
 * DashboardIndicators. The rocket and drone layouts are both built at once, and the drone's is
 * switched off at the end of its builder.
 */
#include "scenes/game/GameDashboardLayout.hpp"

#include <array>
#include <string>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "drone/StandardGearDownColour.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/icons/IconArt.hpp"
#include "scenes/game/GameDashboardReadouts.hpp"
#include "scenes/game/GameRadarPanel.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

using dash::Region;

constexpr Color kEjectColor = Color::Hex(0xd9542b);
constexpr Color kGearColor = Color::Hex(0x3b5f8f);
constexpr Color kBannerBack = Color::Hex(0x07111f, 0.88f);

// Unpacks a Region into the plain box call, so that a panel is moved by editing its constant in
// the layout header and not the code here. RegionCard does the same for panels drawn as cards.
Image& RegionBox(Scene& scene, std::string_view name, SceneObject* parent, const Region& r) {
    return ui::Box(scene, name, parent, r.anchor, r.offset, r.size);
}

Image& RegionCard(Scene& scene, std::string_view name, SceneObject* parent, const Region& r) {
    return ui::Card(scene, name, parent, r.anchor, r.offset, r.size);
}

// One labelled fuel gauge row of a fuel panel.
Slider& FuelRow(Scene& scene, SceneObject& panel, std::string_view name, std::string text,
                float full, float y) {
    // The label's object is named after the gauge with "Label" added, so the gauge itself keeps
    // the bare name. With y = 36 the label covers 36 to 62 and the gauge, 16 high and 6 lower,
    // covers 42 to 58.
    ui::Label(scene, std::string(name) + "Label", &panel, std::move(text), 15, ui::kText,
              Anchor::TopLeft, {16, y}, {118, 26});
    // The width follows from the card: 344 - 152 = 192, so a gauge that starts at 136 ends at 328
    // and leaves the same 16 pixel margin as on the left.
    return ui::Gauge(scene, name, &panel, 0, full, 0, ui::kFuelFill, Anchor::TopLeft, {136, y + 6},
                     {dash::kFuel.size.x - 152, 16});
}

// A fuel panel: a card at the bottom centre with a caption and two gauges, each full at its
// tank's size.
SceneObject& FuelPanel(Scene& scene, SceneObject& dashboard, std::string_view name,
                       std::string_view first, std::string firstText, float firstFull,
                       Slider*& firstGauge, std::string_view second, std::string secondText,
                       float secondFull, Slider*& secondGauge) {
    // The two gauges are handed back through the reference parameters and the panel as the return
    // value, because they go to different owners: the gauges to the indicators, the panel to the
    // script that switches layouts.
    Image& card = RegionCard(scene, name, &dashboard, dash::kFuel);
    SceneObject& panel = card.Owner();
    ui::Caption(scene, "Heading", &panel, "FUEL", Anchor::TopLeft, {16, 8}, {200, 24});
    firstGauge = &FuelRow(scene, panel, first, std::move(firstText), firstFull, 36);
    secondGauge = &FuelRow(scene, panel, second, std::move(secondText), secondFull, 68);
    return panel;
}

// ---- Top row --------------------------------------------------------------------------------

void BuildTopBar(Scene& scene, SceneObject& dashboard, GameDashboard& out) {
    // The bar covers the whole dashboard instead of a strip at the top, so the regions of its
    // children, which are anchored to the corners and edges of the canvas, can be used unchanged.
    SceneObject& bar = ui::FullBox(scene, "TopBar", &dashboard).Owner();

    const Region& m = dash::kMenuButton;
    out.menuButton = &ui::IconButton(scene, "Menu", &bar, IconArt::MenuIcon(), ui::kSecondary,
                                     m.anchor, m.offset, m.size);
    const Region& l = dash::kLogButton;
    out.logButton =
        &ui::TextButton(scene, "Log", &bar, "LOG", ui::kSecondary, l.anchor, l.offset, l.size, 17);

    // The alert banner: spaced capitals on a dark pill, coloured by the alerts.
    Image& banner = RegionCard(scene, "Alerts", &bar, dash::kBanner);
    banner.SetColor(kBannerBack);
    // Half the banner's height of 54, which rounds both ends fully; a change to the height of
    // kBanner needs this number changed too.
    banner.SetCornerRadius(27);
    TextLabel& text = ui::Label(scene, "Text", &banner.Owner(), "", 26, DashboardAlerts::kGreen,
                                Anchor::Stretch, {}, {}, TextAlign::Center);
    text.Stretch();
    text.SetBold(true);
    // A sign at both ends tells each alert colour by its shape: a tick while all is well, a dot
    // for light damage, a warning triangle, a cross for danger.
    const std::vector<StateMark::ColourGlyph> signs{
        {DashboardAlerts::kGreen, "\xe2\x9c\x94"},   // heavy check mark
        {DashboardAlerts::kCyan, "\xe2\x97\x8f"},    // black circle
        {DashboardAlerts::kYellow, "\xe2\x9a\xa0"},  // warning sign
        {DashboardAlerts::kRed, "\xe2\x9c\x96"}};    // heavy multiplication x
    // As tall as the banner, so that each sign is placed over the full height of the pill, 14
    // pixels in from its end.
    const Vec2 signSize{40, dash::kBanner.size.y};
    // The sign is looked up by the present colour of the alert text, so nothing here has to be
    // told of a new alert. It depends on the text being set to one of the exact colours in the
    // list; a new alert colour needs its own entry.
    ui::Mark(scene, "SignLeft", &banner.Owner(), ui::MarkOfColour(text, signs), 24, ui::kText,
             Anchor::Left, {14, 0}, signSize);
    ui::Mark(scene, "SignRight", &banner.Owner(), ui::MarkOfColour(text, signs), 24, ui::kText,
             Anchor::Right, {-14, 0}, signSize);
    DashboardAlerts& alerts = banner.Owner().Add<DashboardAlerts>();
    // The script writes to the label that the two signs watch, so the words, their colour and the
    // signs cannot drift apart.
    alerts.alertstext = &text;
    alerts.proximityaudio = &banner.Owner().Add<AudioSource>("Beep", 0.7f);
    alerts.alertaudio = &banner.Owner().Add<AudioSource>("Alarm", 0.5f, true);
    out.alerts = &alerts;

    // The signal bar under the banner.
    Image& signalRow = RegionBox(scene, "Signal", &bar, dash::kSignal);
    ui::Caption(scene, "Caption", &signalRow.Owner(), "SIGNAL", Anchor::Left, {8, 0}, {80, 24});
    // 404 - 100 = 304 wide and 8 from the right edge, so the gauge starts at 92, just clear of the
    // caption that ends at 88.
    out.signal =
        &ui::Gauge(scene, "Strength", &signalRow.Owner(), 0, dash::kSignalFull, 0, ui::kFuelFill,
                   Anchor::Right, {-8, 0}, {dash::kSignal.size.x - 100, 14});

    // These three boxes are kept as handles for the builders that fill them. The two read-out
    // boxes must exist before BuildNavigationReadouts runs, since it turns them into cards.
    out.readoutsLeft = RegionBox(scene, "ReadoutsLeft", &bar, dash::kReadoutsLeft).Owner().Handle();
    out.readoutsRight =
        RegionBox(scene, "ReadoutsRight", &bar, dash::kReadoutsRight).Owner().Handle();
    out.toolButtons = RegionBox(scene, "ToolButtons", &bar, dash::kToolButtons).Owner().Handle();
}

// ---- System log -----------------------------------------------------------------------------

// Indent of a wrapped log line's further rows: about two letters at the log's 13-pixel font,
// enough to tell them from a new line.
constexpr float kLogHangingIndent = 16;

// Needs BuildTopBar to have run on the same GameDashboard, because the LOG button is dereferenced
// without a check at the end.
void BuildSystemLog(Scene& scene, SceneObject& dashboard, GameDashboard& out) {
    Image& card = RegionCard(scene, "SystemLog", &dashboard, dash::kSystemLog);
    card.SetColor(Color::Hex(0x06101f, 0.8f));
    SceneObject& panel = card.Owner();
    // 14 pixels of margin on each side of the card: 384 - 28 = 356.
    const float inner = dash::kSystemLog.size.x - 28;
    ui::Caption(scene, "Heading", &panel, "SYSTEM LOG", Anchor::TopLeft, {14, 8}, {inner, 24});

    // The key to the channels, shown and hidden with the LOG button.
    TextLabel& key = ui::Label(
        scene, "Channels", &panel,
        "Lander \xc2\xb7 CommandMod \xc2\xb7 Rocket \xc2\xb7 StationDrone \xc2\xb7 "
        "RecoveryTeam \xc2\xb7 LaunchControl \xc2\xb7 MissionControl",
        12, StandardLogControl::kLabelGreen.WithAlpha(0), Anchor::TopLeft, {14, 32}, {inner, 32});
    // The list of channels is too long for one row of 356 pixels, so the box is 32 high to hold
    // two rows. It starts with alpha 0, so it takes up its place from the beginning and the log
    // lines below never have to move when it appears.
    key.SetWordWrap(true);
    key.SetVAlign(TextVAlign::Top);
    key.SetShadowColor(Color::Clear());

    // Newest lines at the bottom; when the text is longer than the box the oldest are cut. A
    // line wider than the panel wraps, its further rows indented under the channel's prefix.
    TextLabel& lines = ui::Label(scene, "Lines", &panel, "", 13, Color::Hex(0xc8f5d8),
                                 Anchor::TopLeft, {14, 66}, {inner, dash::kSystemLog.size.y - 78});
    // The box runs from 66 to 288 (300 - 78 = 222 high), which leaves 12 pixels under the newest
    // line.
    lines.SetVAlign(TextVAlign::Bottom);
    lines.SetShadowColor(Color::Clear());
    lines.SetWordWrap(true);
    lines.SetHangingIndent(kLogHangingIndent);

    StandardLogControl& log = panel.Add<StandardLogControl>();
    log.logmain = &lines;
    log.syslogtext = &key;
    out.log = &log;
    // The button lives in the top bar but acts on the script of this panel, so it can be wired
    // only now that the script exists.
    ui::OnClick(*out.logButton, Ref<StandardLogControl>(&log), &StandardLogControl::Syslog);
}

// ---- Rocket layout --------------------------------------------------------------------------

void BuildRocketPanels(Scene& scene, SceneObject& dashboard, DashBoardScript& panel,
                       GameDashboard& out) {
    // The button callbacks hold this Ref to the script and not the bare reference that was passed
    // in.
    const Ref<DashBoardScript> script = &panel;
    // One full-size parent for all the rocket's controls lets the script switch them with a single
    // handle. The fuel card is not among them: it hangs from the dashboard and has a handle of its
    // own.
    SceneObject& controls = ui::FullBox(scene, "RocketControlPanel", &dashboard).Owner();
    panel.rocketcontrolpanel = controls.Handle();

    Image& steering = RegionCard(scene, "Steering", &controls, dash::kSteering);
    SceneObject& steer = steering.Owner();
    ui::Caption(scene, "Heading", &steer, "STEERING", Anchor::TopLeft, {16, 8}, {200, 24});
    ui::Label(scene, "LeftMark", &steer, "\xe2\x97\x80 left", 14, ui::kDim, Anchor::TopRight,
              {-150, 8}, {70, 24}, TextAlign::Right);
    ui::Label(scene, "RightMark", &steer, "right \xe2\x96\xb6", 14, ui::kDim, Anchor::TopRight,
              {-16, 8}, {70, 24}, TextAlign::Right);
    // A centred lever: a mark at straight ahead, no fill from one end.
    ui::Node(scene, "Centre", &steer).Add<Image>(ui::kDim).Place(Anchor::Bottom, {0, -24}, {3, 32});
    // The range is the same on both sides of zero and the lever starts at 0, which puts the rest
    // position in the middle, at the centre mark. The value is in degrees per second, with
    // positive to the right.
    Slider& rotation =
        ui::Lever(scene, "Rotation", &steer, -dash::kSteeringRange, dash::kSteeringRange, 0,
                  ui::kTrack, Anchor::Bottom, {0, -12}, {dash::kSteering.size.x - 32, 56});
    panel.rocketrotationslider = &rotation;

    Image& eject = RegionCard(scene, "Eject", &controls, dash::kEject);
    SceneObject& ejects = eject.Owner();
    ui::Caption(scene, "Heading", &ejects, "EJECT", Anchor::TopLeft, {16, 8}, {200, 24});
    // One row per eject button: its object name, its text, the script field that keeps the button
    // and the operation a click runs. The table keeps field and operation side by side because the
    // names differ: PEAK is stage2btneject and PANEL is stage3btneject.
    struct Stage {
        const char* name;
        const char* text;
        Ref<Button> DashBoardScript::*field;
        void (DashBoardScript::*operation)();
    };
    const std::array<Stage, 3> stages{
        {{"Stage1", "STAGE 1", &DashBoardScript::stage1btneject, &DashBoardScript::Stage1Eject},
         {"Peak", "PEAK", &DashBoardScript::stage2btneject, &DashBoardScript::PeakEject},
         {"Panel", "PANEL", &DashBoardScript::stage3btneject, &DashBoardScript::PanelEject}}};
    // Three buttons of 116 with gaps of 10 start at 16, 142 and 268; the last ends at 384, which
    // leaves 16 on the right of the 400 pixel card.
    float x = 16;
    for (const Stage& stage : stages) {
        Button& button = ui::TextButton(scene, stage.name, &ejects, stage.text, kEjectColor,
                                        Anchor::BottomLeft, {x, -12}, {116, 60}, 18);
        // The member access binds tighter than the pointer to member, so this reads as
        // panel.*(stage.field) and stores the button in the field that the row names.
        panel.*stage.field = &button;
        ui::OnClick(button, script, stage.operation);
        x += 116 + 10;
    }

    // Both gauges are full at the same tank size, since the two stages share one constant.
    SceneObject& fuel =
        FuelPanel(scene, dashboard, "RocketFuelPanel", "Stage1", "STAGE 1", tank::kRocketStage,
                  out.stage1Fuel, "Stage2", "STAGE 2", tank::kRocketStage, out.stage2Fuel);
    panel.rocketfuelpanel = fuel.Handle();
}

// ---- Drone layout ---------------------------------------------------------------------------

void BuildLanderPanels(Scene& scene, SceneObject& dashboard, DashBoardScript& panel,
                       GameDashboard& out) {
    const Ref<DashBoardScript> script = &panel;
    // Hides or shows every drone control together, including parts that other builders add to it
    // later, such as the condition bar and the POWER button.
    SceneObject& controls = ui::FullBox(scene, "LanderControlPanel", &dashboard).Owner();
    panel.landercontrolpanel = controls.Handle();

    Image& cluster = RegionCard(scene, "Thrusters", &controls, dash::kThrusters);
    cluster.SetColor(Color::Hex(0x0c1a33, 0.6f));
    // In the operation names the last word is the finger and the one before it the thruster:
    // NavThrustUpDownButton is the press of the up thruster and NavThrustDownUpButton the release
    // of the down thruster. Press and release in a row must belong to the same thruster.
    struct Thruster {
        const char* name;
        ArtRef icon;
        int column, row;
        Ref<Button> DashBoardScript::*field;
        void (DashBoardScript::*press)();
        void (DashBoardScript::*release)();
    };
    using D = DashBoardScript;
    // The object name and the script field name the thruster, while icon and column show where it
    // pushes. That is why the row called "Right" has the arrow to the left and stands in column 0,
    // and "Left" stands in column 2.
    const std::array<Thruster, 6> thrusters{{
        {"TopRight", IconArt::TurnIcon(false), 0, 0, &D::tright, &D::NavThrustTopRightDownButton,
         &D::NavThrustTopRightUpButton},
        {"Up", IconArt::ArrowIcon(0), 1, 0, &D::up, &D::NavThrustUpDownButton,
         &D::NavThrustUpUpButton},
        {"TopLeft", IconArt::TurnIcon(true), 2, 0, &D::tleft, &D::NavThrustTopLeftDownButton,
         &D::NavThrustTopLeftUpButton},
        {"Right", IconArt::ArrowIcon(90), 0, 1, &D::right, &D::NavThrustRightDownButton,
         &D::NavThrustRightUpButton},
        {"Down", IconArt::ArrowIcon(180), 1, 1, &D::down, &D::NavThrustDownDownButton,
         &D::NavThrustDownUpButton},
        {"Left", IconArt::ArrowIcon(270), 2, 1, &D::left, &D::NavThrustLeftDownButton,
         &D::NavThrustLeftUpButton},
    }};
    const Vec2 size = dash::kThrusterButton;
    for (const Thruster& t : thrusters) {
        // Columns start at 8, 92 and 176 and rows at 8 and 84. The last button therefore ends at
        // 252 by 152, and with one more gap this fills the 260 by 160 card exactly.
        const Vec2 at{dash::kGap + static_cast<float>(t.column) * (size.x + dash::kGap),
                      dash::kGap + static_cast<float>(t.row) * (size.y + dash::kGap)};
        Button& button = ui::IconButton(scene, t.name, &cluster.Owner(), t.icon, ui::kThruster,
                                        Anchor::TopLeft, at, size);
        panel.*t.field = &button;
        // Thrusters work for as long as they are held, so both ends of the touch are wired, unlike
        // the engine buttons below, which act once per click.
        ui::OnHold(button, script, t.press, t.release);
    }

    Image& engineCard = RegionCard(scene, "Engine", &controls, dash::kEngine);
    engineCard.SetColor(Color::Hex(0x0c1a33, 0.6f));
    SceneObject& engine = engineCard.Owner();
    const Vec2 button = dash::kEngineButton;
    // Two columns at 8 and 112 and two rows at 8 and 84. With buttons of 96 by 68 that fills the
    // card of 216 by 160 with one gap all round.
    const float left = dash::kGap, right = dash::kGap * 2 + button.x;
    const float top = dash::kGap, bottom = dash::kGap * 2 + button.y;
    // The level read-out goes in this tile, over the gear button.
    Image& level = ui::Card(scene, "EngineLevel", &engine, Anchor::TopLeft, {left, top}, button,
                            Color::Hex(0x06101f, 0.85f));
    level.SetCornerRadius(14);
    ui::Caption(scene, "Caption", &level.Owner(), "ENGINE", Anchor::Top, {0, 6}, {button.x, 20},
                TextAlign::Center);
    // Only the tile and its caption are made here. The number is added by BuildDroneReadouts,
    // which needs this handle.
    out.engineLevel = level.Owner().Handle();
    Button& gear = ui::TextButton(scene, "Gear", &engine, "GEAR", kGearColor, Anchor::TopLeft,
                                  {left, bottom}, button, 19);
    panel.geardown = &gear;
    // The gear's state in a word under its name, beside the green (down) or grey (up) text.
    ui::Mark(scene, "State", &gear.Owner(),
             ui::MarkOfTextColour(gear, {{StandardGearDownColour::kDown, "DOWN"},
                                         {StandardGearDownColour::kUp, "UP"}}),
             11, ui::kText, Anchor::Bottom, {0, -5}, {button.x, 14});
    ui::OnClick(gear, script, &DashBoardScript::LandingGear);
    Button& mainUp = ui::IconButton(scene, "MainUp", &engine, IconArt::ArrowIcon(0), ui::kPrimary,
                                    Anchor::TopLeft, {right, top}, button);
    panel.mainup = &mainUp;
    ui::OnClick(mainUp, script, &DashBoardScript::IncreaseMainEngine);
    Button& mainDown = ui::IconButton(scene, "MainDown", &engine, IconArt::ArrowIcon(180),
                                      ui::kPrimary, Anchor::TopLeft, {right, bottom}, button);
    panel.maindown = &mainDown;
    ui::OnClick(mainDown, script, &DashBoardScript::DecreaseMainEngine);

    // Placed under the drone controls, so whatever is put in this box goes away together with the
    // drone layout.
    const dash::Region& p = dash::kParachute;
    out.parachute =
        ui::Box(scene, "Parachute", &controls, p.anchor, p.offset, p.size).Owner().Handle();

    SceneObject& fuel =
        FuelPanel(scene, dashboard, "LanderFuelPanel", "MainFuel", "MAIN", tank::kMainEngine,
                  out.mainFuel, "ThrusterFuel", "THRUSTERS", tank::kThrusters, out.thrusterFuel);
    panel.landerfuelpanel = fuel.Handle();
    // The rocket's panels show when a game begins; the panel switches them itself.
    controls.SetActive(false);
    // Has to be switched by itself: the fuel card's parent is the dashboard, so hiding the
    // controls does not reach it.
    fuel.SetActive(false);
}

// Gives each panel sound an object and a source of its own. The stage 1 warning uses the same
// "Alarm" sound as the banner, but through a separate source, so the two scripts do not share one
// player.
void BuildPanelSounds(Scene& scene, SceneObject& dashboard, DashBoardScript& panel) {
    SceneObject& sounds = ui::Node(scene, "Sounds", &dashboard);
    panel.stage1audio = &ui::Node(scene, "Stage1Warning", &sounds).Add<AudioSource>("Alarm", 0.5f);
    panel.seperationnoise =
        &ui::Node(scene, "Separation", &sounds).Add<AudioSource>("Separation", 0.8f);
    panel.undock = &ui::Node(scene, "Undock", &sounds).Add<AudioSource>("Clunk", 0.8f);
}

}  // namespace

// Returns plain pointers and handles to objects that belong to the scene, so the result is of use
// only while the scene keeps them.
GameDashboard BuildGameDashboard(Scene& scene, SceneObject& canvas) {
    GameDashboard out;
    Image& root = ui::FullBox(scene, "Dashboard", &canvas);
    SceneObject& dashboard = root.Owner();
    // The mission board fades the whole dashboard through this group.
    dashboard.Add<PanelGroup>();
    DashBoardScript& panel = dashboard.Add<DashBoardScript>();
    out.panel = &panel;
    // Added early but still empty: its sliders are set after both layouts exist, and the rest of
    // its fields by BuildNavigationReadouts.
    DashboardIndicators& indicators = dashboard.Add<DashboardIndicators>();

    BuildTopBar(scene, dashboard, out);
    BuildSystemLog(scene, dashboard, out);
    out.launchPanel =
        RegionBox(scene, "LaunchPanel", &dashboard, dash::kLaunchPanel).Owner().Handle();
    out.radar = RegionBox(scene, "Radar", &dashboard, dash::kRadar).Owner().Handle();
    out.targets = RegionBox(scene, "Targets", &dashboard, dash::kTargets).Owner().Handle();
    BuildRocketPanels(scene, dashboard, panel, out);
    BuildLanderPanels(scene, dashboard, panel, out);
    BuildPanelSounds(scene, dashboard, panel);
    // These must come after the two layout builders, because the four gauge pointers in the result
    // are null until then.
    indicators.fuelstage1slider = out.stage1Fuel;
    indicators.fuelstage2slider = out.stage2Fuel;
    indicators.mainenginestage3slider = out.mainFuel;
    indicators.navigationalslider = out.thrusterFuel;
    BuildNavigationReadouts(scene, dashboard, out, indicators);
    // The task script is created in the call itself and sits on the dashboard object beside the
    // panel and the indicators; the radar builder gets it by reference.
    BuildRadar(scene, dashboard, out, dashboard.Add<StandardTaskScript>());
    return out;
}

}  // namespace oy
