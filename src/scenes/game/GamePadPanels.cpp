/*
 * Builds the rocket dashboard's pad card: a strip of mission pictures with its scroll controls
 * above, and the construction pod's stage pictures, life icons and gauges below. The layout
 * constants come first and derive from one another down the card, so changing one moves what hangs
 * on it. BuildPadPanels finds the rocket layout, adds the open button and the card, then has one
 * helper fill each half. The helpers create the scripts DashboardMissionImageScroller,
 * MissionStripScreen and StandardConstructionPodUpdate and give them handles and references to the
 * controls and pictures they work with.
 */
#include "scenes/game/GamePadPanels.hpp"

#include <array>
#include <string>
#include <vector>

#include "dashboard/DashboardMissionImageScroller.hpp"
#include "dashboard/StandardConstructionPodUpdate.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/icons/IconArt.hpp"
#include "scenes/art/icons/MissionPictureArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "scenes/art/station/BuildSiteArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GamePodParts.hpp"
#include "scenes/game/MissionStripScreen.hpp"
#include "state/TankSizes.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {
namespace {

using Backdrop = MissionPictureArt::Backdrop;
using Scroller = DashboardMissionImageScroller;

// ---- Card layout (logical pixels inside the card) --------------------------------------------
constexpr float kPad = 12;
// Taken from the same region that BuildPadPanels sizes the card with, so the widths worked out
// from it below follow any change of the card.
constexpr Vec2 kCard = dash::kPadCard.size;
// The strip: pictures kPicture with a caption under each, kStep apart; the window leaves kFade
// on either side inside the card for a picture to fade out in.
constexpr Vec2 kPicture = MissionPictureArt::kPictureSize;
constexpr float kCaption = 22;
constexpr float kStep = kPicture.x + kPad;
constexpr float kFade = 36;
constexpr float kWindowTop = 72;
// Each side gives up 12 + 36 = 48 pixels, so the window is the card's width less 96.
constexpr float kWindowWidth = kCard.x - 2 * (kPad + kFade);
// The row of pictures travels across the window while the strip goes from its right stop to its
// left stop: the last picture ends at the window's right edge there.
constexpr int kPictures = 8;
// Eight steps count a gap after each picture; taking one kPad off leaves eight pictures and the
// seven gaps between them.
constexpr float kRowLength = kPictures * kStep - kPad;
constexpr float kPixelsPerUnit =
    (kRowLength - kWindowWidth) / (Scroller::kRightStop - Scroller::kLeftStop);
// The slider is the strip's speed in units a second: at full deflection the whole strip passes
// in 5 seconds (36 units a second, a picture in a second), gently enough to stop on a picture.
constexpr float kScrollRange = 36;
constexpr float kScrollTop = kWindowTop + kPicture.y + kCaption + 8;
constexpr float kMarksHeight = 18;  // the "back" and "on" marks under the slider
// The 36 pixels under the marks hold the pod heading: it starts 28 above kPodTop, which is 8 below
// the marks, and is 24 high, so it ends 4 above the pod picture.
constexpr float kPodTop = kScrollTop + ui::kMinTouch + kMarksHeight + 36;
// The pod picture and the gauges beside it.
constexpr Vec2 kPodPicture{212, 72};
// 12 + 212 + 12 = 236, one pad to the right of the pod picture.
constexpr float kGaugeLeft = kPad + kPodPicture.x + kPad;
constexpr float kGaugeRow = 28;
constexpr float kIcon = 40;

// ---- Mission pictures --------------------------------------------------------------------------
// The game's art laid over a backdrop: where (offset from the picture's centre, y down) and how
// large (the art is fitted inside, keeping its proportions).
struct Actor {
    ArtRef art;
    Vec2 at;
    Vec2 size;
};

// One tile of the strip. The name becomes the tile's object name and the caption the text under
// it; both are bare pointers, so they need text that outlives the build, such as literals.
struct Picture {
    const char* name;
    const char* caption;
    Backdrop backdrop;
    std::vector<Actor> actors;
};

// The tiles in strip order. The number of entries has to equal kPictures, because the strip's
// travel is worked out from that constant and not from this list.
std::vector<Picture> MissionPictures() {
    const ArtRef drone = DroneArt::Drone();
    return {
        {"Launch", "LAUNCH", Backdrop::Pad, {{IconArt::RocketIcon(), {24, -8}, {64, 64}}}},
        {"Docking",
         "DOCKING",
         Backdrop::Orbit,
         {{drone, {-26, -6}, {48, 30}}, {RocketArt::Payload(), {26, -8}, {30, 44}}}},
        {"Build",
         "DELIVERY & BUILD",
         Backdrop::Orbit,
         {{PodStagePicture(1), {-4, -8}, {96, 40}},
          {BuildSiteArt::BuildDrone(), {40, -30}, {20, 20}},
          {DroneArt::CarriedPicture(DroneArt::Carried::Payload), {-44, -30}, {22, 22}}}},
        {"Landing",
         "LANDING & RECOVERY",
         Backdrop::Sea,
         {{DroneArt::Parachute(), {8, -22}, {48, 32}}, {drone, {8, 4}, {36, 22}}}},
        {"Junk",
         "JUNK CAPTURE",
         Backdrop::Orbit,
         {{MissionPictureArt::Satellite(), {22, -12}, {64, 34}}, {drone, {-36, 6}, {36, 22}}}},
        {"Station", "STATION", Backdrop::Orbit, {{IconArt::StationIcon(), {0, -4}, {64, 64}}}},
        {"Moonlander",
         "MOONLANDER",
         Backdrop::Orbit,
         {{MissionPictureArt::Moonlander(), {-6, -6}, {56, 56}},
          {BuildSiteArt::BuildDrone(), {36, -26}, {20, 20}}}},
        {"Moon", "MOON", Backdrop::Moon, {{MissionPictureArt::Moonlander(), {-14, 6}, {44, 44}}}},
    };
}

// Makes the strip's body and, beside it under the card, the window with the tiles. The body
// carries no pictures: MissionStripScreen gets its handle together with the scale from units to
// pixels, the step and the fade width.
void BuildMissionStrip(Scene& scene, SceneObject& card) {
    // The strip's body: kinematic (no gravity, pushed by nothing) and without shapes, under the
    // card's object, which stands still, so its local x is its world x less a constant.
    SceneObject& stripObject = ui::Node(scene, "MissionStrip", &card);
    stripObject.Add<PhysicsBody>(BodyType::Kinematic);
    Scroller& strip = stripObject.Add<Scroller>();
    const Ref<Scroller> stripRef = &strip;

    Image& window = ui::Box(scene, "StripWindow", &card, Anchor::TopLeft,
                            {kPad + kFade, kWindowTop}, {kWindowWidth, kPicture.y + kCaption});
    MissionStripScreen& screen = window.Owner().Add<MissionStripScreen>();
    screen.strip = stripObject.Handle();
    screen.pixelsPerUnit = kPixelsPerUnit;
    screen.pictureStep = kStep;
    screen.fade = kFade;

    const std::vector<Picture> pictures = MissionPictures();
    // A wrong count is only logged and the strip is still built. With a ninth picture, for
    // example, kRowLength would be one kStep short, so the row's travel would not bring that
    // picture to the window's right edge.
    if (pictures.size() != kPictures) DebugLog::Write("GamePadPanels: the strip's length is off");
    for (const Picture& picture : pictures) {
        Image& tile =
            ui::Node(scene, picture.name, &window.Owner())
                .Add<Image>(Color::White(), MissionPictureArt::BackdropPicture(picture.backdrop));
        // All tiles are placed at the window's left edge; their spacing is not set here but handed
        // to the screen as pictureStep.
        tile.Place(Anchor::TopLeft, {0, 0}, kPicture);
        tile.Owner().Add<PanelGroup>();
        for (std::size_t i = 0; i < picture.actors.size(); ++i) {
            const Actor& actor = picture.actors[i];
            Image& image = ui::Node(scene, "Art" + std::to_string(i), &tile.Owner())
                               .Add<Image>(Color::White(), actor.art);
            image.Place(Anchor::Center, actor.at, actor.size);
            image.SetKeepsAspect(true);
        }
        // Anchored to the tile's bottom and moved down by its own height, the caption hangs below
        // the picture, in the kCaption pixels added to the window's height.
        ui::Label(scene, "Caption", &tile.Owner(), picture.caption, 13, ui::kText,
                  Anchor::BottomLeft, {0, kCaption}, {kPicture.x, kCaption}, TextAlign::Center)
            .SetBold(true);
    }

    Button& start = ui::TextButton(scene, "Start", &card, "START", ui::kSecondary, Anchor::TopLeft,
                                   {kPad, kScrollTop}, {76, ui::kMinTouch}, 15);
    ui::OnClick(start, stripRef, &Scroller::DefaultLeft);
    const float leverLeft = kPad + 76 + dash::kGap;
    // The lever rests at 0, the middle of its range, so the strip's speed starts at zero. Its
    // width takes what is left of the card up to the right pad.
    strip.missionslider = &ui::Lever(scene, "Scroll", &card, -kScrollRange, kScrollRange, 0,
                                     ui::kTrack, Anchor::TopLeft, {leverLeft, kScrollTop},
                                     {kCard.x - leverLeft - kPad, ui::kMinTouch});
    const float marks = kScrollTop + ui::kMinTouch;
    ui::Label(scene, "BackMark", &card, "\xe2\x97\x80 back", 13, ui::kDim, Anchor::TopLeft,
              {leverLeft, marks}, {120, kMarksHeight});
    // Anchored to the card's right with the same pad as the lever, so the mark ends flush with the
    // lever's right end.
    ui::Label(scene, "OnMark", &card, "on \xe2\x96\xb6", 13, ui::kDim, Anchor::TopRight,
              {-kPad, marks}, {120, kMarksHeight}, TextAlign::Right);
}

// ---- Construction pod panel ---------------------------------------------------------------------

void BuildPodPanel(Scene& scene, SceneObject& card) {
    // This node holds only the script. The pictures, labels and gauges are children of the card,
    // so the script is tied to them through the fields filled in below.
    SceneObject& panel = ui::Node(scene, "PodPanel", &card);
    StandardConstructionPodUpdate& pod = panel.Add<StandardConstructionPodUpdate>();
    ui::Caption(scene, "PodHeading", &card, "CONSTRUCTION POD", Anchor::TopLeft,
                {kPad + 2, kPodTop - 28}, {260, 24});

    // The stages stacked in one place: each the whole pod's box with only its own parts.
    using P = StandardConstructionPodUpdate;
    // Pairs each handle field with the stage picture it shows. The field numbers do not follow the
    // stages: pod3 takes stage 1 and pod1 stage 3, so keep the pairs together when editing.
    const std::array<std::pair<ObjectHandle P::*, int>, 4> stages{
        {{&P::pod3, 1}, {&P::pod2, 2}, {&P::pod1, 3}, {&P::pod31, 4}}};
    for (const auto& [field, stage] : stages) {
        Image& image = ui::Node(scene, "Stage" + std::to_string(stage), &card)
                           .Add<Image>(Color::White().WithAlpha(0.2f), PodStagePicture(stage));
        image.Place(Anchor::TopLeft, {kPad, kPodTop}, kPodPicture);
        image.SetKeepsAspect(true);
        pod.*field = image.Owner().Handle();
    }

    const float iconsTop = kPodTop + kPodPicture.y + 8;
    ui::Label(scene, "DronesLabel", &card, "DRONES", 13, ui::kDim, Anchor::TopLeft,
              {kPad + 2, iconsTop + 10}, {64, 20});
    const std::array<ObjectHandle P::*, 3> lives{&P::life1, &P::life2, &P::life3};
    for (std::size_t i = 0; i < lives.size(); ++i) {
        Image& icon = ui::Node(scene, "Life" + std::to_string(i + 1), &card)
                          .Add<Image>(Color::White(), DroneArt::Drone());
        // Icons start at x = 82, 128 and 174; the last ends at 214, still left of the gauges at
        // 236.
        icon.Place(Anchor::TopLeft, {kPad + 70 + static_cast<float>(i) * (kIcon + 6), iconsTop},
                   {kIcon, kIcon});
        icon.SetKeepsAspect(true);
        pod.*lives[i] = icon.Owner().Handle();
    }

    // One gauge: its object name, label, full value, fill colour and the script field that
    // receives the slider.
    struct GaugeRow {
        const char* name;
        const char* text;
        float full;
        Color fill;
        Ref<Slider> P::*field;
    };
    constexpr float kStore = StandardSpaceStationBuilder::kStoreFull;
    const std::array<GaugeRow, 4> gauges{{
        {"Fuel", "FUEL", static_cast<float>(tank::kFuelPod), ui::kFuelFill, &P::fuel},
        {"CompA", "COMP A", kStore, ui::kStoreFill, &P::compa},
        {"CompB", "COMP B", kStore, ui::kStoreFill, &P::compb},
        {"CompC", "COMP C", kStore, ui::kStoreFill, &P::compc},
    }};
    float y = kPodTop;
    for (const GaugeRow& row : gauges) {
        ui::Label(scene, std::string(row.name) + "Label", &card, row.text, 13, ui::kText,
                  Anchor::TopLeft, {kGaugeLeft, y}, {64, 20});
        // The dot binds tighter than the member pointer operator, so row.field is read first and
        // then applied to pod. Each gauge runs from 0 to its row's full value and starts empty.
        pod.*row.field =
            &ui::Gauge(scene, row.name, &card, 0, row.full, 0, row.fill, Anchor::TopLeft,
                       {kGaugeLeft + 66, y + 5}, {kCard.x - kGaugeLeft - 66 - kPad, 12});
        y += kGaugeRow;
    }
}

}  // namespace

