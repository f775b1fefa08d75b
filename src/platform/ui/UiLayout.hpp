#pragma once
// The geometry of the interface: rectangles on the logical canvas (at least 1280 x 720 logical
// pixels, x right, y down, (0, 0) top left), anchors that place a widget inside its parent's
// rectangle, and the walk over a scene's widgets in the order they are drawn.
//
// Draw order: parents before children, siblings in creation order, root objects in the scene's
// object order; only active objects take part. Input goes the other way round (topmost first).
// The walk carries what panel groups pass down: a transparency multiplied from every group
// above, and whether input may reach the widget.

#include <functional>

#include "platform/Math.hpp"

namespace oy {

class Scene;
class Widget;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The point of the parent's rectangle a widget hangs from, and the same point of the widget.
// Stretch fills the parent's rectangle less four insets.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// What the walk knows about a widget besides its rectangle.
struct WidgetState {
    float alpha = 1;           // product of the panel groups above (and on its own object)
    bool inputAllowed = true;  // false below a panel group that is not interactable
};

class UiLayout {
  public:
    // A widget's rectangle in its parent's: `offset` goes from the anchor point of the parent to
    // the same point of the widget (x right, y down).
    static Rect Place(const Rect& parent, Anchor anchor, Vec2 offset, Vec2 size);
    static Rect Inset(const Rect& parent, const Insets& insets);

    // Visits every widget of the scene's active objects in draw order, with its rectangle on a
    // canvas of `canvasSize` logical pixels. Subtrees under a fully transparent group are skipped
    // unless `includeTransparent` (input still reaches widgets that cannot be seen).
    using Visitor = std::function<void(Widget& widget, const Rect& rect, const WidgetState& state)>;
    static void Walk(const Scene& scene, Vec2 canvasSize, const Visitor& visit,
                     bool includeTransparent = false);
};

}  // namespace oy
