#include <gtest/gtest.h>

#include "drone/DroneFixture.hpp"

namespace oy {
namespace {

class StandardSpaceStationBuilderTest : public test::DroneTest {};

TEST_F(StandardSpaceStationBuilderTest, DriftAwayReleasesTheStabiliserAndThrustsDownForTwoSeconds) {
    Build({3000, 5000, 0});
    board->commandmodstabiliser = true;
    StandardSpaceStationBuilder* builder = Active().FindScript<StandardSpaceStationBuilder>();
    ASSERT_NE(builder, nullptr);
    builder->DriftAway();
    EXPECT_FALSE(board->commandmodstabiliser);
    EXPECT_TRUE(board->navthrustdown);
    for (int frame = 0; frame < 57; ++frame) loop.RunFrame();  // 1.9 s
    EXPECT_TRUE(board->navthrustdown);
    for (int frame = 0; frame < 6; ++frame) loop.RunFrame();
    EXPECT_FALSE(board->navthrustdown);
    EXPECT_EQ(log->said, (test::Said{"CommandMod# Auto undock sequence triggered",
                                     "CommandMod# Auto undock sequence complete"}));
}

}  // namespace
}  // namespace oy