// Needs the dashboard's RocketControlPanel to exist already; without it a line is logged and
// nothing is created.
void BuildPadPanels(Scene& scene, SceneObject& dashboard) {
    SceneObject* rocketLayout = dashboard.transform.Find("RocketControlPanel");
    if (!rocketLayout) {
        DebugLog::Write("GamePadPanels: no RocketControlPanel under the dashboard; no pad panels");
        return;
    }
    const dash::Region& b = dash::kPadButton;
    Button& open = ui::TextButton(scene, "PadButton", rocketLayout, "PAD", ui::kSecondary, b.anchor,
                                  b.offset, b.size, 17);
    const dash::Region& c = dash::kPadCard;
    Image& cardImage = ui::Card(scene, "PadCard", rocketLayout, c.anchor, c.offset, c.size);
    SceneObject& card = cardImage.Owner();
    // The open button is a child of the rocket layout and not of the card, so it stays usable
    // while the card is hidden.
    ui::ToggleOnClick(open, card.Handle());
    ui::Caption(scene, "Heading", &card, "MISSION", Anchor::TopLeft, {kPad + 2, kPad},
                {200, ui::kMinTouch});
    ui::ShowOnClick(
        ui::TextButton(scene, "Close", &card, "\xc3\x97", ui::kSecondary, Anchor::TopRight,
                       {-kPad + 2, kPad - 2}, {ui::kMinTouch, ui::kMinTouch}, 30),
        card.Handle(), false);
    BuildMissionStrip(scene, card);
    BuildPodPanel(scene, card);
    // The card starts hidden, and a click on the PAD button shows it.
    card.SetActive(false);
}

}  // namespace oy
