#pragma once
// A scene object: a name, a tag, an active flag, a transform with parent and children, and the
// components it carries (the game's scripts, physics bodies and shapes, later sprites and
// widgets). Objects are made and destroyed only by their Scene; scripts keep ObjectHandles.
//
// Activity: an object is active in the hierarchy when its own flag and every ancestor's are set.
// Only scripts of active objects tick; turning an object off calls its scripts' deactivation step
// (and its children's), turning it on again their activation step.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

namespace oy {

class Scene;
class Script;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // "Earth/Landing Pad/LaunchExhaust": the names from the root down to this object.
    std::string Path() const;

    // The own flag, and activity in the hierarchy.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return activeInHierarchy_; }

    ObjectHandle Handle() const { return handle_; }
    Scene& GetScene() const { return scene_; }
    bool IsDestroyPending() const { return destroyPending_; }

    Transform transform{*this};

    // Components. AddScript runs the script's creation step at once when the scene is live (and
    // its activation and start steps as the object's activity asks); during a scene or template
    // build the steps run when the build is complete.
    template <class T, class... Args>
    T& Add(Args&&... args);
    // The first component of type T (or derived from it) on this object, or nullptr.
    template <class T>
    T* Get() const;
    // The first component of type T on this object or a descendant (active or not).
    template <class T>
    T* GetInChildren() const;
    // The first component of type T on this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activity after SetActive or a new parent, notifying what changed.
    void HierarchyChanged();
    void UpdateActivity(bool parentActive);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    ObjectHandle handle_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : transform.Children()) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInParents() const {
    for (const SceneObject* node = this; node; node = node->transform.Parent()) {
        if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T>::Ref(T* component) : pointer_(component) {
    if (component) owner_ = component->Owner().Handle();
}

inline Scene& Component::OwnerScene() const {
    return owner_->GetScene();
}

}  // namespace oy
