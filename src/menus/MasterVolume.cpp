/*
 * Tests whether a volume was stored before reading it, so a stored 0 stays distinct from none.
 */
#include "menus/MasterVolume.hpp"

#include "platform/audio/AudioMixer.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

float MasterVolume::Current() {
    return PlayerPrefsManager::HasMasterVolume() ? PlayerPrefsManager::GetMasterVolume() : kDefault;
}

void MasterVolume::ApplyStored() {
    AudioMixer::Shared().SetMasterVolume(Current());
}

}  // namespace oy
