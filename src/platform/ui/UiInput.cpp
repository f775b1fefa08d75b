/*
 * Turns pointer events and scripted calls into calls on widgets. A Down event picks a target
 * through TargetAt, which walks the laid-out widgets, and stores a handle to it under the
 * pointer's id; later Move, Up and Cancel events look that handle up instead of searching again.
 * End is the single way out of a capture, for lifted, cancelled and repeated pointers alike.
 * Scripted calls bypass the captures and act on the Button or Slider found by path.
 */
#include "platform/ui/UiInput.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {
namespace {

template <class T>
T* ControlAt(Scene& scene, std::string_view path) {
    // A missing object and an object without a T both give null, so callers report them alike.
    SceneObject* object = scene.FindByPath(path);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

bool UiInput::IsCaptured(long pointerId) const {
    const auto found = captured_.find(pointerId);
    // An entry can outlast its widget, so the handle is tested as well.
    return found != captured_.end() && found->second;
}

void UiInput::Handle(Scene& scene, const PointerEvent& event, Vec2 canvasSize) {
    switch (event.phase) {
        case PointerPhase::Down: {
            // The id is still held, so its old widget gets a cancelled PointerUp first; otherwise
            // the new capture would overwrite the entry and that widget would not hear of the end.
            if (captured_.count(event.id)) End(event.id, event, canvasSize, true);
            Rect targetRect;
            Widget* target = TargetAt(scene, event.position, canvasSize, &targetRect);
            if (!target) return;
            captured_[event.id] = Ref<Widget>(target);
            target->PointerDown(event.id, event.position, targetRect);
            return;
        }
        case PointerPhase::Move: {
            const auto found = captured_.find(event.id);
            if (found == captured_.end()) return;
            if (Widget* widget = found->second.Get()) {
                // The rectangle is worked out anew, as the widget may have moved since the pointer
                // went down.
                widget->PointerMove(event.id, event.position, widget->RectOf(canvasSize));
            }
            return;
        }
        case PointerPhase::Up:
            End(event.id, event, canvasSize, false);
            return;
        case PointerPhase::Cancel:
            End(event.id, event, canvasSize, true);
            return;
    }
}

void UiInput::SetCanvasPixelsPerDip(float pixels) {
    pixelsPerDip_ = pixels > 0 ? pixels : 1;
}

Rect UiInput::TouchArea(const Rect& rect) const {
    const float finger = kTouchDips * pixelsPerDip_;
    // At 1.75 pixels per dip a finger is 84 pixels, so a 56-pixel side grows by 14 at each end. A
    // side of 84 or more does not grow.
    const float growX = std::max(0.0f, (finger - rect.w) * 0.5f);
    const float growY = std::max(0.0f, (finger - rect.h) * 0.5f);
    return {rect.x - growX, rect.y - growY, rect.w + 2 * growX, rect.h + 2 * growY};
}

Widget* UiInput::TargetAt(const Scene& scene, Vec2 position, Vec2 canvasSize, Rect* rect) const {
    Widget* onTop = nullptr;  // the topmost widget drawn under the pointer
    Rect onTopRect;
    Widget* nearest = nullptr;  // the nearest control whose touch area holds the pointer
    Rect nearestRect;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Draw order: the last widget under the pointer is the topmost.
    UiLayout::Walk(
        scene, canvasSize,
        [&](Widget& widget, const Rect& drawn, const WidgetState& state) {
            // Skipped widgets do not block the pointer: a control beneath a locked one can still
            // be chosen.
            if (!state.inputAllowed || !widget.TakesPointers()) return;
            if (drawn.Contains(position)) {
                onTop = &widget;
                onTopRect = drawn;
                return;
            }
            if (!TouchArea(drawn).Contains(position)) return;
            // Zero while the pointer is level with the rectangle, otherwise the gap to the nearer
            // edge: for a span from 100 to 156, a pointer at 165 gives 9. Squared distances are
            // enough for comparing.
            const float dx = std::max({drawn.x - position.x, 0.0f, position.x - drawn.Right()});
            const float dy = std::max({drawn.y - position.y, 0.0f, position.y - drawn.Bottom()});
            const float distance = dx * dx + dy * dy;
            // A tie goes to the one drawn later, on top.
            if (distance <= nearestDistance) {
                nearest = &widget;
                nearestRect = drawn;
                nearestDistance = distance;
            }
        },
        true);
    Widget* target = onTop ? onTop : nearest;
    // The caller's rectangle is left untouched when there is no target.
    if (target && rect) *rect = onTop ? onTopRect : nearestRect;
    return target;
}

void UiInput::End(long id, const PointerEvent& event, Vec2 canvasSize, bool cancelled) {
    const auto found = captured_.find(id);
    if (found == captured_.end()) return;
    // The handle is copied and the entry erased before the widget is called, so code run by
    // PointerUp finds this pointer already free and cannot end it twice.
    const Ref<Widget> widget = found->second;
    captured_.erase(found);
    if (Widget* w = widget.Get()) {
        // A finger lifted within the touch area is lifted on the control (a tap beside a small
        // button clicks it), so it is handed over at the nearest point of the drawn rectangle.
        const Rect rect = w->RectOf(canvasSize);
        Vec2 position = event.position;
        if (TouchArea(rect).Contains(position)) {
            // Contains leaves out the right and bottom edges, so the upper limit is the last float
            // before them. With x from 100 to 150, a lift at 153 becomes just under 150. A lift
            // outside the touch area keeps its real position.
            position.x = std::clamp(position.x, rect.x, std::nextafter(rect.Right(), rect.x));
            position.y = std::clamp(position.y, rect.y, std::nextafter(rect.Bottom(), rect.y));
        }
        w->PointerUp(id, position, rect, cancelled);
    }
}

void UiInput::CancelAll(Vec2 canvasSize) {
    // End erases the entry before it calls the widget, so the loop advances; starting from begin()
    // each time keeps it valid if that call changes the map.
    while (!captured_.empty()) {
        PointerEvent event;
        event.id = captured_.begin()->first;
        event.phase = PointerPhase::Cancel;
        End(event.id, event, canvasSize, true);
    }
}

bool UiInput::PressControl(Scene& scene, std::string_view path) {
    Button* button = ControlAt<Button>(scene, path);
    if (!button) return false;
    button->Press(kScriptPointer);
    return true;
}

bool UiInput::ReleaseControl(Scene& scene, std::string_view path) {
    Button* button = ControlAt<Button>(scene, path);
    if (!button) return false;
    button->Release(kScriptPointer, true);
    return true;
}

bool UiInput::ClickControl(Scene& scene, std::string_view path) {
    Button* button = ControlAt<Button>(scene, path);
    if (!button) return false;
    // Both halves use the same pointer id, so the release belongs to this press.
    button->Press(kScriptPointer);
    button->Release(kScriptPointer, true);
    return true;
}

bool UiInput::SetSlider(Scene& scene, std::string_view path, float value) {
    Slider* slider = ControlAt<Slider>(scene, path);
    if (!slider) return false;
    // No pointer routing takes place here, so the slider's own flag and the groups above it are
    // checked before the value is set.
    if (slider->IsInteractable() && slider->InputAllowedInHierarchy()) slider->SetValue(value);
    return true;
}

std::vector<std::string> UiInput::ListControls(const Scene& scene) {
    std::vector<std::string> controls;
    for (const auto& object : scene.Objects()) {
        // Objects waiting to be destroyed are left out, though they are still in the scene's list.
        if (object->IsDestroyPending()) continue;
        for (const auto& component : object->Components()) {
            if (dynamic_cast<const Button*>(component.get())) {
                controls.push_back("button " + object->Path());
            } else if (dynamic_cast<const Slider*>(component.get())) {
                controls.push_back("slider " + object->Path());
            }
        }
    }
    return controls;
}

}  // namespace oy
