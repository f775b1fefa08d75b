/*
 * Assembles the main menu's scene: the space animation behind, then a canvas with the menu column,
 * the supplies card and the hidden pages, and last the covers. The builders make objects at fixed
 * places and pass references or handles into script fields, through which the scripts later reach
 * them. A script must therefore exist before its fields are filled, and interface parts meant to
 * lie on top are created later. Buttons reach their pages through a script field or through an
 * object returned to BuildMainScene.
 */
#include "scenes/main/MainScene.hpp"

#include <array>
#include <string>

#include "menus/MainMenuAnimation.hpp"
#include "menus/MainMenuScript.hpp"
#include "menus/MainMenuStation.hpp"
#include "menus/MainSpaceScroller.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/icons/IconArt.hpp"
#include "scenes/art/menu/MenuArt.hpp"
#include "scenes/main/MainDrawOrder.hpp"
#include "scenes/main/MainMenuPages.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/SceneNames.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

namespace menu = world::menu;

namespace order = draw::menu;

// The supply gauges read full at the fuel pod's tank size and at the stores' cap of 3000 (the
// component stores and the station stores).
constexpr float kStoreFull = 3000;

// The menu column: 40 px in from the left and 32 down, wide enough for the title.
constexpr Vec2 kColumnAt{40, 32};
constexpr float kColumnWidth = 420;
constexpr float kButtonWidth = 400;

// ---- Background -----------------------------------------------------------------------------

Sprite& AddSprite(Scene& scene, std::string_view name, SceneObject* parent, ArtRef art, int order,
                  Vec3 localPosition) {
    // The place is relative to the parent; with none, it is the place in the world.
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform.SetLocalPosition(localPosition);
    return object.Add<Sprite>(std::move(art), order);
}

// Hangs a flame on the craft, so that it moves along with it. The preset gives the jet its look;
// here its direction and sorting order are set, the latter putting the flame behind the craft but
// in front of the station.
ParticleEffect& AddThruster(Scene& scene, std::string_view name, SceneObject& craft, Vec2 at,
                            float direction) {
    SceneObject& object = scene.CreateObject(name, &craft);
    object.transform.SetLocalPosition({at.x, at.y, 0});
    ParticleSettings jet = ParticlePresets::Thruster(0.55f);
    jet.direction = direction;
    jet.sortingOrder = order::kCraftFlame;
    return object.Add<ParticleEffect>(jet);
}

// A thruster hiss switched on and off by its enabled flag.
AudioSource& AddHiss(SceneObject& object) {
    AudioSource& hiss = object.Add<AudioSource>("ThrusterHiss", 0.35f, true);
    // Enabling the source is what starts the sound, so it is switched off at once to stay quiet
    // until a script enables it.
    hiss.SetPlayOnEnable(true);
    hiss.SetEnabled(false);
    return hiss;
}

