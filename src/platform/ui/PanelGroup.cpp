/*
 * Keeps a panel's opacity within 0 to 1 and makes the widgets below it let go of their pointers
 * when it is locked.
 */
#include "platform/ui/PanelGroup.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {
namespace {

void ReleaseBelow(SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->ReleasePointers();
    }
    const auto& children = object.transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i) ReleaseBelow(*children[i]);
}

}  // namespace

PanelGroup::PanelGroup(float alpha, bool interactable)
    : alpha_(std::clamp(alpha, 0.0f, 1.0f)), interactable_(interactable) {}

void PanelGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void PanelGroup::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    // Set before releasing, so callbacks run by the release already see the group locked. Owner()
    // is used only once attached.
    interactable_ = interactable;
    if (!interactable_ && attached_) ReleaseBelow(Owner());
}

}  // namespace oy
