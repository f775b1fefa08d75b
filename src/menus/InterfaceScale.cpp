/*
 * Sits between the stored interface scale and the renderer, so that a stored value is already
 * rounded and within range.
 */
#include "menus/InterfaceScale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

float InterfaceScale::Current() {
    // 0 is what a store without the key reads.
    const float stored = PlayerPrefsManager::GetInterfaceScale();
    return stored > 0 ? stored : RenderContext::kDefaultInterfaceScale;
}

void InterfaceScale::ApplyStored() {
    RenderContext::SetInterfaceScale(Current());
}

float InterfaceScale::Store(float scale) {
    // With steps of 0.05, 0.87 gives 17.4, rounds to 17 and becomes 0.85.
    const float stepped = std::round(scale / kStep) * kStep;
    const float kept =
        std::clamp(stepped, RenderContext::kMinInterfaceScale, RenderContext::kMaxInterfaceScale);
    PlayerPrefsManager::SetInterfaceScale(kept);
    ApplyStored();
    return kept;
}

int InterfaceScale::Percent(float scale) {
    // Rounds because a float just under 0.95 would be cut to 94.
    return static_cast<int>(std::lround(scale * 100));
}

}  // namespace oy