// Builds the animated backdrop from star field, Earth, station, resupply point and supply craft,
// layered by the constants of draw::menu. The places the craft is to meet are trigger shapes
// marked by tags, and its script is given the docked craft's handle, so the animation needs no
// search for that picture.
void BuildBackground(Scene& scene) {
    SceneObject& stars = scene.CreateObject("StarField");
    Sprite& field = stars.Add<Sprite>(MenuArt::StarField(menu::kStarFieldSize), order::kStarField);
    field.SetTiled(true);
    stars.Add<MainSpaceScroller>();

    AddSprite(scene, "Earth", nullptr,
              MenuArt::EarthRim(menu::kEarthRadius, menu::kEarthVisibleFrom), order::kEarth,
              {menu::kEarthCentre.x, menu::kEarthCentre.y, 0});

    // The station: the ring turns, the hub with its wings and port stays.
    SceneObject& station = scene.CreateObject("Station");
    station.transform.SetPosition(menu::kStationPosition);
    MainMenuStation& turning = station.Add<MainMenuStation>();
    Sprite& ring = AddSprite(scene, "Centre", &station, MenuArt::StationRing(), order::kRing, {});
    // The script is given the ring alone. The hub, the port and the docked craft are its siblings,
    // so they keep still while it turns; hung under the ring they would turn with it.
    turning.centre = ring.Owner().Handle();
    AddSprite(scene, "Hub", &station, MenuArt::StationHub(menu::kPortBelowCentre), order::kHub, {});
    Sprite& docked = AddSprite(scene, "DockedCraft", &station, MenuArt::SupplyCraft(),
                               order::kCraft, {0, -menu::kDockedCraftBelowCentre, 0});
    docked.Owner().SetActive(false);
    SceneObject& port = scene.CreateObject("DockingPort", &station);
    port.SetTag(tag::kStationDock);
    port.transform.SetLocalPosition({0, -menu::kDockTriggerBelowCentre, 0});
    // The port has a shape but no sprite: it is there to be touched, and its tag tells it from the
    // resupply point's trigger.
    port.Add<TriggerShape>(ShapeKind::Box, menu::kDockTriggerSize);

    SceneObject& resupply = scene.CreateObject("ResupplyPoint");
    resupply.SetTag(tag::kResupply);
    resupply.transform.SetPosition(menu::kResupplyTrigger);
    resupply.Add<TriggerShape>(ShapeKind::Box, menu::kResupplyTriggerSize);

    // The supply craft rising to the port.
    SceneObject& craft = scene.CreateObject("SupplyCraft");
    craft.transform.SetPosition(menu::kCraftStart);
    craft.Add<Sprite>(MenuArt::SupplyCraft(), order::kCraft);
    // The box is centred on the craft, so its sides are twice the half measures: the height puts
    // the top edge kCraftProbeAboveCentre above the centre.
    craft.Add<TriggerShape>(ShapeKind::Box,
                            Vec2{2 * menu::kCraftHalfWidth, 2 * menu::kCraftProbeAboveCentre});
    MainMenuAnimation& animation = craft.Add<MainMenuAnimation>();
    const float nx = MenuArt::kCraftNozzleX, ny = MenuArt::kCraftNozzleY;
    const float rx = MenuArt::kCraftRetroX, ry = MenuArt::kCraftRetroY;
    // The flames come in pairs mirrored about the craft's middle. The bottom pair points at 270
    // and the top pair at 90, opposite ways, as thrusters for rising and for braking must.
    animation.bottom1 = &AddThruster(scene, "Bottom1", craft, {-nx, ny}, 270);
    animation.bottom2 = &AddThruster(scene, "Bottom2", craft, {nx, ny}, 270);
    animation.top1 = &AddThruster(scene, "Top1", craft, {-rx, ry}, 90);
    animation.top2 = &AddThruster(scene, "Top2", craft, {rx, ry}, 90);
    animation.bottomaudio = &AddHiss(scene.CreateObject("BottomAudio", &craft));
    animation.topaudio = &AddHiss(scene.CreateObject("TopAudio", &craft));
    animation.stationsprite = docked.Owner().Handle();
}

// ---- Menu column ----------------------------------------------------------------------------

// Returns the Options button, whose page is built later.
Button& BuildMenuColumn(Scene& scene, SceneObject& canvas, MainMenuScript& menu,
                        Ref<AudioSource> beep) {
    Image& column =
        ui::Box(scene, "Menu", &canvas, Anchor::TopLeft, kColumnAt, {kColumnWidth, 520});
    SceneObject& box = column.Owner();
    const Ref<MainMenuScript> script = &menu;

    // The emblem looks like part of the title; tapping it a few times reveals the test pilot.
    Button& emblem = ui::IconButton(scene, "Emblem", &box, IconArt::StationIcon(), Color::Clear(),
                                    Anchor::TopLeft, {-8, 0}, {76, 76});
    emblem.SetBorder(0, Color::Clear());
    emblem.SetColors({Color::White(), Color::White(), Color::White()});
    ui::OnClick(emblem, script, &MainMenuScript::APON);

    TextLabel& title = ui::Label(scene, "Title", &box, "ORBITAL YARD", 42, Color::White(),
                                 Anchor::TopLeft, {76, 4}, {400, 54});
    title.SetBold(true);
    ui::Label(scene, "Subtitle", &box, "Build a station in orbit, then reach the moon", 16,
              ui::kDim, Anchor::TopLeft, {78, 56}, {400, 26});

    // The button's own text stays empty because the label added below, with its shadow and large
    // type, takes its place and is given to the menu script.
    Button& start = ui::TextButton(scene, "Start", &box, "", ui::kPrimary, Anchor::TopLeft,
                                   {0, 124}, {kButtonWidth, 88});
    start.SetCornerRadius(22);
    start.SetBorder(3, Color::Hex(0xffd9a8, 0.7f));
    TextLabel& startText = ui::Label(scene, "Label", &start.Owner(), "Start Game", 32,
                                     Color::White(), Anchor::Stretch, {}, {}, TextAlign::Center);
    startText.Stretch();
    startText.SetBold(true);
    startText.SetShadowColor(Color::Hex(0x7a3a00, 0.55f));
    menu.gamestatetxt = &startText;
    ui::OnClick(start, script, &MainMenuScript::GameStart);

    struct Entry {
        const char* name;
        const char* text;
        // Null marks the entry whose page is opened by a plain show binding made in
        // BuildMainScene.
        void (MainMenuScript::*operation)();
        bool beeps;  // the operation itself is silent: the beep says the tap was taken
    };
    // Options opens its page in the scene; the others are the menu's own operations.
    const std::array<Entry, 4> entries{
        {{"Options", "Options", nullptr, true},
         {"About", "About the Game", &MainMenuScript::FullDescription, false},
         {"Videos", "Video Channel", &MainMenuScript::ChannelLink, true},
         {"Exit", "Exit", &MainMenuScript::ExitGame, false}}};
    // Exactly one entry must have a null operation: with none the return would dereference a null
    // pointer, and with several the last would win.
    Button* options = nullptr;
    // Starts 20 below the Start button, which ends at 124 + 88 = 212. With a step of 72 the 62
    // high buttons stand at 232, 304, 376 and 448, and the last ends at 510, inside the column's
    // 520.
    float y = 232;
    for (const Entry& entry : entries) {
        Button& button = ui::TextButton(scene, entry.name, &box, entry.text, ui::kSecondary,
                                        Anchor::TopLeft, {0, y}, {kButtonWidth, 62}, 22);
        if (entry.operation) ui::OnClick(button, script, entry.operation);
        if (entry.beeps) ui::BeepOnClick(button, beep);
        if (!entry.operation) options = &button;
        y += 72;
    }
    return *options;
}

