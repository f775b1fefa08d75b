#include "scenes/game/GameScenery.hpp"

#include <cmath>
#include <memory>

#include "drone/StandardCommandModCollision.hpp"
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
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/launchsite/CoastArt.hpp"
#include "scenes/art/sea/SeaArt.hpp"
#include "scenes/art/sky/SkyArt.hpp"
#include "scenes/art/sky/SpaceArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace game = world::game;

namespace order = draw::game;

// The colour of the space behind everything, where the backdrop's stars are not.
constexpr Color kSpace = Color::Hex(0x03050d);

// The sky rides on the camera, pale below the horizon's height on the pad (4.4 below the
// camera's centre).
constexpr float kHorizonBelowCamera = SeaArt::kHorizonY - game::kCameraPosition.y;

using world::SpriteObject;

// A cloud the spawner puts near the camera; it removes itself when the camera leaves it. All
// clouds share one picture, rasterised once.
Template CloudTemplate(ArtRef cloud) {
    return {"Cloud", [cloud = std::move(cloud)](SceneObject& root) {
                root.transform.SetLocalScale({2.6f, 2.6f, 1});
                root.Add<Sprite>(cloud, order::kClouds);
                root.Add<StandardStandardSkyCloudDestroyer>();
            }};
}

// The open sea reaches past the farthest any view can show beside or below the play area.
constexpr float kWidestHalfView =  // 20:9 at the farthest zoom
    Camera::kReferenceFocalLength * Camera::kReferenceFocalLength /
    (CameraScript::kCameraSize - CameraScript::kZoomRange) * 20 / 9;
constexpr float kFarthestLook = CameraScript::kOffsetXRange + 5;  // the slider and the camera's 5
static_assert(game::kOpenSeaWestX < -200 - kFarthestLook - kWidestHalfView &&
                  game::kOpenSeaEastX > 3300 + kFarthestLook + kWidestHalfView,
              "the open sea reaches past every view of the play area's edges");
static_assert(game::kSeaFloorY < StandardCommandModCollision::kFloor - 0.5f -
                                     CameraScript::kOffsetYRange - kWidestHalfView * 9 / 20,
              "the depths reach below the lowest view of a sinking drone");

// Repeats an object's sea picture beside itself (it stays the coast's own in the middle) out to
// both ends of the open sea. Its copies show the same drift and bob as the picture itself.
void RepeatAcrossOpenSea(SceneObject& object) {
    Sprite& sprite = *object.Get<Sprite>();
    const Art& art = *sprite.GetArt();
    const float scale = object.transform.LossyScale().x;
    const float width = (art.Max().x - art.Min().x) * scale;
    const float west = object.transform.Position().x + art.Min().x * scale;
    auto copies = [width](float reach) { return static_cast<int>(std::ceil(reach / width)); };
    Sprite::Repeats repeats;
    repeats.left = copies(west - game::kOpenSeaWestX);
    repeats.right = copies(game::kOpenSeaEastX - (west + width));
    sprite.SetTiled(true);
    sprite.SetRepeats(repeats);
}

// The near sea scrolls slowly to the side, a wave strip bobs in front of it.
void BuildSea(Scene& scene, SceneObject& world) {
    const float seaY = SeaArt::kNearSeaY + 0.1f;
    SceneObject& sea = SpriteObject(
        scene, "Sea", &world, {0, seaY},
        SeaArt::WaveStrip(140, 7, 1.0f, Color::Hex(0x6bbcee), SeaArt::SeaColor(seaY - 0.2f),
                          Color::White().WithAlpha(0.7f)),
        order::kSea);
    sea.SetTag(tag::kSea);
    sea.Add<StandardStaticSea>();
    RepeatAcrossOpenSea(sea);

    // The strip's own numbers bob it between x 1633.2 and 1639.2 and y -11.72 and -10.72 in its
    // row; the row puts that range just in front of the coast, the strip's west end swaying
    // between x -78 and -72. Seventeen waves of 9 make it 153 long.
    constexpr float kStripLength = 153, kStripWestmost = -78;
    SceneObject& row = scene.CreateObject("WaveRow", &world);
    row.transform.SetLocalPosition(
        {kStripWestmost + kStripLength * 0.5f - Waves::kLeftX, -3.3f - Waves::kHighY, 0});
    const float stripY = -3.3f;
    SceneObject& strip = SpriteObject(
        scene, "WaveStrip", &row, {Waves::kLeftX, Waves::kHighY},
        SeaArt::WaveStrip(kStripLength, 9, 1.2f, Color::Hex(0x3f98d8),
                          SeaArt::SeaColor(stripY - 0.3f), Color::White().WithAlpha(0.8f)),
        order::kWaves);
    RepeatAcrossOpenSea(strip);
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

    SceneObject& sky = SpriteObject(scene, "Sky", &lens, {0, 0},
                                    SkyArt::CameraSky(kHorizonBelowCamera), order::kSky);
    StandardSkyBackground& fade = sky.Add<StandardSkyBackground>();
    fade.cameramain1 = rig.Handle();

    SceneObject& backdrop = SpriteObject(scene, "SpaceBackdrop", &lens, {0, 0},
                                         SpaceArt::StarField(), order::kSpaceBackdrop);
    // The zoom rule makes the backdrop smaller than the view when zoomed in (25 x 10.7 units at
    // NEAR against a view of about 28.5 x 16); its seamless stars repeat around it to the edges.
    Sprite& stars = *backdrop.Get<Sprite>();
    stars.SetTiled(true);
    stars.SetFillsView(true);
    backdrop.Add<StandardScrollingTexture>();
    return out;
}

void BuildGameScenery(Scene& scene, const GameCamera& camera) {
    SceneObject& world = scene.CreateObject("Scenery");
    SpriteObject(scene, "FarHills", &world, {0, 0}, CoastArt::FarHills(), order::kHills);
    RepeatAcrossOpenSea(
        SpriteObject(scene, "FarSea", &world, {0, 0}, SeaArt::Sea(), order::kFarSea));
    SpriteObject(scene, "Land", &world, {0, 0}, CoastArt::Land(game::kCoastExtension),
                 order::kLand);
    SpriteObject(scene, "Facilities", &world, {game::kFacilitiesX, CoastArt::kApronY},
                 CoastArt::Facilities(), order::kFacilities);
    // The near sea only hides the foot of the land; the open sea needs no second layer of it.
    SpriteObject(scene, "NearSea", &world, {0, 0}, SeaArt::NearSea(), order::kNearSea);
    // Below the near sea, in its colour, the depths the camera sees when it looks down low.
    RepeatAcrossOpenSea(SpriteObject(scene, "Depths", &world, {0, 0},
                                     SeaArt::Depths(game::kSeaFloorY), order::kNearSea));
    BuildSea(scene, world);

    const ArtRef cloud = SkyArt::Cloud();
    for (const Vec3& place : game::kClouds) {
        SpriteObject(scene, "LowCloud", &world, {place.x, place.y}, cloud, order::kClouds, place.z);
    }
    StandardSkyClouds& spawner = scene.CreateObject("Clouds").Add<StandardSkyClouds>();
    spawner.clouds = CloudTemplate(cloud);
    spawner.cameramain1 = camera.rig->Handle();
}

}  // namespace oy
