#include "scenes/SceneCatalog.hpp"

#include "platform/SceneDirector.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/ResetDefaultsScene.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace oy {

void RegisterScenes(SceneDirector& director) {
    director.Register(kFirstScene, BuildMainScene);
    director.Register("Game", BuildGameScene);
    director.Register("ResetDefaults", BuildResetDefaultsScene);
    director.Register("Showcase", BuildShowcaseScene);
}

}  // namespace oy
