/*
 * Supplies constants for a stage whose drones turn home in opposite directions.
 */
#include "animations/ConstructionPod2Anime.hpp"

namespace oy {

const PodStage ConstructionPod2Anime::stage{
    1, 2, {"pod1", "pod3"}, {"pod2", "joint"}, false, true, 2,
};

}  // namespace oy
