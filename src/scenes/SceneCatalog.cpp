/*
 * Ties each scene name to the function that builds the scene, so the rest of the program can ask
 * the director for a scene by name.
 */
#include "scenes/SceneCatalog.hpp"

#include <string>

#include "platform/SceneDirector.hpp"
#include "scenes/game/GameScene.hpp"
#include "scenes/main/MainScene.hpp"
#include "scenes/resetdefaults/ResetDefaultsScene.hpp"
#include "scenes/showcase/ShowcaseScene.hpp"
#include "scenes/training/TrainingScene.hpp"

namespace oy {

void RegisterScenes(SceneDirector& director) {
    // kFirstScene is a string_view, which does not convert to std::string implicitly, so the copy
    // is spelled out.
    director.Register(std::string(kFirstScene), BuildMainScene);
    director.Register(std::string(scene::kGame), BuildGameScene);
    director.Register(std::string(scene::kTraining), BuildTrainingScene);
    director.Register(std::string(scene::kResetDefaults), BuildResetDefaultsScene);
    director.Register("Showcase", BuildShowcaseScene);
}

}  // namespace oy
