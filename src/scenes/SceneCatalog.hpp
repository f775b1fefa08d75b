#pragma once
// Every scene of the program, registered by name with the director: "Main" (the first scene),
// "Game", "ResetDefaults" and "Showcase". Each scene's builder lives in a folder of its own
// (src/scenes/main/, game/, resetdefaults/, showcase/); the pictures they use are in art/.

namespace oy {

class SceneDirector;

inline constexpr const char* kFirstScene = "Main";

void RegisterScenes(SceneDirector& director);

}  // namespace oy