// ---- Supplies card --------------------------------------------------------------------------

void BuildSupplies(Scene& scene, SceneObject& canvas, MainMenuScript& menu) {
    // Fills the supplies card with five gauges and the vehicle icons. The gauges start at zero and
    // the icons hidden; the menu script receives each of them through a field of its own and so
    // has what it needs to show the stored amounts.
    Image& card = ui::Card(scene, "Supplies", &canvas, Anchor::BottomRight, {-24, -24}, {400, 330});
    SceneObject& panel = card.Owner();
    ui::Caption(scene, "Heading", &panel, "SUPPLIES", Anchor::TopLeft, {20, 14}, {360, 26});

    struct Row {
        const char* name;
        const char* text;
        float full;
        Color fill;
        // Names the script field that is to receive the gauge, so the loop can fill a different
        // one for each row.
        Ref<Slider> MainMenuScript::*field;
    };
    const std::array<Row, 5> rows{
        {{"Fuel", "Fuel Pod", tank::kFuelPod, ui::kFuelFill, &MainMenuScript::fuel},
         {"CompA", "Component A", kStoreFull, ui::kStoreFill, &MainMenuScript::compA},
         {"CompB", "Component B", kStoreFull, ui::kStoreFill, &MainMenuScript::compB},
         {"CompC", "Component C", kStoreFull, ui::kStoreFill, &MainMenuScript::compC},
         {"Stores", "Station Stores", kStoreFull, Color::Hex(0xffc46b), &MainMenuScript::stores}}};
    // The rows stand at 46, 82, 118, 154 and 190, and the last label ends at 218, above the
    // heading at 232. A sixth row would not fit without moving the vehicles down.
    float y = 46;
    for (const Row& row : rows) {
        ui::Label(scene, std::string(row.name) + "Label", &panel, row.text, 17, ui::kText,
                  Anchor::TopLeft, {20, y}, {160, 28});
        Slider& gauge = ui::Gauge(scene, row.name, &panel, 0, row.full, 0, row.fill,
                                  Anchor::TopLeft, {184, y + 6}, {196, 16});
        menu.*row.field = &gauge;
        y += 36;
    }

    ui::Caption(scene, "VehiclesHeading", &panel, "VEHICLES", Anchor::TopLeft, {20, 232},
                {360, 26});
    Image& vehicles = ui::Box(scene, "Vehicles", &panel, Anchor::TopLeft, {20, 262}, {360, 48});
    const ArtRef drone = DroneArt::Drone();
    // Listed from left to right: index 0 makes the icon Life1 and fills life1. At 60 apart the
    // sixth spans 300 to 354, within the box of 360.
    const std::array<ObjectHandle MainMenuScript::*, 6> lives{
        &MainMenuScript::life1, &MainMenuScript::life2, &MainMenuScript::life3,
        &MainMenuScript::life4, &MainMenuScript::life5, &MainMenuScript::life6};
    for (std::size_t i = 0; i < lives.size(); ++i) {
        Image& icon = ui::Node(scene, "Life" + std::to_string(i + 1), &vehicles.Owner())
                          .Add<Image>(Color::White(), drone);
        icon.Place(Anchor::Left, {static_cast<float>(i) * 60, 0}, {54, 44});
        icon.SetKeepsAspect(true);
        icon.Owner().SetActive(false);
        menu.*lives[i] = icon.Owner().Handle();
    }
    // Shown before the station has drones of its own as well as when they are used up: the
    // words fit both.
    TextLabel& none = ui::Label(scene, "NoVehicles", &vehicles.Owner(), "No drones at the station",
                                19, Color::Hex(0xffb36b), Anchor::Stretch, {}, {});
    none.Stretch();
    none.SetBold(true);
    // The notice lies over the icons' box, so both begin hidden and the script's handles let it
    // show whichever applies.
    none.Owner().SetActive(false);
    menu.novehicles = none.Owner().Handle();
}

