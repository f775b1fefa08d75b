#include "scenes/SceneCatalog.hpp"

#include "platform/SceneDirector.hpp"
#include "scenes/game/GameScene.hpp"
#include "scenes/main/MainScene.hpp"
#include "scenes/resetdefaults/ResetDefaultsScene.hpp"
#include "scenes/showcase/ShowcaseScene.hpp"

namespace oy {

void RegisterScenes(SceneDirector& director) {
    director.Register(kFirstScene, BuildMainScene);
    director.Register("Game", BuildGameScene);
    director.Register("ResetDefaults", BuildResetDefaultsScene);
    director.Register("Showcase", BuildShowcaseScene);
}

}  // namespace oy
