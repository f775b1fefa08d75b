#pragma once
// Building blocks of the scenes' worlds: an empty marker object, a child object showing a
// picture, a child object emitting particles, each at a position in its parent's space.

#include <memory>
#include <string_view>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace oy {

class Scene;
class SceneObject;

namespace world {

// An empty child of `parent` (or a root object) at `at`, turned `angle` degrees: a place that
// scripts move things to or that carries other objects.
SceneObject& MarkerObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                          float angle = 0);

// A child of `parent` (or a root object) with a sprite of `art`, at `at`, uniformly scaled.
SceneObject& SpriteObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                          ArtRef art, int order, float scale = 1);

// The same turned `angle` degrees and scaled by `scale` along its own axes: a part at its pose.
SceneObject& PosedSpriteObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                               float angle, Vec2 scale, ArtRef art, int order);

// The picture held in `slot` while anything still shows it, else `draw`'s new one, kept
// weakly in `slot`: parts of one kind share a picture (each picture gets its own texture), and
// the texture goes with the last part that shows it.
ArtRef SharedPicture(std::weak_ptr<const Art>& slot, ArtRef (*draw)(int kind), int kind);

// A child of `parent` with a particle effect, at `at`.
ParticleEffect& EffectObject(Scene& scene, std::string_view name, SceneObject& parent, Vec2 at,
                             const ParticleSettings& settings);

}  // namespace world
}  // namespace oy
