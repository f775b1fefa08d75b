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

ParticleEffect& EffectObject(Scene& scene, std::string_view name, SceneObject& parent, Vec2 at,
                             const ParticleSettings& settings) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.transform.SetLocalPosition({at.x, at.y, 0});
    return object.Add<ParticleEffect>(settings);
}

}  // namespace oy::world
