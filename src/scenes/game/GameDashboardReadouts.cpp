/*
 * Fills the dashboard's empty boxes with instruments and adds the clock, the horizon, the
 * condition bar and the thruster-power card. Most of the work is wiring: each builder makes
 * labels, gauges or buttons and stores them in fields of one DashboardIndicators, often picked by
 * a pointer to member from a table. Clicks on target buttons and on POWER go back to the same
 * script. The sign arrows read the script's values directly through small functions.
 * BuildNavigationReadouts runs the steps and needs the frame, including the drone's control panel,
 * to be built first.
 */
#include "scenes/game/GameDashboardReadouts.hpp"

#include <array>
#include <cmath>
#include <string>

#include "dashboard/ArtificialHorizon.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/icons/InstrumentArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameTargetLooks.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

using D = DashboardIndicators;
using dash::Region;

Image& RegionCard(Scene& scene, std::string_view name, SceneObject* parent, const Region& r) {
    return ui::Card(scene, name, parent, r.anchor, r.offset, r.size);
}

// A read-out card's look on a place-holder box.
void MakeCard(SceneObject& box) {
    // Dereferenced without a check, so the box must carry an Image on its own object. The boxes
    // made by the dashboard's frame do, since each of them is the owner of one.
    Image& image = *box.Get<Image>();
    image.SetColor(ui::kCard);
    image.SetCornerRadius(ui::kCardRadius);
    image.SetBorder(2, ui::kCardRim);
}

// One column of a read-out card: a small caption over a large number.
TextLabel& ReadoutCell(Scene& scene, SceneObject& card, std::string_view name, std::string caption,
                       float x) {
    // In a card 92 high the caption covers 32 to 50 and the number 50 to 86, under a heading that
    // ends at 30. With the columns at 14 and 140 the cells end at 132 and 258, inside the card's
    // width of 268.
    ui::Label(scene, std::string(name) + "Caption", &card, std::move(caption), 13, ui::kDim,
              Anchor::TopLeft, {x, 32}, {118, 18});
    TextLabel& value = ui::Label(scene, name, &card, "0", 30, DashboardIndicators::kGreen,
                                 Anchor::TopLeft, {x, 50}, {118, 36});
    value.SetBold(true);
    return value;
}

// A card of two read-outs under a heading.
void ReadoutCard(Scene& scene, SceneObject& card, std::string heading, std::string_view first,
                 std::string firstCaption, Ref<TextLabel> D::*firstField, std::string_view second,
                 std::string secondCaption, Ref<TextLabel> D::*secondField, D& indicators) {
    // The two pointers to members say which label fields of the script this card feeds, so one
    // function serves both speed and distance. Both cards name their cells "Horizontal" and
    // "Vertical"; the names are told apart only by the card above them.
    MakeCard(card);
    ui::Caption(scene, "Heading", &card, std::move(heading), Anchor::TopLeft, {14, 6}, {240, 24});
    indicators.*firstField = &ReadoutCell(scene, card, first, std::move(firstCaption), 14);
    indicators.*secondField = &ReadoutCell(scene, card, second, std::move(secondCaption), 140);
}

// The read-outs show sizes; their colour tells the sign. An arrow in the caption row tells it
// too: the way the value points (right or up for positive), blank while the number reads 0.
struct SignedReadout {
    const char* name;
    // Must match the x of the number's cell in ReadoutCard, 14 or 140, or the arrow stands over
    // the wrong column.
    float x;                     // the cell's column
    float (*value)(const D& d);  // the signed value the number shows the size of
    // The smallest size that gets an arrow. A speed of 0.9 is cut to 0 and has none, while a
    // distance of 0.6 is rounded to 1 and has one.
    float shownAsZeroBelow;      // speeds are cut to whole numbers, distances rounded
    bool horizontal;
};
const SignedReadout kSpeedSigns[] = {
    {"HorizontalSign", 14, [](const D& d) { return d.vx; }, 1.0f, true},
    {"VerticalSign", 140, [](const D& d) { return d.vy; }, 1.0f, false}};
// Target minus player, so the arrow points the way to go: with the target at 100 and the player at
// 130 the value is -30 and the arrow points left.
const SignedReadout kTargetSigns[] = {
    {"HorizontalSign", 14, [](const D& d) { return d.targetx - d.playerx; }, 0.5f, true},
    {"VerticalSign", 140, [](const D& d) { return d.targety - d.playery; }, 0.5f, false}};

