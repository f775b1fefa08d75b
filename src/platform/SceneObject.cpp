/*
 * Holds components and passes changes of activity down the object tree. Attaching hands scripts on
 * to the scene, which decides when their steps run; switching an object or changing its parent
 * recomputes activity for the whole subtree and notifies components only where the result changed.
 */
#include "platform/SceneObject.hpp"

#include <algorithm>

#include "platform/Scene.hpp"
#include "platform/Script.hpp"

namespace oy {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), handle_(ObjectRegistry::Add(this)) {}

SceneObject::~SceneObject() {
    // From here on handles no longer find the object, even while its components are being
    // destroyed.
    ObjectRegistry::Remove(handle_);
    // Components go first (newest first), while the object is still whole.
    while (!components_.empty()) components_.pop_back();
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = transform.Parent(); p; p = p->transform.Parent()) {
        path = p->name_ + "/" + path;
    }
    return path;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below empties the pointer.
    Component& attached = *component;
    components_.push_back(std::move(component));
    attached.OnAttached();
    // Comes last because the scene may run the creation step at once, and that step needs the
    // owner set and the component stored.
    if (auto* script = dynamic_cast<Script*>(&attached)) scene_.ScriptAttached(*script);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    HierarchyChanged();
}

void SceneObject::HierarchyChanged() {
    const SceneObject* parent = transform.Parent();
    UpdateActivity(parent == nullptr || parent->IsActive());
}

void SceneObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        // Stored before the notifications, so a step that asks IsActive() gets the new state.
        activeInHierarchy_ = now;
        // Index loops: a step may add components or children while we walk.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            component.OnOwnerActiveChanged(now);
            if (auto* script = dynamic_cast<Script*>(&component)) {
                scene_.ActivityChanged(*script, now);
            }
        }
    }
    const std::vector<SceneObject*>& children = transform.Children();
    // A child whose own flag is off stays inactive when its parent is switched on, so neither it
    // nor its descendants are notified.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateActivity(now);
}

}  // namespace oy
