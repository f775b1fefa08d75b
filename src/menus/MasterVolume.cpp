#include "menus/MasterVolume.hpp"

#include "platform/audio/AudioMixer.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

void MasterVolume::ApplyStored() {
    const float volume =
        PlayerPrefsManager::HasMasterVolume() ? PlayerPrefsManager::GetMasterVolume() : kDefault;
    AudioMixer::Shared().SetMasterVolume(volume);
}

}  // namespace oy