// Takes an array of exactly two entries by reference, so a table with another number of rows does
// not compile.
void SignArrows(Scene& scene, SceneObject& card, const SignedReadout (&signs)[2], D& indicators) {
    const Ref<D> script = &indicators;
    for (const SignedReadout& sign : signs) {
        // Captures copies, because the mark goes on using the function after this loop has ended.
        // The script is held as a Ref and asked for each time; if it is gone the value counts as 0
        // and the arrow is blank.
        const auto arrow = [script, sign]() -> std::string {
            const D* d = script.Get();
            const float v = d ? sign.value(*d) : 0.0f;
            if (std::fabs(v) < sign.shownAsZeroBelow) return {};
            if (sign.horizontal) return v > 0 ? "\xe2\x96\xb6" : "\xe2\x97\x80";  // ▶ ◀
            return v > 0 ? "\xe2\x96\xb2" : "\xe2\x96\xbc";                       // ▲ ▼
        };
        // Starts 96 into the cell and is 22 wide, so it ends at 118, the right edge of the cell,
        // in the same row as the caption.
        ui::Mark(scene, sign.name, &card, arrow, 14, ui::kText, Anchor::TopLeft, {sign.x + 96, 30},
                 {22, 22});
    }
}

// Both read-out handles are dereferenced unchecked, so they must point to live boxes.
void BuildTopReadouts(Scene& scene, SceneObject& dashboard, const GameDashboard& out,
                      D& indicators) {
    ReadoutCard(scene, *out.readoutsLeft.Get(), "SPEED", "Horizontal", "HORIZONTAL",
                &D::horizontalspeedtext, "Vertical", "VERTICAL", &D::verticalspeedtext, indicators);
    ReadoutCard(scene, *out.readoutsRight.Get(), "TO TARGET", "Horizontal", "HORIZONTAL",
                &D::horizontaltotargettext, "Vertical", "VERTICAL", &D::verticaltotargettext,
                indicators);
    SignArrows(scene, *out.readoutsLeft.Get(), kSpeedSigns, indicators);
    SignArrows(scene, *out.readoutsRight.Get(), kTargetSigns, indicators);

    const Region& c = dash::kClock;
    Image& clock = ui::Box(scene, "MissionClock", &dashboard, c.anchor, c.offset, c.size);
    ui::Caption(scene, "Caption", &clock.Owner(), "MISSION", Anchor::Left, {8, 0}, {90, 24});
    // 404 - 110 = 294 wide and 8 from the right edge, so the time starts at 102 and the caption,
    // which ends at 98, stays clear of it.
    TextLabel& time = ui::Label(scene, "Time", &clock.Owner(), "0 : 0 : 0 : 0", 18, ui::kText,
                                Anchor::Right, {-8, 0}, {c.size.x - 110, 26}, TextAlign::Right);
    time.SetBold(true);
    indicators.missionclocktext = &time;
}

// Takes no indicators: the horizon has a script of its own on its card, which is given nothing but
// the ball.
void BuildHorizon(Scene& scene, SceneObject& dashboard) {
    Image& card = RegionCard(scene, "Horizon", &dashboard, dash::kHorizon);
    ui::Caption(scene, "Caption", &card.Owner(), "HORIZON", Anchor::Top, {0, 8}, {88, 20},
                TextAlign::Center);
    const Vec2 size{84, 84};
    Image& ball = ui::Node(scene, "Ball", &card.Owner()).Add<Image>(Color::White());
    ball.SetArt(InstrumentArt::HorizonBall());
    ball.SetKeepsAspect(true);
    // Ball and wings have the same size and place, so their centres coincide; move or resize both
    // together. Only the ball is handed to the script, which leaves the wings as the fixed
    // reference.
    ball.Place(Anchor::Bottom, {0, -16}, size);
    Image& wings = ui::Node(scene, "Wings", &card.Owner()).Add<Image>(Color::White());
    wings.SetArt(InstrumentArt::HorizonWings());
    wings.SetKeepsAspect(true);
    wings.Place(Anchor::Bottom, {0, -16}, size);
    ArtificialHorizon& horizon = card.Owner().Add<ArtificialHorizon>();
    horizon.horizonball = ball.Owner().Handle();
}

