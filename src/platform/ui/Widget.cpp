/*
 * Works out a widget's rectangle and whether input may reach it by climbing the object hierarchy
 * on each call. No result is stored, so a change to an ancestor shows in the next query.
 */
#include "platform/ui/Widget.hpp"

#include "platform/SceneObject.hpp"
#include "platform/ui/PanelGroup.hpp"

namespace oy {

void Widget::Place(Anchor anchor, Vec2 offset, Vec2 size) {
    anchor_ = anchor;
    offset_ = offset;
    size_ = size;
}

void Widget::Stretch(Insets insets) {
    anchor_ = Anchor::Stretch;
    insets_ = insets;
}

// The search starts at the parent object, so a widget never gets itself as its parent; the
// recursion in RectOf relies on this to end at the canvas.
Widget* Widget::ParentWidget() const {
    const SceneObject* parent = Owner().transform.Parent();
    return parent ? parent->GetInParents<Widget>() : nullptr;
}

Rect Widget::RectOf(Vec2 canvasSize) const {
    const Widget* parent = ParentWidget();
    const Rect base = parent ? parent->RectOf(canvasSize) : Rect{0, 0, canvasSize.x, canvasSize.y};
    return anchor_ == Anchor::Stretch ? UiLayout::Inset(base, insets_)
                                      : UiLayout::Place(base, anchor_, offset_, size_);
}

bool Widget::InputAllowedInHierarchy() const {
    if (!Owner().IsActive()) return false;
    // Starts at the widget's own object, and one group that is not interactable blocks input
    // whatever the nearer groups say.
    for (const SceneObject* node = &Owner(); node; node = node->transform.Parent()) {
        for (const auto& component : node->Components()) {
            const auto* group = dynamic_cast<const PanelGroup*>(component.get());
            if (group && !group->IsInteractable()) return false;
        }
    }
    return true;
}

}  // namespace oy
