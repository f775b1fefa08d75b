#include "scenes/WorldKit.hpp"

#include "platform/Scene.hpp"
#include "platform/render/Sprite.hpp"

namespace oy::world {

SceneObject& SpriteObject(Scene& scene, std::string_view name, SceneObject* parent, Vec2 at,
                          ArtRef art, int order, float scale) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform.SetLocalPosition({at.x, at.y, 0});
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
