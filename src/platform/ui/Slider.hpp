#pragma once
// A slider: a value between a minimum and a maximum, shown as a rounded track, a fill from the
// minimum up to the value and a round handle. Dragged by the mouse or a finger: a pointer that
// goes down on the track or handle takes the slider for that pointer id and its moves set the
// value from the position (grabbing the handle off-centre does not make it jump). A slider that
// is not interactable still shows its value: with the handle hidden it is a gauge (fuel, signal)
// whose fill is as thick as the widget.
//
// The value is kept between minimum and maximum and, with whole numbers, rounded. Value
// listeners are called whenever the value changes, by a pointer or by SetValue (use
// SetValueWithoutNotify to show a value without calling them).

#include <functional>
#include <vector>

#include "platform/render/Color.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Widget {
  public:
    using Listener = std::function<void(float value)>;

    explicit Slider(float minimum = 0, float maximum = 1, float value = 0);

    float Minimum() const { return min_; }
    float Maximum() const { return max_; }
    void SetRange(float minimum, float maximum);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 at the minimum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }
    bool IsVertical() const;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsDragging() const { return dragging_; }

    void AddValueListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // Look.
    void SetTrackColor(Color color) { trackColor_ = color; }
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color color) { fillColor_ = color; }
    void SetHandleColor(Color color) { handleColor_ = color; }
    bool HandleVisible() const { return handleVisible_; }
    void SetHandleVisible(bool visible) { handleVisible_ = visible; }

    // The value a pointer at `position` stands for, in a slider drawn in `rect`.
    float ValueAt(Vec2 position, const Rect& rect) const;

    void ReleasePointers() override { dragging_ = false; }
    bool TakesPointers() const override { return interactable_; }

  protected:
    void Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) override;
    void PointerDown(long id, Vec2 position, const Rect& rect) override;
    void PointerMove(long id, Vec2 position, const Rect& rect) override;
    void PointerUp(long id, Vec2 position, const Rect& rect, bool cancelled) override;

  private:
    // Where along the track a fraction of the range stands, and the fraction of a position;
    // `along` is the coordinate along the slider's axis (x, or y for vertical sliders).
    struct Travel {
        float start, end;  // the handle centre's positions at the minimum and the maximum
    };
    Travel TravelIn(const Rect& rect) const;
    float Along(Vec2 position) const { return IsVertical() ? position.y : position.x; }
    float Clean(float value) const;
    void Change(float value, bool notify);

    float min_, max_, value_;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    bool interactable_ = true;
    bool dragging_ = false;
    long dragPointer_ = 0;
    float grabOffset_ = 0;  // handle centre minus pointer, along the axis
    std::vector<Listener> listeners_;
    Color trackColor_;
    Color fillColor_;
    Color handleColor_;
    bool handleVisible_ = true;
};

}  // namespace oy
