#include "scenes/game/GameMoonlanderParts.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace oy {

// The drones take the vehicle's parts in turn: 73 for drone 1, 72 for drone 2, each once, with
// names the scene can tell apart.
TEST(GameMoonlanderParts, TheDronesShareEveryPartOnceWithUniqueNames) {
    const auto one = MoonDroneParts(1), two = MoonDroneParts(2);
    EXPECT_EQ(one.size(), static_cast<std::size_t>(kMoonDrone1Parts));
    EXPECT_EQ(two.size(), static_cast<std::size_t>(kMoonDrone2Parts));
    std::set<const MoonPart*> parts(one.begin(), one.end());
    parts.insert(two.begin(), two.end());
    EXPECT_EQ(parts.size(), MoonVehicleParts().size());
    std::set<std::string> names;
    for (const MoonPart& part : MoonVehicleParts()) {
        EXPECT_TRUE(names.insert(part.name).second) << part.name;
    }
}

}  // namespace oy
