#include "scenes/SceneCatalog.hpp"

#include "platform/SceneDirector.hpp"
#include "scenes/ShowcaseScene.hpp"

namespace oy {

void RegisterScenes(SceneDirector& director) {
    // The main menu's content arrives with the menus; until then "Main" is an empty scene with
    // its root object, so the loop, the command line and the store can run end to end.
    director.Register(kFirstScene, [](Scene& scene) { scene.CreateObject("Main"); });
    director.Register("Showcase", BuildShowcaseScene);
}

}  // namespace oy
