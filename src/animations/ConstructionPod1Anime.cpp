/*
 * Supplies the shared stage code with this stage's constants and part lists.
 */
#include "animations/ConstructionPod1Anime.hpp"

namespace oy {

const PodStage ConstructionPod1Anime::stage{
    2, 3, {"pod1", "pod3"}, {"pod2", "joint"}, true, false, 3,
};

}  // namespace oy
