#pragma once
// Every sound of the game, synthesised in code once when the program starts and found by name:
//
//   loops (their end runs into their start without a click):
//     "EngineRumble"  low roaring noise with a deep hum: the rocket engines
//     "ThrusterHiss"  filtered hiss with a slight flutter: the drone's thrusters
//     "Alarm"         two alternating tones, half a second each
//     "GearMotor"     motor whine with a gear grind: the landing gear
//     "Rotor"         the chop of helicopter blades over an engine hum
//   one-shots (they begin and end in silence):
//     "Beep"          a short dashboard beep
//     "Countdown"     a short tick, one per countdown second
//     "Clunk"         a heavy docking clunk
//     "Boink"         a soft, springy collision
//     "Separation"    a bang with a long noise tail: stage separation
//     "Dock"          latches snapping shut and air hissing in: docking complete
//
// Synthesis is additive tones, filtered noise and envelopes; the noise comes from a generator of
// its own with a fixed seed per clip, so every run makes the same samples and the game's random
// numbers are untouched. The library never changes after construction: clip pointers it hands
// out stay valid as long as it lives (the shared one lives for the whole program).

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace oy {

class ClipLibrary {
  public:
    // Synthesises every clip (a few milliseconds).
    ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The clip of that name, or nullptr.
    const AudioClip* Find(std::string_view name) const;
    // Every clip, in the order of the list above.
    const std::vector<AudioClip>& Clips() const { return clips_; }

    // The program's library, made on first use (the program asks for it at start).
    static const ClipLibrary& Shared();

  private:
    std::vector<AudioClip> clips_;
};

}  // namespace oy
