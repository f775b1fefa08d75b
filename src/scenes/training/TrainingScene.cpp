/*
 * Builds the training scene out of the game scene's builders and a few pieces of its own, then
 * wires them together. Objects that others refer to come first: the reset script before the
 * buttons that call it, the marker before the course, and the dashboard before the cards and
 * controls placed on it. The builders hand pointers and handles to the course and run scripts,
 * which is how those scripts reach their rings, labels and dialogs.
 */
#include "scenes/training/TrainingScene.hpp"

#include <string>

#include "launch/CameraScript.hpp"
#include "missions/TrainingCourse.hpp"
#include "missions/TrainingPointer.hpp"
#include "missions/TrainingRing.hpp"
#include "missions/TrainingRun.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/training/TrainingArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "scenes/game/GameFlightDeck.hpp"
#include "scenes/game/GameFlightWorld.hpp"
#include "scenes/game/GameLaunchPanel.hpp"
#include "scenes/game/GameScenery.hpp"
#include "scenes/training/TrainingDrawOrder.hpp"
#include "scenes/training/TrainingLayout.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

namespace layout = world::training;
namespace order = draw::training;

constexpr Color kTitleGold = Color::Hex(0xffd36b);
constexpr Color kLostRed = Color::Hex(0xff4d4d);

// Each entry joins an object name, a caption and a style to a method of the reset script. Resume
// has a null method, so it names no reset call.
constexpr InGameMenuEntry kMenuEntries[] = {
    {"Resume", "Resume", ui::kPrimary, nullptr},
    {"Restart", "Restart Course", ui::kSecondary, &DashboardResetScript::RestartMission},
    {"MainMenu", "Main Menu", ui::kSecondary, &DashboardResetScript::ReturntoMainMenu}};

// Turns a layout offset into a world position at z 0. Ring4's offset {0, 62} lands 62 units
// straight above the start, at about (3004.05, 5062.05).
Vec3 OnCourse(Vec2 fromStart) {
    return {layout::kStart.x + fromStart.x, layout::kStart.y + fromStart.y, 0};
}

// The game's drone with the probe the rings sense, a small trigger at its middle.
Template TrainingDrone() {
    Template drone = DroneTemplate();
    // The new build step owns the game's one and runs it first, so the probe joins a drone that is
    // already complete. Only the build function is moved out of the local template; its name is
    // still intact when read here.
    return {drone.name, [build = std::move(drone.build)](SceneObject& root) {
                build(root);
                SceneObject& probe = root.GetScene().CreateObject("RingProbe", &root);
                probe.SetTag(tag::kTrainingProbe);
                probe.Add<TriggerShape>(ShapeKind::Circle, Vec2{layout::kProbeRadius, 0});
            }};
}

// The rings in flying order, each a tinted hoop with its trigger, under "Course".
TrainingCourse& BuildCourse(Scene& scene, SceneObject& marker) {
    // The order of kRings is the flying order, because the scripts are pushed into the course's
    // list as the table is walked. Reordering the table therefore reroutes the course.
    SceneObject& root = scene.CreateObject("Course");
    TrainingCourse& course = root.Add<TrainingCourse>();
    course.nexttarget = marker.Handle();
    const ArtRef hoop = TrainingArt::Ring(layout::kRingRadius);
    for (const layout::Ring& place : layout::kRings) {
        const Vec3 at = OnCourse(place.fromStart);
        SceneObject& ring =
            world::SpriteObject(scene, place.name, &root, at.XY(), hoop, order::kRings);
        ring.SetTag(tag::kTrainingRing);
        // A circle takes its radius from the first number. The probe's 0.35 and this 2.6 touch
        // once the centres are 2.95 units apart, just within the hoop's radius of 3, so changing
        // one radius means checking the other two.
        ring.Add<TriggerShape>(ShapeKind::Circle, Vec2{layout::kRingTriggerRadius, 0});
        TrainingRing& script = ring.Add<TrainingRing>();
        // The picture is the sprite that SpriteObject has just put on this same object.
        script.picture = ring.Get<Sprite>();
        script.hint = place.hint;
        course.rings.push_back(&script);
    }
    return course;
}

