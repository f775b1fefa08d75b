/*
 * Builds the moon's scenery, its collision shapes and the hidden landed vehicle, and hands back
 * the landing script with its references filled in. BuildMoon makes the root first, since the
 * terrain and the surface hang under it and its prefab script must exist to receive the terrain's
 * handle. The surface step creates the landing script, which the vehicle step then fills with
 * sprites and handles. The terrain is switched off as a whole object, while the vehicle's objects
 * stay active with their sprites disabled.
 */
#include "scenes/game/GameMoon.hpp"

#include <memory>
#include <string>

#include "moon/StandardMoonLand.hpp"
#include "moon/StandardMoonPrefab.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/Sprite.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/moon/MoonArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

namespace layout = world::game::moon;
namespace order = draw::game;

constexpr float kSurfaceWidth = MoonArt::kSegmentWidth * layout::kSegments;
constexpr float kSurfaceMidX = layout::kFromX + kSurfaceWidth * 0.5f;

// The lander's middle in the vehicle's space, between its feet on the deck and its mast: where
// the marker stands and the live lander is created.
constexpr Vec2 kLanderAt{0, 4};
// The crane at the end of its turn.
constexpr float kCraneTurned = 180;

bool IsLanderPart(const MoonPart& part) {
    // The prefix test takes the names that begin with "Lander"; the two lights begin with "Light",
    // so they are listed by their full names.
    return part.name.rfind("Lander", 0) == 0 || part.name == "LightLanderL" ||
           part.name == "LightLanderR";
}

// The lander's parts stamped into one picture about kLanderAt.
ArtRef LanderPicture() {
    auto art = std::make_shared<Art>("MoonLanderMarker");
    // Going through the layers in turn makes later stamps cover earlier ones. The finished sprite
    // has a single draw order, so the layering has to be baked into the picture. A part whose
    // order is none of these three is left out.
    for (const int layer :
         {order::kMoonVehicleHull, order::kMoonVehicleFrame, order::kMoonVehicleFittings}) {
        for (const MoonPart& part : MoonVehicleParts()) {
            if (!IsLanderPart(part) || MoonPartOrder(part.kind) != layer) continue;
            // Offsets are taken from kLanderAt so that drawing the picture there puts the parts
            // back in place: a part at (1, 6) is stamped at (1, 2).
            PartsKit::Stamp(*art, *MoonPartPicture(part.kind), part.at - kLanderAt, part.angle,
                            part.scale);
        }
    }
    return art;
}

void BuildTerrain(Scene& scene, SceneObject& moon, StandardMoonPrefab& prefab) {
    SceneObject& terrain = scene.CreateObject("Terrain", &moon);
    world::SpriteObject(scene, "DeepRock", &terrain, {kSurfaceMidX, 0},
                        MoonArt::DeepRock(kSurfaceWidth, layout::kDeepRockDepth),
                        order::kMoonDeepRock);
    // Each variant is drawn once here and shared by the segments that use it.
    ArtRef surfaces[MoonArt::kVariants], ridges[MoonArt::kVariants];
    for (int v = 0; v < MoonArt::kVariants; ++v) {
        surfaces[v] = MoonArt::Surface(v);
        ridges[v] = MoonArt::Ridges(v);
    }
    // The i / 5 term shifts the pattern by one after every fifth segment. With four variants,
    // segments 0 to 6 get looks 0, 3, 2, 1, 0, 0, 3. The ridges take the next look along, so
    // segment 1 has surface 3 with ridges 0.
    for (int i = 0; i < layout::kSegments; ++i) {
        // The looks in an order that does not repeat every four segments.
        const int look = (i * 3 + i / 5) % MoonArt::kVariants;
        const Vec2 at{layout::kFromX + MoonArt::kSegmentWidth * static_cast<float>(i), 0};
        world::SpriteObject(scene, "Ridges" + std::to_string(i), &terrain, at,
                            ridges[(look + 1) % MoonArt::kVariants], order::kMoonRidges);
        world::SpriteObject(scene, "Surface" + std::to_string(i), &terrain, at, surfaces[look],
                            order::kMoonSurface);
    }
    prefab.moonterrain = terrain.Handle();
    terrain.SetActive(false);  // until the camera comes near
}

