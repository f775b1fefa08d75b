#pragma once
// The thrusters of a station build drone fire while the drone moves: the build animations move
// the drones by setting their positions, so this script watches its own object and plays the
// flames on every frame tick in which the drone has moved (flying to a part, carrying it, going
// home), and stops them once it holds still (while its part turns or grows in place, or at home).
// Units: world units; a move shorter than kStill a frame counts as holding still.

#include <vector>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class ParticleEffect;

class BuildDroneThrusters : public Script {
  public:
    // Scene-supplied: the drone's thruster flames and their sound.
    std::vector<Ref<ParticleEffect>> flames;
    Ref<AudioSource> sound;

    // Smaller than any step of the build animations (0.3 a frame), larger than rounding.
    static constexpr float kStill = 0.001f;

    void OnActivate() override;
    void OnFrame() override;

    bool Firing() const { return firing_; }

  private:
    void Fire(bool firing);

    Vec3 last_;
    bool firing_ = false;
};

}  // namespace oy
