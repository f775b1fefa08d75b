#include "platform/GameLoop.hpp"

#include "platform/AppServices.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/Camera.hpp"

namespace oy {

void GameLoop::RunFrame() {
    ++frames_;
    Keyboard::BeginFrame();
    Scene* scene = director_.Active();
    // The clock moves on unless the game is paused or the last frame it moved on for is still
    // owed its ticks (the game paused during that frame's input).
    if (scene && !IsPaused() && !FrameOwed()) {
        scene->BeginFrame();
        owedFrameLoad_ = director_.LoadCount();
    }
    for (FrameListener* listener : listeners_) listener->BeforeFrame(*this);
    for (FrameListener* listener : listeners_) listener->AfterInput(*this);

    // Input may have changed the scene (a script's step can load one); read it again.
    scene = director_.Active();
    if (scene) {
        const bool simulated = FrameOwed() && !IsPaused();
        if (simulated) {
            owedFrameLoad_ = -1;
            for (int owed = scene->GetClock().OwedPhysicsTicks(); owed > 0; --owed) {
                scene->PhysicsTick();
            }
            scene->RunDelayedCalls();
            scene->FrameTick();
        } else {
            scene->PausedFrameTick();
        }
        scene->FlushDestroyed();
        // Sound moves on in simulated time, so a headless run hears (and decides) the same; a
        // frame that did not simulate moves on only the sounds that play while paused.
        AudioMixer& mixer = AudioMixer::Shared();
        if (const Camera* camera = Camera::Main(*scene)) {
            mixer.SetListener(camera->Owner().transform.Position().XY());
        }
        mixer.SetPaused(IsPaused());
        mixer.Advance(Clock::kFrameDelta, simulated ? AudioMixer::Moving::EverySound
                                                    : AudioMixer::Moving::SoundsWhilePaused);
    }
    director_.ApplyPending();
    SettingsStore::Shared().SaveIfDirty();
    for (FrameListener* listener : listeners_) listener->AfterFrame(*this);
}

bool GameLoop::FrameOwed() const {
    return director_.Active() && owedFrameLoad_ == director_.LoadCount();
}

void GameLoop::SetPaused(PauseReason reason, bool paused) {
    if (reason == PauseReason::Menu) {
        if (Scene* scene = director_.Active()) scene->Pause().Set(reason, paused);
        return;
    }
    const bool begins = paused && !application_.Has(reason);
    application_.Set(reason, paused);
    if (begins) SettingsStore::Shared().SaveIfDirty();
}

bool GameLoop::IsPausedFor(PauseReason reason) const {
    if (reason == PauseReason::Menu) {
        const Scene* scene = director_.Active();
        return scene && scene->Pause().Has(reason);
    }
    return application_.Has(reason);
}

bool GameLoop::IsPaused() const {
    const Scene* scene = director_.Active();
    return application_.IsPaused() || (scene && scene->Pause().IsPaused());
}

bool GameLoop::KeepsScreenAwake() const {
    return AppServices::KeepScreenAwake() && !application_.Has(PauseReason::Background);
}

}  // namespace oy
