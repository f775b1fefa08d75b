/*
 * Computes widget rectangles from the top down and reports them to a visitor. Walk starts at each
 * root object with the whole canvas as parent; Visit then gathers the object's group state, places
 * its widgets with Place or Inset, and recurses with the first widget's rectangle as the new
 * parent. An object without a widget passes its parent's rectangle on unchanged.
 */
#include "platform/ui/UiLayout.hpp"

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {
namespace {

// Fractions of a rectangle's width and height, from its top left. The walk sends Stretch to Inset
// instead; given to Place directly, it acts as Center.
Vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
            return {0, 0};
        case Anchor::Top:
            return {0.5f, 0};
        case Anchor::TopRight:
            return {1, 0};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::BottomLeft:
            return {0, 1};
        case Anchor::Bottom:
            return {0.5f, 1};
        case Anchor::BottomRight:
            return {1, 1};
        case Anchor::Stretch:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

struct Walker {
    const UiLayout::Visitor& visit;
    bool includeTransparent;

    // The state is taken by value, so what a group changes reaches its own subtree but not its
    // siblings.
    void Visit(SceneObject& object, const Rect& parentRect, WidgetState state) const {
        if (!object.IsActive()) return;
        // Groups are read in a pass of their own, so they apply to widgets on the same object
        // whatever the component order.
        for (const auto& component : object.Components()) {
            if (const auto* group = dynamic_cast<const PanelGroup*>(component.get())) {
                state.alpha *= group->Alpha();
                // Only ever switched off: an interactable group further down cannot unlock what a
                // group above has locked.
                if (!group->IsInteractable()) state.inputAllowed = false;
            }
        }
        if (state.alpha <= 0 && !includeTransparent) return;
        // The object's first widget is the parent rectangle of everything below it.
        const Rect* ownRect = nullptr;
        Rect first;
        for (const auto& component : object.Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (!widget) continue;
            const Rect rect = widget->GetAnchor() == Anchor::Stretch
                                  ? UiLayout::Inset(parentRect, widget->GetInsets())
                                  : UiLayout::Place(parentRect, widget->GetAnchor(),
                                                    widget->Offset(), widget->Size());
            if (!ownRect) {
                first = rect;
                ownRect = &first;
            }
            visit(*widget, rect, state);
        }
        const Rect& childParent = ownRect ? *ownRect : parentRect;
        const auto& children = object.transform.Children();
        for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], childParent, state);
    }
};

}  // namespace

Rect UiLayout::Place(const Rect& parent, Anchor anchor, Vec2 offset, Vec2 size) {
    const Vec2 a = AnchorPoint(anchor);
    const float px = parent.x + parent.w * a.x + offset.x;
    const float py = parent.y + parent.h * a.y + offset.y;
    // In a 1280 x 720 parent at the origin, BottomRight with offset (-20, -10) and size 200 x 50
    // hangs from (1260, 710), so the rectangle starts at (1060, 660).
    return {px - size.x * a.x, py - size.y * a.y, size.x, size.y};
}

Rect UiLayout::Inset(const Rect& parent, const Insets& insets) {
    return {parent.x + insets.left, parent.y + insets.top, parent.w - insets.left - insets.right,
            parent.h - insets.top - insets.bottom};
}

void UiLayout::Walk(const Scene& scene, Vec2 canvasSize, const Visitor& visit,
                    bool includeTransparent) {
    const Walker walker{visit, includeTransparent};
    const Rect canvas{0, 0, canvasSize.x, canvasSize.y};
    const auto& objects = scene.Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SceneObject& object = *objects[i];
        // Children are reached through their parents, so starting from them as well would visit
        // them twice and against the canvas.
        if (object.transform.Parent() == nullptr) walker.Visit(object, canvas, WidgetState{});
    }
}

}  // namespace oy
