#pragma once
// "Showcase": the platform's test scene. It shows every kind of widget laid out the way the
// game's dashboard is (hold buttons in the bottom-left corner, a throttle lever bottom right,
// a banner at the top, a log on the left, a faded info panel on the right, a demo panel in the
// middle) over the game's launch site by the sea, drawn with the game's own art: sky, clouds,
// waves, the pad and its tower, the rocket lighting its engines, and the drone hovering nearby.
//
// Window, replay and rendering tests drive it by its control paths:
//   Canvas/Demo/ClickMe (240 x 88, centred on the canvas), Canvas/Demo/ClickCount,
//   Canvas/Demo/Locked (not interactable), Canvas/Demo/TogglePanel (shows and hides
//   Canvas/InfoPanel), Canvas/Thrusters/{Up,Down,Left,Right} (hold buttons),
//   Canvas/Throttle (0..1).
// The builder registers the "Showcase" state-dump section: clicks, upHeld, downHeld, leftHeld,
// rightHeld, upPresses and throttle, read from the loaded scene (zeros once it is gone).

namespace oy {

class Scene;

void BuildShowcaseScene(Scene& scene);

}  // namespace oy
