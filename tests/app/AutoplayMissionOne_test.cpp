// Mission one played unattended from an empty store, as `orbitalyard --headless --autoplay
// --until-stage 4` plays it: four launches, deliveries, landings and recoveries, until the
// construction fuel pod is placed.

#include <gtest/gtest.h>

#include "support/ScriptRuns.hpp"
#include "support/UnattendedRuns.hpp"

namespace oy {
namespace {

// Mission one is four cycles of some minutes each; the bound only stops a run that never gets
// there, well before CI's limit.
const std::vector<std::string> kBound = {"--seconds", "6000"};
constexpr std::chrono::seconds kWallLimit(300);

TEST(AutoplayMissionOne, FromAnEmptyStoreTheFuelPodIsPlacedWithNoDroneLost) {
    test::TempFolder folder;
    const test::UnattendedResult run = test::RunAutoplay(folder, 4, 3, kBound, kWallLimit);
    ASSERT_EQ(run.program.status, 0) << run.summary << "\n" << run.program.err;
    EXPECT_EQ(run.summary.substr(0, 29), "autoplay: stage 4 reached in ") << run.summary;
    EXPECT_NE(run.summary.find(", 0 drones used, "), std::string::npos) << run.summary;

    std::string log;
    for (const std::string& line : run.logLines) log += line + "\n";
    EXPECT_EQ(test::MissingInOrder(log, {"StationDrone# Construction pod1 placed in orbit",
                                         "StationDrone# Construction pod2 placed in orbit",
                                         "StationDrone# Construction pod3 placed in orbit",
                                         "StationDrone# Construction fuelpod placed in Orbit"}),
              std::vector<std::string>{})
        << log;
    EXPECT_FALSE(test::LogHas(run, "Loss of Signal")) << log;

    // The progress saved: stage 4, and six drones for the junk mission.
    EXPECT_EQ(test::Stored(run, "Master_Station_Build"), 4);
    EXPECT_EQ(test::Stored(run, "Master_LIVES_Int"), -3);
}

TEST(AutoplayMissionOne, TwoRunsWithTheSameSeedEndWithTheSameStateHash) {
    test::TempFolder one, two;
    const test::UnattendedResult first = test::RunAutoplay(one, 4, 9, kBound, kWallLimit);
    const test::UnattendedResult second = test::RunAutoplay(two, 4, 9, kBound, kWallLimit);
    ASSERT_EQ(first.program.status, 0) << first.summary << "\n" << first.program.err;
    ASSERT_EQ(second.program.status, 0) << second.summary << "\n" << second.program.err;
    ASSERT_FALSE(first.stateHash.empty()) << first.summary;
    EXPECT_EQ(first.stateHash, second.stateHash) << first.summary << "\n" << second.summary;
}

}  // namespace
}  // namespace oy
