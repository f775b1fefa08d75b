#pragma once
// The construction pod's first stage: the frame of rails, struts, the joint and the signs, built
// after the first delivery (animator 0, build stage 1 or more); records podbuildanime and
// animator 1.
// The work is ConstructionPodAnime's; this class gives its stage table.

#include "animations/ConstructionPodAnime.hpp"

namespace oy {

class ConstructionPod3Anime : public ConstructionPodAnime {
  public:
    static const PodStage stage;

    ConstructionPod3Anime() : ConstructionPodAnime(stage) {}
};

}  // namespace oy
