#include "platform/GameLoop.hpp"

#include "platform/SettingsStore.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/Camera.hpp"

namespace oy {

void GameLoop::RunFrame() {
    ++frames_;
    if (Scene* scene = director_.Active()) scene->BeginFrame();
    for (FrameListener* listener : listeners_) listener->BeforeFrame(*this);
    for (FrameListener* listener : listeners_) listener->AfterInput(*this);

    // Input may have changed the scene (a script's step can load one); read it again.
    if (Scene* scene = director_.Active()) {
        for (int owed = scene->GetClock().OwedPhysicsTicks(); owed > 0; --owed) {
            scene->PhysicsTick();
        }
        scene->RunDelayedCalls();
        scene->FrameTick();
        scene->FlushDestroyed();
        // Sound moves on in simulated time, so a headless run hears (and decides) the same.
        AudioMixer& mixer = AudioMixer::Shared();
        if (const Camera* camera = Camera::Main(*scene)) {
            mixer.SetListener(camera->Owner().transform.Position().XY());
        }
        mixer.Advance(Clock::kFrameDelta);
    }
    director_.ApplyPending();
    SettingsStore::Shared().SaveIfDirty();
    for (FrameListener* listener : listeners_) listener->AfterFrame(*this);
}

}  // namespace oy
