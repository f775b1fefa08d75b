#pragma once
// Puts the stored master volume into the sound: the options page stores it, this applies it to
// the shared AudioMixer. When no volume was ever stored (a first start) the sound plays at full
// volume rather than silent. The program calls ApplyStored() at start; the options page calls it
// after every store.

namespace oy {

class MasterVolume {
  public:
    MasterVolume() = delete;

    // Volume used when none was ever stored.
    static constexpr float kDefault = 1.0f;

    static void ApplyStored();
};

}  // namespace oy