// The drone's own read-outs: engine level, condition bar and the thruster-power button.
void BuildDroneReadouts(Scene& scene, const GameDashboard& out, SceneObject& landerPanel,
                        D& indicators) {
    // Fits under the "ENGINE" caption that the frame put in this tile: the caption ends at 26, and
    // a label 38 high that stands 4 above the bottom of the 68 pixel tile begins there.
    TextLabel& level =
        ui::Label(scene, "Level", out.engineLevel.Get(), "0", 28, ui::kText, Anchor::Bottom,
                  {0, -4}, {dash::kEngineButton.x, 38}, TextAlign::Center);
    level.SetBold(true);
    indicators.mainengineindicator = &level;

    Image& bar = RegionCard(scene, "Damage", &landerPanel, dash::kDamage);
    ui::Caption(scene, "Caption", &bar.Owner(), "HULL", Anchor::Left, {16, 0}, {80, 24});
    // Starts at its maximum because full means intact, so the drone shows as undamaged until the
    // script first sets the value.
    indicators.damage =
        &ui::Gauge(scene, "Condition", &bar.Owner(), 0, dash::kDamageFull, dash::kDamageFull,
                   ui::kFuelFill, Anchor::Right, {-16, 0}, {dash::kDamage.size.x - 136, 14});
}

// ---- Targets --------------------------------------------------------------------------------

struct TargetButton {
    const char* name;
    // Used only to look up the label, colour and kind mark. What a click selects is decided by the
    // operation in the same row, so the two must agree.
    int number;
    ObjectHandle D::*highlight;
    void (D::*select)();
};

// The grid, row by row: the three fixed targets and the ministation, then the junk.
constexpr TargetButton kTargetButtons[] = {
    {"Earth", target::kEarth, &D::earthhighlight, &D::EarthTarget},
    {"Moon", target::kMoon, &D::moonhighlight, &D::MoonTarget},
    {"Station", target::kStation, &D::spacehighlight, &D::SpaceTarget},
    {"Mini", target::kMinistation, &D::ministationhighlight, &D::MiniStationTarget},
    {"Sat1", target::Satellite(1), &D::highlight1, &D::Sat1Target},
    {"Sat2", target::Satellite(2), &D::highlight2, &D::Sat2Target},
    {"Sat3", target::Satellite(3), &D::highlight3, &D::Sat3Target},
    {"Sat4", target::Satellite(4), &D::highlight4, &D::Sat4Target},
    {"Sat5", target::Satellite(5), &D::highlight5, &D::Sat5Target},
    {"Sat6", target::Satellite(6), &D::highlight6, &D::Sat6Target},
    {"Sat7", target::Satellite(7), &D::highlight7, &D::Sat7Target},
    {"Sat8", target::Satellite(8), &D::highlight8, &D::Sat8Target},
    {"Sat9", target::Satellite(9), &D::highlight9, &D::Sat9Target},
    {"Sat10", target::Satellite(10), &D::highlight10, &D::Sat10Target},
    {"Tel1", target::kTelescope1, &D::telescope1highlight, &D::Tel1Target},
    {"Tel2", target::kTelescope2, &D::telescope2highlight, &D::Tel2Target},
};

constexpr float kTargetSize = ui::kMinTouch;
// Sixteen entries in four columns make four rows, which fill the square box. A seventeenth would
// start a fifth row below the box.
constexpr int kTargetColumns = 4;
// "EARTH" in bold fills most of a 56-pixel button at this size.
constexpr float kTargetFont = 13;
constexpr float kKindMarkFont = 14;  // small enough to sit above the label in the button

void BuildTargets(Scene& scene, const GameDashboard& out, D& indicators) {
    SceneObject& grid = *out.targets.Get();
    const Ref<D> script = &indicators;
    // Shares what the buttons leave free among the three gaps: (252 - 4 x 56) / 3 = 9.33 pixels.
    // The same gap is used between rows, which fits because the box is as high as it is wide.
    const float gap = (dash::kTargets.size.x - kTargetColumns * kTargetSize) / (kTargetColumns - 1);
    int index = 0;
    for (const TargetButton& entry : kTargetButtons) {
        // Remainder and whole-number division are done before the conversion to float. Sat3 has
        // index 6, so it gets column 2 and row 1 and stands at about 131 by 65.
        const float column = static_cast<float>(index % kTargetColumns);
        const float row = static_cast<float>(index / kTargetColumns);
        ++index;
        const TargetLook& look = LookOf(entry.number);
        Button& button = ui::TextButton(
            scene, entry.name, &grid, "", TargetButtonColor(look.kind), Anchor::TopLeft,
            {column * (kTargetSize + gap), row * (kTargetSize + gap)}, {kTargetSize, kTargetSize});
        ui::OnClick(button, script, entry.select);
        // The label spans the whole button (a button's own text keeps 10 pixels off each side,
        // too narrow for "EARTH").
        TextLabel& label = ui::Label(scene, "Label", &button.Owner(), look.label, kTargetFont,
                                     Color::White(), Anchor::Stretch, {}, {}, TextAlign::Center);
        label.Stretch({0, 8, 0, 0});  // a little low, under the kind's mark
        label.SetBold(true);
        ui::Label(scene, "Kind", &button.Owner(), TargetKindMark(look.kind), kKindMarkFont,
                  Color::White().WithAlpha(0.85f), Anchor::Top, {0, 3}, {kTargetSize, 16},
                  TextAlign::Center);
        // The ring that marks the selected target; the station is selected at every start.
        Image& ring = ui::Node(scene, "Highlight", &button.Owner()).Add<Image>(Color::Clear());
        // Negative insets let the ring reach 3 pixels beyond the button on every side; the corner
        // radius grows by the same 3 so that the two curves stay parallel.
        ring.Stretch({-3, -3, -3, -3});
        ring.SetCornerRadius(button.CornerRadius() + 3);
        ring.SetBorder(4, Color::Hex(0x7dff9e));
        // Compares the pointer to member, which differs in every row, so just the Station ring
        // starts visible.
        ring.Owner().SetActive(entry.highlight == &D::spacehighlight);
        // Stores the ring's handle in the field this row names, which gives the script its means
        // to show and hide it.
        indicators.*entry.highlight = ring.Owner().Handle();
    }
}

