#include "scenes/GameScenery.hpp"

#include <memory>

#include "launch/CameraScript.hpp"
#include "platform/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "scenery/StandardSkyBackground.hpp"
#include "scenery/StandardSkyClouds.hpp"
#include "scenery/StandardStandardSkyCloudDestroyer.hpp"
#include "scenery/StandardStaticSea.hpp"
#include "scenery/Waves.hpp"
#include "scenes/LaunchSiteArt.hpp"
#include "scenes/ShowcaseArt.hpp"
#include "scenes/WorldLayout.hpp"

namespace oy {
namespace {

namespace game = world::game;

// Sorting orders of the backdrop, back to front (the space backdrop is at -200).
enum Layer : int {
    kSky = -150,
    kHills = -95,
    kClouds = -90,
    kFarSea = -80,
    kLand = -60,
    kFacilities = -58,
    kNearSea = -52,
    kWaves = -48,
};

// The colour of the space behind everything, where the backdrop's stars are not.
constexpr Color kSpace = Color::Hex(0x03050d);

// The sky rides on the camera: a gradient from deep blue at the top of the screen to pale blue
// at the horizon's height on the pad (4.4 below the camera's centre), pale below it, big enough
// for the widest screen at the farthest zoom (41 units half-height at the shortest lens).
ArtRef SkyArt() {
    auto art = std::make_shared<Art>("GameSky");
    const float horizon = ShowcaseArt::kHorizonY - game::kCameraPosition.y;
    constexpr Color kHigh = Color::Hex(0x1b4aa6), kHorizon = Color::Hex(0xa8d6f2);
    // The pale part runs a unit into the gradient, so no seam shows where the two meet.
    art->Rect({-95, -42}, {95, horizon + 1}, kHorizon, kHorizon);
    art->Rect({-95, horizon}, {95, 42}, kHigh, kHorizon);
    return art;
}

SceneObject& AddSprite(Scene& scene, std::string_view name, SceneObject* parent, ArtRef art,
                       int order, Vec2 at, float scale = 1) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform.SetLocalPosition({at.x, at.y, 0});
    if (scale != 1) object.transform.SetLocalScale({scale, scale, 1});
    object.Add<Sprite>(std::move(art), order);
    return object;
}

// A cloud the spawner puts near the camera; it removes itself when the camera leaves it. All
// clouds share one picture, rasterised once.
Template CloudTemplate(ArtRef cloud) {
    return {"Cloud", [cloud = std::move(cloud)](SceneObject& root) {
                root.transform.SetLocalScale({2.6f, 2.6f, 1});
                root.Add<Sprite>(cloud, kClouds);
                root.Add<StandardStandardSkyCloudDestroyer>();
            }};
}

// The near sea scrolls slowly to the side, a wave strip bobs in front of it.
void BuildSea(Scene& scene, SceneObject& world) {
    const float seaY = ShowcaseArt::kNearSeaY + 0.1f;
    SceneObject& sea = AddSprite(
        scene, "Sea", &world,
        ShowcaseArt::WaveStrip(140, 7, 1.0f, Color::Hex(0x6bbcee),
                               ShowcaseArt::SeaColor(seaY - 0.2f), Color::White().WithAlpha(0.7f)),
        kNearSea, {0, seaY});
    sea.Get<Sprite>()->SetTiled(true);
    sea.SetTag("Sea");
    sea.Add<StandardStaticSea>();

    // The strip's own numbers bob it between x 1633.2 and 1639.2 and y -11.72 and -10.72 in its
    // row; the row puts that range just in front of the coast.
    SceneObject& row = scene.CreateObject("WaveRow", &world);
    const float middleX = (Waves::kLeftX + Waves::kRightX) * 0.5f;
    row.transform.SetLocalPosition({-middleX, -3.3f - Waves::kHighY, 0});
    const float stripY = -3.3f;
    SceneObject& strip = AddSprite(scene, "WaveStrip", &row,
                                   ShowcaseArt::WaveStrip(150, 9, 1.2f, Color::Hex(0x3f98d8),
                                                          ShowcaseArt::SeaColor(stripY - 0.3f),
                                                          Color::White().WithAlpha(0.8f)),
                                   kWaves, {Waves::kLeftX, Waves::kHighY});
    strip.Get<Sprite>()->SetTiled(true);
    Waves& waves = row.Add<Waves>();
    waves.waves = strip.Handle();
}

}  // namespace

GameCamera BuildGameCamera(Scene& scene) {
    GameCamera out;
    SceneObject& rig = scene.CreateObject("Main Camera");
    rig.transform.SetPosition(game::kCameraPosition);
    SceneObject& lens = scene.CreateObject("GameCamera", &rig);
    out.camera = &lens.Add<Camera>(game::kCameraSize);
    out.camera->SetBackground(kSpace);
    out.rig = &rig;
    CameraScript& script = rig.Add<CameraScript>();
    script.maingamecamera = out.camera;
    out.script = &script;

    SceneObject& sky = AddSprite(scene, "Sky", &lens, SkyArt(), kSky, {0, 0});
    StandardSkyBackground& fade = sky.Add<StandardSkyBackground>();
    fade.cameramain1 = rig.Handle();

    SceneObject& backdrop = AddSprite(scene, "SpaceBackdrop", &lens, LaunchSiteArt::StarField(),
                                      StandardScrollingTexture::kSortingOrder, {0, 0});
    backdrop.Get<Sprite>()->SetTiled(true);
    backdrop.Add<StandardScrollingTexture>();
    return out;
}

void BuildGameScenery(Scene& scene, const GameCamera& camera) {
    SceneObject& world = scene.CreateObject("Scenery");
    AddSprite(scene, "FarHills", &world, ShowcaseArt::FarHills(), kHills, {0, 0});
    AddSprite(scene, "FarSea", &world, ShowcaseArt::Sea(), kFarSea, {0, 0});
    AddSprite(scene, "Land", &world, ShowcaseArt::Land(game::kCoastExtension), kLand, {0, 0});
    AddSprite(scene, "Facilities", &world, ShowcaseArt::Facilities(), kFacilities,
              {game::kFacilitiesX, ShowcaseArt::kApronY});
    AddSprite(scene, "NearSea", &world, ShowcaseArt::NearSea(), kNearSea - 1, {0, 0});
    BuildSea(scene, world);

    const ArtRef cloud = ShowcaseArt::Cloud();
    for (const Vec3& place : game::kClouds) {
        AddSprite(scene, "LowCloud", &world, cloud, kClouds, {place.x, place.y}, place.z);
    }
    StandardSkyClouds& spawner = scene.CreateObject("Clouds").Add<StandardSkyClouds>();
    spawner.clouds = CloudTemplate(cloud);
    spawner.cameramain1 = camera.rig->Handle();
}

}  // namespace oy