// ---- Covers ---------------------------------------------------------------------------------

void BuildCovers(Scene& scene, MainMenuScript& menu) {
    // Over everything: the cover the menu fades in from and out to, and the notice on it.
    Image& cover = scene.CreateObject("FadeCover").Add<Image>(Color::Black());
    // The cover fills the screen in black and is left active, so the menu starts out dark until
    // the cover is faded.
    cover.Stretch();
    menu.fadepanelgo = cover.Owner().Handle();
    menu.fadePanel = &cover;

    TextLabel& notice = scene.CreateObject("ConnectingToDrone")
                            .Add<TextLabel>("Connecting to drone\xe2\x80\xa6", 30, ui::kText);
    notice.Place(Anchor::Center, {0, 0}, {640, 60});
    notice.SetAlign(TextAlign::Center);
    notice.SetBold(true);
    notice.Owner().SetActive(false);
    menu.connectingtodrone = notice.Owner().Handle();
}

}  // namespace

// Builds the scene from back to front and ties its parts together. Order matters: the canvas, the
// menu script and the beep must exist before the builders that take them, and a page must exist
// before a button can be bound to its handle.
void BuildMainScene(Scene& scene) {
    // Lives until the function returns, so all the objects are made within its lifetime.
    Scene::Build build(scene);

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.SetPosition(menu::kCameraPosition);
    cameraObject.Add<Camera>(menu::kCameraSize).SetBackground(Color::Black());

    BuildBackground(scene);

    // Scene changes of the menu's own controls (the reload after the progress changed).
    Ref<DashboardResetScript> sceneChanges =
        &scene.CreateObject("SceneChanges").Add<DashboardResetScript>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Image>(Color::Clear()).Stretch();
    // From here on menu by itself names this script, while menu:: still finds the layout
    // constants.
    MainMenuScript& menu = canvas.Add<MainMenuScript>();
    AudioSource& beep = canvas.Add<AudioSource>("Beep", 0.6f);
    menu.beep = &beep;

    Button& optionsButton = BuildMenuColumn(scene, canvas, menu, &beep);
    BuildSupplies(scene, canvas, menu);

    Button& reset =
        ui::TextButton(scene, "ResetProgress", &canvas, "Reset Progress",
                       Color::Hex(0x3a1a24, 0.9f), Anchor::TopRight, {-24, 24}, {220, 58}, 19);
    reset.SetTextColor(Color::Hex(0xff9a8f));
    reset.SetBorder(2, Color::Hex(0xff6b5e, 0.45f));

    // The pages are built after the column, the card and the reset button, so that an open dialog
    // covers them.
    const MenuContext context{scene, canvas, menu, &beep, sceneChanges};
    BuildTestPilotPanel(context);
    SceneObject& confirm = BuildResetConfirm(context);
    ui::ShowOnClick(reset, confirm.Handle(), true);
    ui::BeepOnClick(reset, &beep);
    // The returned panel is not needed: the builder has already stored its handle in the menu
    // script.
    BuildStartPanel(context);
    SceneObject& options = BuildOptionsPage(context);
    // This button already beeps through its entry in the column, so no second beep is bound.
    ui::ShowOnClick(optionsButton, options.Handle(), true);
    BuildDescriptionPanel(context);

    BuildCovers(scene, menu);
}

}  // namespace oy
