#pragma once
// The base of every interface widget (image, text label, button, slider): a component that has a
// place on the logical canvas. The canvas is at least 1280 x 720 logical pixels (x right, y down);
// a wider or taller screen shows more of it (RenderContext::CanvasSize()).
//
// A widget's rectangle lies in its parent's: the rectangle of the nearest ancestor object that
// carries a widget, or the whole canvas. An anchor picks the point of the parent's rectangle the
// widget hangs from; the offset goes from that point to the same point of the widget, and the
// size is the widget's own. A stretched widget fills the parent's rectangle less four insets.
//
// Widgets are drawn after the world in hierarchy order and only while their object is active;
// the topmost one under a pointer that takes pointers gets it (see UiInput).

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/ui/UiLayout.hpp"

namespace oy {

class UiPainter;

class Widget : public Component {
  public:
    // Placement. Place() sets anchor, offset and size in one go; Stretch() fills the parent.
    void Place(Anchor anchor, Vec2 offset, Vec2 size);
    void Stretch(Insets insets = {});
    Anchor GetAnchor() const { return anchor_; }
    void SetAnchor(Anchor anchor) { anchor_ = anchor; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    const Insets& GetInsets() const { return insets_; }
    void SetInsets(Insets insets) { insets_ = insets; }

    // The widget's rectangle on a canvas of the given logical size.
    Rect RectOf(Vec2 canvasSize) const;
    // The widget on the nearest ancestor object, or null when the parent is the canvas.
    Widget* ParentWidget() const;

    // A widget that blocks pointers swallows them even when it does nothing with them (a dialog's
    // backdrop keeps taps from reaching the buttons behind it). Controls always take pointers
    // while they are interactable.
    void SetBlocksPointers(bool blocks) { blocksPointers_ = blocks; }
    virtual bool TakesPointers() const { return blocksPointers_; }
    // Whether input may reach this widget: its object is active and no panel group above it
    // (or on its object) is set not interactable.
    bool InputAllowedInHierarchy() const;
    // Lets go of every pointer the widget holds (a button's release callbacks run).
    virtual void ReleasePointers() {}

  protected:
    Widget() = default;

    friend class UiRenderer;
    friend class UiInput;
    // Draws the widget into `rect` (logical pixels); `state.alpha` fades it.
    virtual void Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) = 0;
    // A pointer went down on the widget, or moves or ends after it went down there. `rect` is the
    // widget's rectangle at the time.
    virtual void PointerDown(long /*id*/, Vec2 /*position*/, const Rect& /*rect*/) {}
    virtual void PointerMove(long /*id*/, Vec2 /*position*/, const Rect& /*rect*/) {}
    virtual void PointerUp(long /*id*/, Vec2 /*position*/, const Rect& /*rect*/,
                           bool /*cancelled*/) {}

    void OnOwnerActiveChanged(bool active) override {
        if (!active) ReleasePointers();
    }

  private:
    Anchor anchor_ = Anchor::Center;
    Vec2 offset_;
    Vec2 size_{100, 100};
    Insets insets_;
    bool blocksPointers_ = false;
};

}  // namespace oy