// ---- Thruster panel -------------------------------------------------------------------------

Slider& PowerRow(Scene& scene, SceneObject& panel, std::string_view name, std::string text,
                 float y) {
    // The label is 24 high and set 16 down, which centres it on a lever 56 high. The lever starts
    // at 128 and is 400 - 144 = 256 wide, so it ends 16 short of the card's right edge.
    ui::Label(scene, std::string(name) + "Label", &panel, std::move(text), 15, ui::kText,
              Anchor::TopLeft, {16, y + 16}, {112, 24});
    return ui::Lever(scene, name, &panel, dash::kPowerMin, dash::kPowerMax, dash::kPowerStart,
                     ui::kAccent, Anchor::TopLeft, {128, y},
                     {dash::kThrusterPanel.size.x - 144, ui::kMinTouch});
}

// The card hangs from the dashboard, but the button that opens it belongs to the drone controls,
// so POWER can be reached only while the drone layout shows.
void BuildThrusterPanel(Scene& scene, SceneObject& dashboard, SceneObject& landerPanel,
                        D& indicators) {
    Image& card = RegionCard(scene, "ThrusterPanel", &dashboard, dash::kThrusterPanel);
    SceneObject& panel = card.Owner();
    ui::Caption(scene, "Heading", &panel, "THRUSTER POWER", Anchor::TopLeft, {16, 8}, {240, 24});
    // The text repeats kPowerMin and kPowerMax by hand; change it together with them.
    ui::Label(scene, "Range", &panel, "0.2 \xe2\x80\x93 2", 13, ui::kDim, Anchor::TopRight,
              {-16, 8}, {120, 24}, TextAlign::Right);
    // Rows at 32 and 88 are one lever height of 56 apart, so they touch without overlapping and
    // end at 144 in a card 148 high.
    indicators.rotatelevels = &PowerRow(scene, panel, "Rotation", "ROTATION", 32);
    indicators.navlevels = &PowerRow(scene, panel, "Navigation", "NAVIGATION", 88);
    indicators.thrusterpanel = panel.Handle();
    // Hidden until the POWER button calls ThrusterPanel. The handle is stored first, so the script
    // can reach the card while it is inactive.
    panel.SetActive(false);

    const Region& p = dash::kPowerButton;
    Button& power = ui::TextButton(scene, "Power", &landerPanel, "POWER", ui::kSecondary, p.anchor,
                                   p.offset, p.size, 17);
    ui::OnClick(power, Ref<D>(&indicators), &D::ThrusterPanel);
}

}  // namespace

void BuildNavigationReadouts(Scene& scene, SceneObject& dashboard, const GameDashboard& out,
                             DashboardIndicators& indicators) {
    // Set by the drone layout's builder, which must have run. The panel is already inactive by
    // now, and what is added to it here appears when the layout is switched on.
    SceneObject& landerPanel = *out.panel->landercontrolpanel.Get();
    BuildTopReadouts(scene, dashboard, out, indicators);
    BuildHorizon(scene, dashboard);
    BuildDroneReadouts(scene, out, landerPanel, indicators);
    BuildTargets(scene, out, indicators);
    BuildThrusterPanel(scene, dashboard, landerPanel, indicators);
    // A source apart from the alert banner's, although both use the "Beep" sound, so the
    // indicators and the alerts do not share one player.
    indicators.beep = &ui::Node(scene, "IndicatorBeep", &dashboard).Add<AudioSource>("Beep", 0.6f);
}

}  // namespace oy