// The arrow and the script that steers it are separate objects, so hiding the arrow leaves the
// script's own object active. The arrow starts hidden at the course start, and the script gets its
// handle.
void BuildPointer(Scene& scene, const GameCamera& camera) {
    SceneObject& arrow = world::SpriteObject(scene, "NextRingArrow", nullptr, layout::kStart.XY(),
                                             TrainingArt::Arrow(), order::kArrow);
    arrow.Get<Sprite>()->SetColor(TrainingRing::kNextColor);
    arrow.SetActive(false);
    TrainingPointer& pointer = scene.CreateObject("NextRingPointer").Add<TrainingPointer>();
    pointer.camera = camera.camera;
    pointer.arrow = arrow.Handle();
}

// The course card, where the game scene has its launch panel: the ring count, the clock, the
// best time and what the next ring teaches.
void BuildCourseCard(Scene& scene, SceneObject& place, TrainingCourse& course) {
    const Vec2 size = dash::kLaunchPanel.size;
    SceneObject& card = ui::Card(scene, "Course", &place, Anchor::TopLeft, {0, 0}, size).Owner();
    ui::Caption(scene, "Heading", &card, "TRAINING", Anchor::TopLeft, {16, 8}, {160, 24});
    // This and the other changing labels start empty; the course receives a pointer to each and so
    // can fill them in. They have to exist for as long as it uses those pointers.
    course.progresstext = &ui::Label(scene, "Progress", &card, "", 15, ui::kAccent,
                                     Anchor::TopRight, {-16, 8}, {200, 24}, TextAlign::Right);
    TextLabel& clock = ui::Label(scene, "Time", &card, "", 30, Color::White(), Anchor::TopLeft,
                                 {16, 30}, {170, 40});
    clock.SetBold(true);
    course.timetext = &clock;
    course.besttext = &ui::Label(scene, "Best", &card, "", 16, ui::kDim, Anchor::TopRight,
                                 {-16, 40}, {180, 26}, TextAlign::Right);
    // The width leaves the same 16 units free on the right as on the left, and wrapping keeps a
    // long hint within it.
    TextLabel& hint = ui::Label(scene, "Hint", &card, "", 14, ui::kText, Anchor::TopLeft, {16, 74},
                                {size.x - 32, 44});
    hint.SetWordWrap(true);
    hint.SetVAlign(TextVAlign::Top);
    course.hinttext = &hint;
}

void BuildFinishCard(Scene& scene, TrainingCourse& course, Ref<DashboardResetScript> reset) {
    // The dialog builder hands back its card through this pointer. Contents go on the card, while
    // the dialog around it is what gets hidden and handed to the course, so the whole thing is
    // shown or hidden at once.
    Image* cardImage = nullptr;
    SceneObject& dialog = ui::Dialog(scene, "FinishCard", nullptr, {520, 320}, &cardImage);
    SceneObject& card = cardImage->Owner();
    ui::Caption(scene, "Heading", &card, "TRAINING", Anchor::Top, {0, 20}, {460, 24},
                TextAlign::Center);
    TextLabel& title = ui::Label(scene, "Title", &card, "COURSE COMPLETE", 40, kTitleGold,
                                 Anchor::Top, {0, 48}, {480, 56}, TextAlign::Center);
    title.SetBold(true);
    course.finishtimetext = &ui::Label(scene, "Time", &card, "", 30, Color::White(), Anchor::Top,
                                       {0, 112}, {480, 44}, TextAlign::Center);
    course.finishbesttext = &ui::Label(scene, "Best", &card, "", 20, ui::kAccent, Anchor::Top,
                                       {0, 160}, {480, 32}, TextAlign::Center);
    // Two buttons 220 wide with 28 at each edge leave a gap of 24 in the 520 wide card: 28 + 220 +
    // 24 + 220 + 28.
    ui::OnClick(ui::TextButton(scene, "FlyAgain", &card, "Fly again", ui::kPrimary,
                               Anchor::BottomLeft, {28, -26}, {220, 64}, 22),
                reset, &DashboardResetScript::RestartMission);
    ui::OnClick(ui::TextButton(scene, "MainMenu", &card, "Main Menu", ui::kSecondary,
                               Anchor::BottomRight, {-28, -26}, {220, 64}, 22),
                reset, &DashboardResetScript::ReturntoMainMenu);
    dialog.SetActive(false);
    course.finishcard = dialog.Handle();
}

