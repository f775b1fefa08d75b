#pragma once
// Every scene of the program, registered by name with the director: "Main" (the first scene),
// and the others as they are built.

namespace oy {

class SceneDirector;

inline constexpr const char* kFirstScene = "Main";

void RegisterScenes(SceneDirector& director);

}  // namespace oy
