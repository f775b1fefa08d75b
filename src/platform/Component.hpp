#pragma once
// The base of everything a scene object carries: the game's scripts and the platform's parts
// (physics bodies, shapes, and later sprites, widgets, sounds). A component belongs to exactly
// one scene object for its whole life and is destroyed with it.

namespace oy {

class SceneObject;
class Scene;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *owner_; }
    Scene& OwnerScene() const;

  protected:
    Component() = default;

    // Just attached to its owner (Owner() is valid from here on).
    virtual void OnAttached() {}
    // The owner became active or inactive in the hierarchy (not called on attachment: a new
    // component reads Owner().IsActive() itself).
    virtual void OnOwnerActiveChanged(bool /*active*/) {}
    // The owner is about to be destroyed; the scene is still intact.
    virtual void OnOwnerDestroying() {}

  private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
};

}  // namespace oy
