#pragma once
// Every scene of the program, registered by name with the director: "Main" (the first scene),
// "Game", "Training", "ResetDefaults" and "Showcase". Each scene's builder lives in a folder of
// its own (src/scenes/main/, game/, training/, resetdefaults/, showcase/); the pictures they use
// are in art/.

#include <string_view>

#include "state/SceneNames.hpp"

namespace oy {

class SceneDirector;

inline constexpr std::string_view kFirstScene = scene::kMain;

void RegisterScenes(SceneDirector& director);

}  // namespace oy
