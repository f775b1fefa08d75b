/*
 * Supplies the frame stage's table; both lists hold ten names, and their order is the order of
 * placing.
 */
#include "animations/ConstructionPod3Anime.hpp"

namespace oy {

const PodStage ConstructionPod3Anime::stage{
    0,
    1,
    {"rail1", "rail11", "rail2", "rail21", "rail3", "rail31", "rail4", "rail41", "rail5", "rail51"},
    {"joint", "toprail1", "toprail2", "bottomrail1", "bottomrail2", "strut1", "strut2", "strut3",
     "sign1", "sign2"},
    true,
    true,
    1,
};

}  // namespace oy
