#pragma once
// The construction pod's third stage: three pods and a joint, built after the third delivery
// (animator 2, build stage 3 or more); records podbuildanime and animator 3.
// The work is ConstructionPodAnime's; this class gives its stage table.

#include "animations/ConstructionPodAnime.hpp"

namespace oy {

class ConstructionPod1Anime : public ConstructionPodAnime {
  public:
    static const PodStage stage;

    ConstructionPod1Anime() : ConstructionPodAnime(stage) {}
};

}  // namespace oy
