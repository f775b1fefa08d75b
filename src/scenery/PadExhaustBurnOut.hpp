#pragma once
// The pad's exhaust (the glow on the deck and the dust clouds rolling out from under the rocket)
// dies down once the rocket has climbed away: the rocket shows it at ignition and nothing hides
// it again, so this script, on the exhaust object, lets the clouds roll for kRollFrames, then
// stops them emitting and fades the glow out over kFadeFrames, and hides the object when the
// glow is gone and the last cloud has drifted away. Units: frame ticks (30 a second).

#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class ParticleEffect;
class Sprite;

class PadExhaustBurnOut : public Script {
  public:
    // Scene-supplied: the glow and the dust clouds.
    Ref<Sprite> glow;
    std::vector<Ref<ParticleEffect>> clouds;
    // The glow's transparency while the exhaust billows.
    float glowAlpha = 1;

    // The rocket leaves the pad 5 s after ignition and is clear of its own exhaust a few seconds
    // later: 14 s of billowing, then 4 s of fading, so the pad is clean long before any drone
    // comes back to land beside it.
    static constexpr int kRollFrames = 14 * 30;
    static constexpr int kFadeFrames = 4 * 30;

    void OnActivate() override;
    void OnFrame() override;

    int Frames() const { return frames_; }

  private:
    void SetGlow(float alpha);

    int frames_ = 0;
};

}  // namespace oy
