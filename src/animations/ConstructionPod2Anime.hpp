#pragma once
// The construction pod's second stage: three pods and a joint, built after the second delivery
// (animator 1, build stage 2 or more); records podbuildanime and animator 2.
// The work is ConstructionPodAnime's; this class gives its stage table.

#include "animations/ConstructionPodAnime.hpp"

namespace oy {

class ConstructionPod2Anime : public ConstructionPodAnime {
  public:
    static const PodStage stage;

    ConstructionPod2Anime() : ConstructionPodAnime(stage) {}
};

}  // namespace oy
