#pragma once
// Routes pointers (the mouse and each finger, in logical canvas pixels) to the interface of a
// scene: a pointer that goes down is given to the topmost widget under it that takes pointers
// (the reverse of draw order), skipping what panel groups lock; that widget keeps the pointer
// (moves, up, cancel) until it is lifted, even when it moves off the widget. Each pointer id is
// routed on its own, so several fingers work several controls at once.
//
// A finger needs about 48 device-independent pixels (dips): a control drawn smaller than that
// (a phone shows a 56-pixel control at about 32 dips) is also reached by a pointer that lands
// beside it, within its touch area: its drawn rectangle grown to 48 dips each way, centred on it.
// A pointer on a widget's drawn rectangle always goes to that widget (the topmost one); only a
// pointer on no drawn rectangle goes to a touch area, the nearest control's where several overlap.
//
// Controls can also be worked by their scene path ("Canvas/Dashboard/Launch"), for input scripts
// and tests. Those calls return false when no such control exists; a control that exists but is
// hidden or not interactable does nothing and they return true, as a player's tap would.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/UiLayout.hpp"

namespace oy {

class Scene;
class Widget;

class UiInput {
  public:
    // The pointer id that scripted presses hold a button with.
    static constexpr long kScriptPointer = -2;

    void Handle(Scene& scene, const PointerEvent& event, Vec2 canvasSize);
    // Logical canvas pixels in one dip (RenderContext::CanvasPixelsPerDip); 1 until told.
    void SetCanvasPixelsPerDip(float pixels);
    static constexpr float kTouchDips = 48;
    // The widget a pointer going down at `position` is given to, and its drawn rectangle; null
    // when none takes it.
    Widget* TargetAt(const Scene& scene, Vec2 position, Vec2 canvasSize, Rect* rect) const;
    // The touch area of a control drawn in `rect`, in logical pixels.
    Rect TouchArea(const Rect& rect) const;
    // Ends every held pointer as cancelled (the window lost focus, the scene changes).
    void CancelAll(Vec2 canvasSize);
    bool IsCaptured(long pointerId) const;

    // Scripted control by path.
    bool PressControl(Scene& scene, std::string_view path);
    bool ReleaseControl(Scene& scene, std::string_view path);
    bool ClickControl(Scene& scene, std::string_view path);
    bool SetSlider(Scene& scene, std::string_view path, float value);
    // "button Canvas/Launch", "slider Canvas/Throttle": every button and slider of the scene in
    // object order, active or not.
    static std::vector<std::string> ListControls(const Scene& scene);

  private:
    void End(long id, const PointerEvent& event, Vec2 canvasSize, bool cancelled);

    std::map<long, Ref<Widget>> captured_;
    float pixelsPerDip_ = 1;
};

}  // namespace oy
