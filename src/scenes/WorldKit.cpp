/*
 * Creates the objects of a scene's world, with positions local to the parent and z at 0.
 * MarkerObject is the bare base, SpriteObject adds a picture to it, and PosedSpriteObject adds
 * rotation and a separate scale per axis.
 */
#include "scenes/WorldKit.hpp"

#include "platform/Scene.hpp"
#include "platform/render/Sprite.hpp"

namespace oy::world {

SceneObject& MarkerObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                          float angle) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform.SetLocalPosition({at.x, at.y, 0});
    if (angle != 0) object.transform.SetLocalEulerAngles({0, 0, angle});
    return object;
}

SceneObject& SpriteObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                          ArtRef art, int order, float scale) {
    SceneObject& object = MarkerObject(scene, name, parent, at);
    if (scale != 1) object.transform.SetLocalScale({scale, scale, 1});
    object.Add<Sprite>(std::move(art), order);
    return object;
}

SceneObject& PosedSpriteObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                               float angle, Vec2 scale, ArtRef art, int order) {
    SceneObject& object = SpriteObject(scene, name, parent, at, std::move(art), order);
    // Angle and scale are set after SpriteObject returns and replace whatever it left, since its
    // single scale cannot stretch the axes differently.
    object.transform.SetLocalEulerAngles({0, 0, angle});
    object.transform.SetLocalScale({scale.x, scale.y, 1});
    return object;
}

// The slot holds only a weak reference, so the picture lives as long as some user keeps it and is
// drawn again after the last one lets go. While it lives, kind is ignored and the slot's picture
// is returned, so each kind needs a slot of its own.
ArtRef SharedPicture(std::weak_ptr<const Art>& slot, ArtRef (*draw)(int kind), int kind) {
    if (ArtRef live = slot.lock()) return live;
    ArtRef art = draw(kind);
    slot = art;
    return art;
}

ParticleEffect& EffectObject(Scene& scene, std::string_view name, SceneObject& parent, Vec2 at,
                             const ParticleSettings& settings) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.transform.SetLocalPosition({at.x, at.y, 0});
    return object.Add<ParticleEffect>(settings);
}

}  // namespace oy::world