StandardMoonLand& BuildSurface(Scene& scene, SceneObject& moon) {
    SceneObject& surface = world::MarkerObject(scene, "MoonLand", &moon, {kSurfaceMidX, 0});
    surface.SetTag(tag::kMoonLand);
    // Local y 0 is the surface and the rock lies above it, so the box is raised by half its depth
    // to bring its lower face onto the surface.
    surface.Add<SolidShape>(ShapeKind::Box, Vec2{kSurfaceWidth, layout::kRockDepth},
                            Vec2{0, layout::kRockDepth * 0.5f});
    // The trigger reaches from kTriggerBelow under the surface to kTriggerInside within the rock.
    // With 3 and 1, say, it is 4 high and centred at -1, covering -3 to 1.
    const float triggerHeight = layout::kTriggerBelow + layout::kTriggerInside;
    surface.Add<TriggerShape>(ShapeKind::Box, Vec2{kSurfaceWidth, triggerHeight},
                              Vec2{0, layout::kTriggerInside - triggerHeight * 0.5f});
    StandardMoonLand& land = surface.Add<StandardMoonLand>();
    land.boink = &surface.Add<AudioSource>("Boink", StandardMoonLand::kBoinkVolume);

    ParticleSettings dust = MoonArt::Dust();
    // Set before the second effect is derived, since that one starts from these same settings.
    dust.sortingOrder = order::kMoonDust;
    land.moondustpart = &world::EffectObject(scene, "MoonDust", moon, {kSurfaceMidX, 0}, dust);
    land.moondust = land.moondustpart->Owner().Handle();
    land.moondustlanderpart = &world::EffectObject(scene, "MoonDustLander", moon, {kSurfaceMidX, 0},
                                                   ParticlePresets::Scaled(dust, 0.5f));
    land.moondustlander = land.moondustlanderpart->Owner().Handle();
    return land;
}

// The landed vehicle: every part but the lander's at its place, the crane's arm and hook under
// its pivot turned to the end of the crane's turn, and the lander marker on the deck. Nothing is
// drawn until the landing script draws it.
void BuildLandedVehicle(Scene& scene, StandardMoonLand& land) {
    // With no parent, the waiting position is in world space and does not depend on the moon's
    // transform.
    SceneObject& vehicle =
        world::MarkerObject(scene, name::kLandedMoonVehicle, nullptr, layout::kLandedVehicleWait);
    const Vec2 pivot = MoonCranePivot();
    SceneObject& crane = world::MarkerObject(scene, "CraneCentre", &vehicle, pivot, kCraneTurned);
    for (const MoonPart& part : MoonVehicleParts()) {
        if (IsLanderPart(part)) continue;
        SceneObject* picture = nullptr;
        if (IsCranePart(part)) {
            picture = &BuildMoonPartPicture(scene, crane, part);
            // The picture is the crane's child, so its position is an offset from the pivot. The
            // crane's half turn then carries it to the opposite side: a part at pivot + (2, -1)
            // appears at pivot + (-2, 1).
            picture->transform.SetLocalPosition({part.at.x - pivot.x, part.at.y - pivot.y, 0});
        } else {
            picture = &BuildMoonPartPicture(scene, vehicle, part);
        }
        Sprite* sprite = picture->Get<Sprite>();
        // The landing script gets these sprites as a list to draw them from. The lander marker is
        // not in that list; it is kept by its own handle.
        sprite->SetEnabled(false);
        land.moonvehicelsprite.push_back(sprite);
    }
    SceneObject& lander = world::SpriteObject(scene, "Lander", &vehicle, kLanderAt, LanderPicture(),
                                              order::kMoonVehicleFittings);
    lander.Get<Sprite>()->SetEnabled(false);
    land.lander = lander.Handle();
    land.moonvehicle = vehicle.Handle();
}

}  // namespace

StandardMoonLand& BuildMoon(Scene& scene) {
    // The root sits at x 0, so the layout's x positions serve unchanged as local ones.
    SceneObject& moon = world::MarkerObject(scene, name::kMoon, nullptr, {0, layout::kSurfaceY});
    StandardMoonPrefab& prefab = moon.Add<StandardMoonPrefab>();
    BuildTerrain(scene, moon, prefab);
    StandardMoonLand& land = BuildSurface(scene, moon);
    BuildLandedVehicle(scene, land);
    return land;
}

}  // namespace oy
