#include "menus/InterfaceScale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

float InterfaceScale::Current() {
    return RenderContext::InterfaceScaleInUse();
}

void InterfaceScale::ApplyStored() {
    // 0 (never stored) leaves the choice to the screen.
    RenderContext::SetInterfaceScale(PlayerPrefsManager::GetInterfaceScale());
}

float InterfaceScale::Store(float scale) {
    const float stepped = std::round(scale / kStep) * kStep;
    const float kept =
        std::clamp(stepped, RenderContext::kMinInterfaceScale, RenderContext::kMaxInterfaceScale);
    PlayerPrefsManager::SetInterfaceScale(kept);
    ApplyStored();
    return kept;
}

int InterfaceScale::Percent(float scale) {
    return static_cast<int>(std::lround(scale * 100));
}

}  // namespace oy