// The notice of a lost run: what happened, while the course restarts.
SceneObject& BuildLostRun(Scene& scene, TrainingRun& run) {
    Image* cardImage = nullptr;
    SceneObject& dialog = ui::Dialog(scene, "LostRun", nullptr, {620, 190}, &cardImage);
    SceneObject& card = cardImage->Owner();
    TextLabel& title = ui::Label(scene, "Title", &card, "", 44, kLostRed, Anchor::Top, {0, 34},
                                 {580, 60}, TextAlign::Center);
    title.SetBold(true);
    // The title has no text yet; the run holds the label so that it can name what happened.
    run.losttitle = &title;
    ui::Label(scene, "Text", &card, "Restarting the course\xe2\x80\xa6", 22, ui::kDim, Anchor::Top,
              {0, 110}, {580, 36}, TextAlign::Center);
    dialog.SetActive(false);
    // The run keeps a handle to the same dialog that is returned, so the caller can give it to the
    // blackboard as well.
    run.lostscreen = dialog.Handle();
    return dialog;
}

}  // namespace

void BuildTrainingScene(Scene& scene) {
    // A named local lasts until the function returns, so it spans the making of every object
    // below. As an unnamed temporary it would end on this line.
    Scene::Build build(scene);
    const GameCamera camera = BuildGameCamera(scene);

    StaticsnVariables& board = scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
    const Ref<DashboardResetScript> reset =
        &scene.CreateObject("DashboardReset").Add<DashboardResetScript>();
    // The camera looks up the pad's anchor once; here it stands at the start.
    scene.CreateObject(name::kLaunchReload).transform.SetPosition(layout::kStart);
    SceneObject& marker = scene.CreateObject(name::kSpaceTarget);
    // Earth and the moon stay where the game has them, for the radar and the target buttons.
    FlightWorld far;
    BuildDistantTargets(scene, far);

    TrainingCourse& course = BuildCourse(scene, marker);
    BuildPointer(scene, camera);

    const GameDashboard dashboard = BuildFlightDashboard(scene);
    BuildCameraControls(scene, *dashboard.toolButtons.Get(), *camera.script);
    // Keep these two lines after BuildCameraControls, which is given the script whose slider
    // pointers they use. With the camera's own 5 and -0.5 the offsets come to -2 and -1.1, which
    // puts the drone about 2 units right of centre and 1 above it.
    camera.script->offsetsliderx->SetValue(layout::kCameraOffset.x);
    camera.script->offsetslidery->SetValue(layout::kCameraOffset.y);
    BuildCourseCard(scene, *dashboard.launchPanel.Get(), course);

    TrainingRun& run = scene.CreateObject("TrainingRun").Add<TrainingRun>();
    // The run gets a template rather than a finished drone, along with the position and angle to
    // start it at.
    run.commandmod = TrainingDrone();
    run.start = layout::kStart;
    run.startangle = layout::kStartAngle;
    // The area spans x from 2968.05 to 3071.05 and y from 4964.05 to 5098.05, 36 units beyond the
    // outermost rings on each side.
    run.areamin = layout::kAreaMin;
    run.areamax = layout::kAreaMax;
    run.fadewidth = layout::kSignalFade;
    run.signal = dashboard.signal;

    // Over the dashboard: the finish card, the notice of a lost run (which the blackboard
    // hides at start like the game's loss-of-signal screen), the fade and, above it, the in-game
    // menu (its pause holds the fade).
    BuildFinishCard(scene, course, reset);
    board.lostsignalscreen = BuildLostRun(scene, run).Handle();
    BuildFadeCover(scene);
    BuildInGameMenu(scene, *dashboard.menuButton, reset, "Training", kMenuEntries);
}

}  // namespace oy
