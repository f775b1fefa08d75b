/*
 * Maps pointer positions to a value and the value back to a picture. A pointer event goes through
 * ValueAt and Clean to Change, which stores the value and calls the listeners. TravelIn gives the
 * handle's path for both input and Draw, so the handle appears where the pointer put it. Values
 * that are set, or checked again after a range or rounding change, also pass through Change, which
 * keeps value_ valid.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiPainter.hpp"

namespace oy {
namespace {

// A rectangle given along the slider's axis (from, to) and across it (centre, thickness).
Rect AxisRect(bool vertical, float from, float to, float crossCenter, float thickness) {
    // The ends may come in either order: from 90 to 30 gives a start of 30 and a length of 60, as
    // reversed sliders need.
    const float lo = std::min(from, to), length = std::fabs(to - from);
    return vertical ? Rect{crossCenter - thickness * 0.5f, lo, thickness, length}
                    : Rect{lo, crossCenter - thickness * 0.5f, length, thickness};
}

}  // namespace

Slider::Slider(float minimum, float maximum, float value)
    : min_(minimum),
      max_(maximum),
      value_(0),
      trackColor_(Color::Hex(0x0d1628, 0.85f)),
      fillColor_(Color::Hex(0x38a3ff)),
      handleColor_(Color::White()) {
    // Done in the body because Clean reads whole_, which is declared after value_ and so is not
    // yet initialised when value_ is.
    value_ = Clean(value);
    Widget::SetSize({320, 48});
}

bool Slider::IsVertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

// The range may be given backwards, so its bounds are sorted first. NaN would pass through clamp
// unchanged and is replaced by the lower bound.
float Slider::Clean(float value) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    // Rounding can leave the range, so the result is clamped to the whole numbers inside it: in
    // 0.5 to 3.5, the value 3.5 rounds to 4 and becomes 3.
    if (whole_) value = std::clamp(std::round(value), std::ceil(lo), std::floor(hi));
    return value;
}

void Slider::Change(float value, bool notify) {
    const float cleaned = Clean(value);
    // The cleaned value is compared, so setting 5 on a 0 to 1 slider already at 1 calls no
    // listener.
    if (cleaned == value_) return;
    value_ = cleaned;
    if (!notify) return;
    const std::vector<Listener> calls = listeners_;  // a listener may add or clear listeners
    for (const Listener& call : calls) {
        // value_ is read afresh for each call: if a listener sets another value, the listeners
        // after it receive the newer one.
        if (call) call(value_);
    }
}

void Slider::SetValue(float value) {
    Change(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Change(value, false);
}

void Slider::SetRange(float minimum, float maximum) {
    min_ = minimum;
    max_ = maximum;
    // Fits the current value to the new range: 8 becomes 5 when the range shrinks to 0 to 5, and
    // listeners hear of it.
    Change(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Change(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A backwards range works too: from 10 to
    // 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(min_ + (max_ - min_) * fraction);
}

void Slider::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Ends the drag where it stands; the value stays and no listener is called.
    if (!interactable_) dragging_ = false;
}

Slider::Travel Slider::TravelIn(const Rect& rect) const {
    const bool vertical = IsVertical();
    const float axisStart = vertical ? rect.y : rect.x;
    const float axisEnd = vertical ? rect.Bottom() : rect.Right();
    const float cross = vertical ? rect.w : rect.h;
    // The handle's centre stops half a handle short of each end, so a 320 by 48 box at x 0 has a
    // travel from 24 to 296. Limiting by the axis length keeps the two ends from crossing in a box
    // shorter than it is thick.
    const float half = handleVisible_ ? std::min(cross, axisEnd - axisStart) * 0.5f : 0.0f;
    const float lo = axisStart + half, hi = axisEnd - half;
    // Screen y grows downwards: "bottom to top" starts at the larger y.
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::BottomToTop;
    return reversed ? Travel{hi, lo} : Travel{lo, hi};
}

float Slider::ValueAt(Vec2 position, const Rect& rect) const {
    const Travel travel = TravelIn(rect);
    const float span = travel.end - travel.start;
    // With a travel from 24 to 296, a pointer at 92 gives 68 / 272 = 0.25. The span is 0 when the
    // handle fills the whole axis.
    const float t =
        span == 0 ? 0.0f : std::clamp((Along(position) - travel.start) / span, 0.0f, 1.0f);
    return Clean(min_ + (max_ - min_) * t);
}

void Slider::PointerDown(long id, Vec2 position, const Rect& rect) {
    if (!interactable_) return;
    dragging_ = true;
    dragPointer_ = id;
    grabOffset_ = 0;
    if (handleVisible_) {
        const Travel travel = TravelIn(rect);
        const float handle = travel.start + (travel.end - travel.start) * NormalizedValue();
        const float radius = (IsVertical() ? rect.w : rect.h) * 0.5f;
        // With the handle at 92 and the pointer at 100, the offset is -8, so the move below lands
        // on 92 again and the value holds. A press farther away keeps offset 0 and brings the
        // handle to the pointer.
        if (std::fabs(Along(position) - handle) <= radius) grabOffset_ = handle - Along(position);
    }
    PointerMove(id, position, rect);
}

void Slider::PointerMove(long id, Vec2 position, const Rect& rect) {
    if (!dragging_ || id != dragPointer_ || !interactable_) return;
    const Vec2 grabbed = IsVertical() ? Vec2{position.x, position.y + grabOffset_}
                                      : Vec2{position.x + grabOffset_, position.y};
    SetValue(ValueAt(grabbed, rect));
}

void Slider::PointerUp(long id, Vec2 position, const Rect& rect, bool cancelled) {
    if (!dragging_ || id != dragPointer_) return;
    // The last position is applied before dragging_ is cleared, because PointerMove ignores
    // pointers that are not dragging. A cancelled pointer leaves the value from its last move.
    if (!cancelled) PointerMove(id, position, rect);
    dragging_ = false;
}

void Slider::Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) {
    const bool vertical = IsVertical();
    // A lock from above, passed in by state, looks the same as the slider's own. It changes only
    // the handle, so a gauge without one keeps its colours.
    const bool locked = !interactable_ || !state.inputAllowed;
    const float cross = vertical ? rect.w : rect.h;
    const float crossCenter = vertical ? rect.x + rect.w * 0.5f : rect.y + rect.h * 0.5f;
    const float axisStart = vertical ? rect.y : rect.x;
    const float axisEnd = vertical ? rect.Bottom() : rect.Right();
    const float thickness = handleVisible_ ? std::max(6.0f, cross * 0.3f) : cross;
    const float round = thickness * 0.5f;

    const Rect track = AxisRect(vertical, axisStart, axisEnd, crossCenter, thickness);
    painter.FillRounded(track, round, trackColor_);
    painter.StrokeRounded(track, round, 1, Color{1, 1, 1, 0.12f});

    const Travel travel = TravelIn(rect);
    const float at = travel.start + (travel.end - travel.start) * NormalizedValue();
    const bool reversed = travel.start > travel.end;
    // The fill starts at the track's edge, not at the start of the travel, so no bare track shows
    // behind the handle at the minimum. Without a handle the two coincide, and a gauge at its
    // minimum draws no fill.
    const float fillFrom = reversed ? axisEnd : axisStart;
    if (std::fabs(at - fillFrom) > 0.5f) {
        painter.FillRounded(AxisRect(vertical, fillFrom, at, crossCenter, thickness), round,
                            fillColor_);
    }
    if (!handleVisible_) return;

    const float d = std::min(cross, axisEnd - axisStart);
    const Vec2 center = vertical ? Vec2{crossCenter, at} : Vec2{at, crossCenter};
    const auto disc = [&](float diameter, Vec2 c, Color color) {
        painter.FillRounded({c.x - diameter * 0.5f, c.y - diameter * 0.5f, diameter, diameter},
                            diameter * 0.5f, color);
    };
    // Painted from back to front: the drag halo, a shadow 2 pixels lower, the handle and its
    // centre dot. The halo, at 1.3 times the handle's space, reaches beyond it.
    if (dragging_) disc(d * 1.3f, center, fillColor_.WithAlpha(0.25f));
    disc(d * 0.9f, {center.x, center.y + 2}, Color{0, 0, 0, 0.3f});
    const Color handle = locked ? handleColor_ * Color{0.72f, 0.72f, 0.75f, 1} : handleColor_;
    disc(d * 0.9f, center, handle);
    disc(d * 0.34f, center, locked ? Color::Hex(0x7d8594) : fillColor_);
}

}  // namespace oy
