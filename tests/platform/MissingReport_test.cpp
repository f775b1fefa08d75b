/*
 * Checks that a missing name is logged the first time it is reported and not again, however many
 * frames repeat it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/DebugLog.hpp"
#include "platform/MissingReport.hpp"

namespace oy {
namespace {

TEST(MissingReport, EachMissingNameIsToldOnceWithItsOwner) {
    // The log is shared, so lines left by other tests would upset the counts.
    DebugLog::Clear();
    MissingReport missing("DashBoardScript");
    for (int frame = 0; frame < 30; ++frame) {
        missing.Report("geardown");
        missing.Report("stage1audio");
    }
    // Sixty reports of two names leave two lines.
    ASSERT_EQ(DebugLog::Lines().size(), 2u);
    EXPECT_EQ(DebugLog::Lines()[0],
              "DashBoardScript: no geardown in this scene; the steps that need it are skipped");
    EXPECT_TRUE(missing.WasReported("stage1audio"));
    EXPECT_FALSE(missing.WasReported("undock"));
    MissingReport other("OptionsController");  // each script keeps its own list
    other.Report("geardown");
    EXPECT_EQ(DebugLog::Lines().size(), 3u);
}

}  // namespace
}  // namespace oy
