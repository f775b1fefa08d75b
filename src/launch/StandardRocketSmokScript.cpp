#include "launch/StandardRocketSmokScript.hpp"

#include "platform/Random.hpp"

namespace oy {

void StandardRocketSmokScript::OnCreate() {
    // A look only: drawn from the effects' stream so puffs never shift the game's own numbers.
    scale = Random::EffectRange(kMinScale, kMaxScale);
    OwnTransform().SetLocalScale({scale, scale, scale});
    life = kLife;
}

void StandardRocketSmokScript::OnFrame() {
    --life;
    if (life <= 0) GetScene().Destroy(Object());
}

}  // namespace oy
