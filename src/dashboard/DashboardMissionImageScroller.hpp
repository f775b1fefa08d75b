#pragma once
// The mission image strip of the pad-side panel: a horizontal strip of mission pictures that the
// player scrolls with a slider. The strip is a physics body whose speed follows the slider: the
// slider's value is the speed in world units a second (its sign the direction, right for values
// below 0), and the strip travels between local x 20 (its right stop, the first picture in view)
// and -160 (its left stop, the last picture), standing while the slider is centred.
//
// The strip's object carries a kinematic body without shapes (it meets nothing and feels no
// gravity) and hangs under a parent that never moves, so its local x follows the body's world x
// one to one. Whoever draws the strip reads that local x (the dashboard's MissionStripScreen).
//
// At build stage 13 the slider acts the other way round and the two stops no longer hold: the
// strip is driven left while the slider is below 0 and its x below 20, right while the slider is
// above 0 and its x above -160, so it can run past either end; DefaultLeft brings it back.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class PhysicsBody;
class Slider;

class DashboardMissionImageScroller : public Script {
  public:
    // Where the strip starts and returns to: just inside the right stop.
    static constexpr Vec3 kStartPosition{19.5f, 1.85f, 10};
    static constexpr float kRightStop = 20;
    static constexpr float kLeftStop = -160;

    Ref<Slider> missionslider;  // scene-supplied: speed and direction
    Ref<PhysicsBody> rb2d;      // the strip's body, taken on start and on every activation
    float velocity = 0;         // the slider's value without its sign

    void OnStart() override;
    void OnActivate() override;
    void OnPhysics() override;

    // Returns the strip to its start: slider centred, standing, at kStartPosition.
    void DefaultLeft();

  private:
    void TakeBodyAndReset();
    void Drive(float xVelocity);
};

}  // namespace oy
