#pragma once
// The master volume the game plays at, from the stored one: the options page stores it, this
// applies it to the shared AudioMixer. When no volume was ever stored (a first start) the sound
// plays at full volume rather than silent, and the options page shows that same full volume, so
// leaving the page does not store a silence nobody chose. A stored 0 is the player's choice and
// stays silent. The program calls ApplyStored() at start; the options page calls it after every
// store. Volumes run from 0 (silent) to 1 (full).

namespace oy {

class MasterVolume {
  public:
    MasterVolume() = delete;

    // Volume used when none was ever stored, and the one "Reset to Defaults" stores.
    static constexpr float kDefault = 1.0f;

    // The stored volume, or kDefault when none was ever stored.
    static float Current();
    static void ApplyStored();
};

}  // namespace oy
