#include "scenes/showcase/ShowcaseScene.hpp"

#include <string>
#include <string_view>

#include "platform/Scene.hpp"
#include "platform/StateDump.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/icons/IconArt.hpp"
#include "scenes/art/launchsite/CoastArt.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"
#include "scenes/art/rocket/RocketPicture.hpp"
#include "scenes/art/sea/SeaArt.hpp"
#include "scenes/art/sky/SkyArt.hpp"
#include "scenes/showcase/ShowcaseControls.hpp"
#include "scenes/showcase/ShowcaseDrawOrder.hpp"
#include "scenes/showcase/ShowcaseHover.hpp"
#include "scenes/showcase/ShowcaseWaves.hpp"

namespace oy {
namespace {

// ---- World layout ---------------------------------------------------------------------------
// The launch site is the game's own, at the game's places: the rocket on the pad at x = -0.08,
// the tower left of it (behind the demo panel's glass, its top showing above it). The camera
// looks at a point left of the rocket, so that the rocket stands in the gap between the demo
// panel and the right-hand column of the dashboard and the drone in the gap left of the demo
// panel. The camera's size fixes 23 units of height, so a world unit is 31 logical pixels on a
// 16:9 or 20:9 canvas and 42 on a 4:3 one: 6.5 units right of centre keeps the rocket and its
// fins between x = 790 and 984 on all three.
constexpr Vec2 kRocketAt{LaunchSiteArt::kRocketX, 0};
constexpr float kRocketRightOfCamera = 6.5f;
constexpr float kDroneRightOfCamera = -6.3f;
constexpr float kCameraX = kRocketAt.x - kRocketRightOfCamera;
// Shows the sea and the foot of the land below the pad and clear sky above the rocket's nose.
constexpr float kCameraY = 6.5f;
constexpr float kCameraSize = 11.5f;

namespace order = draw::showcase;
static_assert(order::kRocket + RocketPicture::kStageTwo > order::kFlame &&
                  order::kRocket + RocketPicture::kFairing < order::kSmoke,
              "the rocket's parts draw in front of its flame and behind its smoke");

// ---- Interface look -------------------------------------------------------------------------
// The kit's look (UiKit), with the showcase's own glass a shade clearer and a teal toggle.
constexpr Color kPanel = Color::Hex(0x0c1a33, 0.84f);
constexpr Color kToggleTeal = Color::Hex(0x1b9a8c);

// Dashboard columns: 16 px from the edges, the panels start under the top row.
constexpr float kEdge = 16;
constexpr float kColumnTop = 92;
constexpr float kLeftColumn = 300;
constexpr float kRightColumn = 280;

// The text on the panels draws without the kit's shadow; the text over the world keeps it.
TextLabel& PanelText(Scene& scene, std::string_view name, SceneObject* parent, std::string text,
                     float fontSize, Color color, Anchor anchor, Vec2 offset, Vec2 size,
                     TextAlign align = TextAlign::Left) {
    TextLabel& label = ui::Label(scene, name, parent, std::move(text), fontSize, color, anchor,
                                 offset, size, align);
    label.SetShadowColor(Color::Clear());
    return label;
}

Sprite& AddSprite(Scene& scene, std::string_view name, SceneObject* parent, ArtRef art, int order,
                  Vec2 at, float scale = 1) {
    return *world::SpriteObject(scene, name, parent, at, std::move(art), order, scale)
                .Get<Sprite>();
}

// An effect that plays as soon as its object is active.
ParticleEffect& AddEffect(Scene& scene, std::string_view name, SceneObject& parent, Vec2 local,
                          ParticleSettings settings, int order) {
    settings.playOnActivate = true;
    settings.sortingOrder = order;
    return world::EffectObject(scene, name, parent, local, settings);
}

// ---- World ----------------------------------------------------------------------------------

void BuildBackdrop(Scene& scene, SceneObject& world) {
    AddSprite(scene, "Sky", &world, SkyArt::Sky(), order::kSky, {0, 0});
    // The sun and the clouds hang in the gaps of the dashboard, where they show on every
    // screen shape: above the drone, above the tower, low beside the drone and by the hangar;
    // one more fills the left side of a wide screen.
    AddSprite(scene, "Sun", &world, SkyArt::Sun(), order::kSun, {kCameraX - 7.6f, 16.6f});
    AddSprite(scene, "FarHills", &world, CoastArt::FarHills(), order::kHills, {0, 0});
    const ArtRef cloud = SkyArt::Cloud();
    struct CloudPlace {
        Vec2 at;
        float scale;
    };
    const CloudPlace clouds[] = {{{kCameraX - 6.4f, 15.5f}, 0.7f},
                                 {{kCameraX + 7.4f, 16.4f}, 0.65f},
                                 {{kCameraX - 8.2f, 5.6f}, 0.6f},
                                 {{kCameraX - 21.0f, 7.5f}, 1.2f},
                                 {{kCameraX + 14.0f, 1.6f}, 0.6f}};
    for (const CloudPlace& place : clouds) {
        AddSprite(scene, "Cloud", &world, cloud, order::kClouds, place.at, place.scale);
    }

    AddSprite(scene, "Sea", &world, SeaArt::Sea(), order::kSea, {0, 0});
    AddSprite(scene, "NearSea", &world, SeaArt::NearSea(), order::kNearSea, {0, 0});
}

// Three wave strips: one on the far sea behind the land, two on the near sea in front of it,
// the nearer ones larger and quicker. Each strip is a whole number of waves long, so its tile
// repeats without a seam.
void BuildWaves(Scene& scene, SceneObject& world) {
    struct Strip {
        const char* name;
        float y, width, period, height, speed;
        Color crest;
        int order;
    };
    const Strip strips[] = {
        {"WavesFar", SeaArt::kHorizonY - 0.3f, 104, 4, 0.5f, 0.004f, Color::Hex(0x86ccf3),
         order::kFarWaves},
        {"WavesMid", SeaArt::kNearSeaY + 0.08f, 108, 6, 0.8f, 0.005f, Color::Hex(0x6bbcee),
         order::kMidWaves},
        {"WavesNear", -4.1f, 120, 8, 1.1f, 0.007f, Color::Hex(0x3f98d8), order::kNearWaves}};
    for (const Strip& strip : strips) {
        const ArtRef art = SeaArt::WaveStrip(strip.width, strip.period, strip.height, strip.crest,
                                             SeaArt::SeaColor(strip.y - strip.height * 0.15f),
                                             Color::White().WithAlpha(0.75f));
        Sprite& waves = AddSprite(scene, strip.name, &world, art, strip.order, {0, strip.y});
        waves.SetTiled(true);
        waves.Owner().Add<ShowcaseWaves>(strip.speed);
    }
}

void BuildLaunchSite(Scene& scene, SceneObject& world) {
    AddSprite(scene, "Land", &world, CoastArt::Land(), order::kLand, {0, 0});
    AddSprite(scene, "Facilities", &world, CoastArt::Facilities(), order::kFacilities,
              {0, CoastArt::kApronY});
    AddSprite(scene, "LaunchPad", &world, LaunchSiteArt::PadBaseWithMount(), order::kPad,
              kRocketAt);
    AddSprite(scene, "ServiceTower", &world, LaunchSiteArt::ServiceTower(), order::kTower,
              {LaunchSiteArt::kTowerX, LaunchSiteArt::kDeckY});

    // The game's rocket lighting its engines on the pad: the glow and billows on the deck, the
    // flame and sparks hanging from the nozzles, smoke rolling out of the trench to both sides.
    SceneObject& body = scene.CreateObject("Rocket", &world);
    body.transform.SetLocalPosition({kRocketAt.x, kRocketAt.y, 0});
    BuildRocketPicture(scene, body, order::kRocket);
    const float deck = LaunchSiteArt::kDeckY;
    AddSprite(scene, "Exhaust", &body, LaunchSiteArt::ExhaustBillow(), order::kExhaust, {0, deck});
    // The flame is cut short where it strikes the deck.
    ParticleSettings flame = ParticlePresets::Flame(1.1f);
    flame.lifetimeMin = 0.09f;
    flame.lifetimeMax = 0.16f;
    AddEffect(scene, "Flame", body, {0, 0.1f}, flame, order::kFlame);
    // Sparks thrown up off the deck, falling back.
    ParticleSettings embers = ParticlePresets::Ember(0.9f);
    embers.direction = 90;
    embers.spread = 150;
    AddEffect(scene, "Embers", body, {0, deck + 0.1f}, embers, order::kFlame);
    for (float side : {-1.0f, 1.0f}) {
        ParticleSettings smoke = ParticlePresets::Smoke(1.1f);
        smoke.direction = side < 0 ? 172.0f : 8.0f;
        smoke.spread = 30;
        smoke.gravity = {0, 0.7f};
        smoke.emissionRate = 30;
        AddEffect(scene, side < 0 ? "SmokeLeft" : "SmokeRight", body, {side * 1.0f, deck + 0.25f},
                  smoke, order::kSmoke);
    }
    body.Add<AudioSource>("EngineRumble", 0.3f, true).SetPlayOnEnable(true);
}

void BuildDrone(Scene& scene, SceneObject& world) {
    Sprite& sprite = AddSprite(scene, "Drone", &world, DroneArt::Drone(), order::kDrone,
                               {kCameraX + kDroneRightOfCamera, 9.0f}, 0.85f);
    SceneObject& drone = sprite.Owner();
    drone.Add<ShowcaseHover>();
    const float x = DroneArt::kNozzleX, y = DroneArt::kNozzleY;
    AddEffect(scene, "ThrusterLeft", drone, {-x, y}, ParticlePresets::Thruster(0.9f),
              order::kDroneFlame);
    AddEffect(scene, "ThrusterRight", drone, {x, y}, ParticlePresets::Thruster(0.9f),
              order::kDroneFlame);
    drone.Add<AudioSource>("ThrusterHiss", 0.15f, true).SetPlayOnEnable(true);
}

// ---- Interface ------------------------------------------------------------------------------

void BuildTopRow(Scene& scene, SceneObject& canvas) {
    ui::Label(scene, "Title", &canvas, "ORBITAL YARD", 28, Color::White(), Anchor::TopLeft,
              {20, 12}, {320, 38})
        .SetBold(true);
    ui::Label(scene, "Subtitle", &canvas, "Showcase \xc2\xb7 every widget", 17, ui::kText,
              Anchor::TopLeft, {20, 50}, {320, 26});

    // The alert banner: spaced capitals on a green pill.
    Image& banner = ui::Card(scene, "Banner", &canvas, Anchor::Top, {0, 16}, {360, 60}, ui::kGood);
    banner.SetCornerRadius(30);
    banner.SetBorder(2, Color::Hex(0xb6ffd2, 0.55f));
    TextLabel& text = ui::Label(scene, "Text", &banner.Owner(), "N O M I N A L", 26, Color::White(),
                                Anchor::Stretch, {}, {}, TextAlign::Center);
    text.Stretch();
    text.SetBold(true);
    text.SetShadowColor(Color::Hex(0x0b4a26, 0.6f));

    ui::Label(scene, "Status", &canvas, "LAUNCH PAD 1\nWind 4 kn \xc2\xb7 Sea calm", 17, ui::kText,
              Anchor::TopRight, {-20, 12}, {300, 62}, TextAlign::Right);
}

void BuildLog(Scene& scene, SceneObject& canvas) {
    Image& log = ui::Card(scene, "Log", &canvas, Anchor::TopLeft, {kEdge, kColumnTop},
                          {kLeftColumn, 184}, kPanel);
    SceneObject& panel = log.Owner();
    PanelText(scene, "Title", &panel, "SYSTEM LOG", 19, ui::kAccent, Anchor::TopLeft, {16, 12},
              {kLeftColumn - 32, 28})
        .SetBold(true);
    TextLabel& lines = PanelText(scene, "Lines", &panel,
                                 "Launch Control # Systems check\n"
                                 "Launch Control # Fuel loaded\n"
                                 "Pad # Water deluge armed\n"
                                 "Drone # Hovering off the pad\n"
                                 "Station # Docking port free\n"
                                 "Weather # Clear, wind 4 kn\n",
                                 15, ui::kText, Anchor::TopLeft, {16, 46}, {kLeftColumn - 28, 124});
    lines.SetVAlign(TextVAlign::Top);
}

ShowcaseControls& BuildDemo(Scene& scene, SceneObject& canvas) {
    Image& demo = ui::Card(scene, "Demo", &canvas, Anchor::Center, {0, 0}, {300, 360}, kPanel);
    SceneObject& panel = demo.Owner();
    ShowcaseControls& controls = panel.Add<ShowcaseControls>();

    PanelText(scene, "Title", &panel, "CONTROL DECK", 19, ui::kAccent, Anchor::Top, {0, 14},
              {268, 28}, TextAlign::Center)
        .SetBold(true);
    Button& locked = ui::TextButton(scene, "Locked", &panel, "Locked", ui::kThruster,
                                    Anchor::TopLeft, {16, 56}, {126, 64}, 19);
    locked.SetInteractable(false);
    controls.togglePanel = &ui::TextButton(scene, "TogglePanel", &panel, "Hide info", kToggleTeal,
                                           Anchor::TopRight, {-16, 56}, {126, 64}, 19);

    Button& clickMe = ui::TextButton(scene, "ClickMe", &panel, "Click me", ui::kPrimary,
                                     Anchor::Center, {0, 0}, {240, 88}, 30);
    clickMe.SetCornerRadius(22);
    clickMe.SetBorder(3, Color::Hex(0xffd9a8, 0.7f));
    controls.clickMe = &clickMe;
    controls.clickSound = &clickMe.Owner().Add<AudioSource>("Beep", 0.6f);

    TextLabel& count = PanelText(scene, "ClickCount", &panel, "", 26, Color::White(),
                                 Anchor::Bottom, {0, -76}, {268, 38}, TextAlign::Center);
    count.SetBold(true);
    controls.clickCount = &count;
    PanelText(scene, "Hint", &panel, "Tap the buttons, hold the arrows,\ndrag the thrust lever", 16,
              ui::kDim, Anchor::Bottom, {0, -18}, {268, 48}, TextAlign::Center);
    return controls;
}

void BuildInfoPanel(Scene& scene, SceneObject& canvas, ShowcaseControls& controls) {
    Image& info = ui::Card(scene, "InfoPanel", &canvas, Anchor::TopRight, {-kEdge, kColumnTop},
                           {kRightColumn, 254}, kPanel);
    SceneObject& panel = info.Owner();
    panel.Add<PanelGroup>(0.6f);
    controls.infoPanel = panel.Handle();
    const float inner = kRightColumn - 32;

    PanelText(scene, "Title", &panel, "FLIGHT DATA", 19, ui::kAccent, Anchor::TopLeft, {16, 12},
              {inner, 28})
        .SetBold(true);
    PanelText(scene, "Readout", &panel, "Altitude\nSpeed\nStage\nPayload", 18, ui::kDim,
              Anchor::TopLeft, {16, 48}, {inner, 112})
        .SetVAlign(TextVAlign::Top);
    TextLabel& values =
        PanelText(scene, "Values", &panel, "0 m\n0 m/s\n1 of 3\nStation core", 18, Color::White(),
                  Anchor::TopLeft, {16, 48}, {inner, 112}, TextAlign::Right);
    values.SetVAlign(TextVAlign::Top);
    values.SetBold(true);

    PanelText(scene, "FuelLabel", &panel, "FUEL", 16, ui::kDim, Anchor::TopLeft, {16, 172},
              {120, 24})
        .SetBold(true);
    PanelText(scene, "FuelValue", &panel, "72%", 16, Color::White(), Anchor::TopRight, {-16, 172},
              {120, 24}, TextAlign::Right)
        .SetBold(true);
    ui::Gauge(scene, "Fuel", &panel, 0, 1, 0.72f, ui::kFuelFill, Anchor::TopLeft, {16, 204},
              {inner, 22});
}

void BuildThrusters(Scene& scene, SceneObject& canvas, ShowcaseControls& controls) {
    // A cross of hold buttons over a round backdrop, in the bottom-left corner.
    constexpr float kButton = 84;
    Image& cluster = ui::Node(scene, "Thrusters", &canvas).Add<Image>(Color::Clear());
    cluster.Place(Anchor::BottomLeft, {kEdge + 4, -kEdge - 4}, {3 * kButton, 3 * kButton});
    SceneObject& group = cluster.Owner();
    Image& backdrop = ui::Node(scene, "Backdrop", &group).Add<Image>(Color::Hex(0x0c1a33, 0.5f));
    backdrop.Place(Anchor::Center, {0, 0}, {3 * kButton + 12, 3 * kButton + 12});
    backdrop.SetCornerRadius(1.5f * kButton + 6);
    backdrop.SetBorder(2, ui::kCardRim);
    PanelText(scene, "Hub", &group, "RCS", 17, ui::kDim, Anchor::Center, {0, 0}, {kButton, kButton},
              TextAlign::Center)
        .SetBold(true);

    struct Place {
        const char* name;
        Anchor anchor;
        float degrees;
        Ref<Button> ShowcaseControls::*field;
    };
    const Place places[] = {{"Up", Anchor::Top, 0, &ShowcaseControls::up},
                            {"Down", Anchor::Bottom, 180, &ShowcaseControls::down},
                            {"Left", Anchor::Left, 90, &ShowcaseControls::left},
                            {"Right", Anchor::Right, 270, &ShowcaseControls::right}};
    for (const Place& place : places) {
        Button& button =
            ui::IconButton(scene, place.name, &group, IconArt::ArrowIcon(place.degrees),
                           ui::kThruster, place.anchor, {0, 0}, {kButton, kButton});
        button.SetCornerRadius(20);
        controls.*place.field = &button;
    }
}

void BuildThrottle(Scene& scene, SceneObject& canvas, ShowcaseControls& controls) {
    Image& frame = ui::Card(scene, "ThrottleFrame", &canvas, Anchor::BottomRight, {-kEdge, -kEdge},
                            {112, 320}, kPanel);
    PanelText(scene, "Title", &frame.Owner(), "THRUST", 16, ui::kAccent, Anchor::Top, {0, 10},
              {112, 26}, TextAlign::Center)
        .SetBold(true);
    TextLabel& readout = PanelText(scene, "Readout", &frame.Owner(), "", 22, Color::White(),
                                   Anchor::Bottom, {0, -10}, {112, 32}, TextAlign::Center);
    readout.SetBold(true);
    controls.throttleReadout = &readout;

    Slider& throttle = ui::Lever(scene, "Throttle", &canvas, 0, 1, 0, ui::kPrimary,
                                 Anchor::BottomRight, {-kEdge - 20, -kEdge - 44}, {72, 224});
    throttle.SetDirection(SliderDirection::BottomToTop);
    controls.throttle = &throttle;
}

void RegisterDump(ShowcaseControls& controls) {
    // The writer keeps a handle, not the script: once this scene is gone it writes zeros.
    StateDump::Register("Showcase", [handle = Ref<ShowcaseControls>(&controls)](StateWriter& out) {
        const ShowcaseControls* c = handle.Get();
        out.Int("clicks", c ? c->Clicks() : 0);
        out.Int("upHeld", c && c->UpHeld() ? 1 : 0);
        out.Int("downHeld", c && c->DownHeld() ? 1 : 0);
        out.Int("leftHeld", c && c->LeftHeld() ? 1 : 0);
        out.Int("rightHeld", c && c->RightHeld() ? 1 : 0);
        out.Int("upPresses", c ? c->UpPresses() : 0);
        out.Float("throttle", c ? c->Throttle() : 0.0f);
    });
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    Scene::Build build(scene);

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.SetPosition({kCameraX, kCameraY, -10});
    Camera& camera = cameraObject.Add<Camera>(kCameraSize);
    camera.SetBackground(Color::Hex(0x0f2a6e));

    SceneObject& world = scene.CreateObject("World");
    BuildBackdrop(scene, world);
    BuildLaunchSite(scene, world);
    BuildWaves(scene, world);
    BuildDrone(scene, world);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Image>(Color::Clear()).Stretch();
    BuildTopRow(scene, canvas);
    BuildLog(scene, canvas);
    ShowcaseControls& controls = BuildDemo(scene, canvas);
    BuildInfoPanel(scene, canvas, controls);
    BuildThrusters(scene, canvas, controls);
    BuildThrottle(scene, canvas, controls);
    RegisterDump(controls);
}

}  // namespace oy
