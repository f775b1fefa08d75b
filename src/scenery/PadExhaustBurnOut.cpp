/*
 * Runs the exhaust through its phases from a single frame count: full glow, fading glow with the
 * clouds stopped, then a wait for the last particles before the object switches itself off.
 * Activation restarts the count.
 */
#include "scenery/PadExhaustBurnOut.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void PadExhaustBurnOut::OnActivate() {
    // Shown afresh (a second ignition in the same scene): billow from the start again.
    frames_ = 0;
    SetGlow(glowAlpha);
}

void PadExhaustBurnOut::OnFrame() {
    ++frames_;
    if (frames_ < kRollFrames) return;
    // The equality makes the stop happen once, on the first frame of the fade.
    if (frames_ == kRollFrames) {
        for (const Ref<ParticleEffect>& cloud : clouds) Stop(cloud, "clouds");
    }
    // At frame 480, 60 of the 120 fade frames have passed and left is 0.5; the min holds it at 0
    // from frame 540 on.
    const float left = 1 - std::min(1.0f, static_cast<float>(frames_ - kRollFrames) / kFadeFrames);
    SetGlow(glowAlpha * left);
    if (left > 0) return;
    // A cloud whose reference is empty counts as gone, so it cannot keep the object active.
    const bool cloudsGone = std::none_of(clouds.begin(), clouds.end(), [](const auto& cloud) {
        const ParticleEffect* effect = cloud.Get();
        return effect && effect->IsAlive();
    });
    if (cloudsGone) Owner().SetActive(false);
}

void PadExhaustBurnOut::SetGlow(float alpha) {
    if (Sprite* sprite = Need(glow, "glow")) {
        Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

}  // namespace oy
