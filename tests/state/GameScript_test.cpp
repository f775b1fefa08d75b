// A game script reaches the system log and the alert banner through src/state's interfaces:
// found on creation (or at first use), and null-safe in a scene without them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "state/AlertBanner.hpp"
#include "state/GameScript.hpp"
#include "state/SystemLog.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using test::RecordingBanner;
using test::RecordingLog;
using test::Said;

// A writer without a creation step of its own, and one whose creation step skips the base's.
class Crew : public GameScript {
  public:
    void Report() {
        Log().RocketUpdate("Main engine start");
        Alert().AbortAlert();
    }
};

class Forgetful : public Crew {
  public:
    void OnCreate() override {}
};

class GameScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { DebugLog::Clear(); }

    template <class Writer>
    Writer& Build(bool withLogAndBanner) {
        Scene::Build build(scene);
        if (withLogAndBanner) {
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            banner = &scene.CreateObject("Banner").Add<RecordingBanner>();
        }
        return scene.CreateObject("Crew").Add<Writer>();
    }

    Scene scene{"Game"};
    RecordingLog* log = nullptr;
    RecordingBanner* banner = nullptr;
};

TEST_F(GameScriptTest, TheLogAndTheBannerAreFoundOnCreationThroughTheirInterfaces) {
    Crew& crew = Build<Crew>(true);
    EXPECT_EQ(crew.syslog.Get(), log);
    EXPECT_EQ(crew.dashboardalerts.Get(), banner);
    crew.Report();
    EXPECT_EQ(log->said, Said{"Rocket# Main engine start"});
    EXPECT_EQ(banner->shown, Said{"Abort"});
    EXPECT_TRUE(DebugLog::Lines().empty());
}

TEST_F(GameScriptTest, AWriterThatSkippedTheBaseCreationStepFindsThemAtFirstUse) {
    Forgetful& crew = Build<Forgetful>(true);
    EXPECT_FALSE(crew.syslog);
    crew.Report();
    EXPECT_EQ(log->said, Said{"Rocket# Main engine start"});
    EXPECT_EQ(banner->shown, Said{"Abort"});
}

TEST_F(GameScriptTest, WithoutThemLinesAndBannersAreDroppedAndEachIsToldOnce) {
    Crew& crew = Build<Crew>(false);
    for (int i = 0; i < 3; ++i) crew.Report();
    const Said expected{"Crew: no system log in this scene; the steps that need it are skipped",
                        "Crew: no alert banner in this scene; the steps that need it are skipped"};
    EXPECT_EQ(DebugLog::Lines(), expected);
}

}  // namespace
}  // namespace oy
