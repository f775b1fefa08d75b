#pragma once
// A template: a stored scene object that can be created any number of times at a position and
// rotation (the rocket, the drone, a cloud). It is a function that builds the object's subtree
// below a root the scene has already made and named after the template.

#include <functional>
#include <string>

namespace oy {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace oy
