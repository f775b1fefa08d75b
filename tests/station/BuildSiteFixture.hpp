#pragma once
// A small build site: the blackboard and the animation progress (both loading the test's store
// when the scene is created), the dashboard panel (for the thrust-down flag), a recording log,
// and the station builder with every one of its scene parts as an inactive object named after
// its field. Parts() lists them so that a test can give the builder none at all.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class BuildSiteTest : public StateTest {
  protected:
    using B = StandardSpaceStationBuilder;
    using Part = std::pair<const char*, ObjectHandle B::*>;

    static const std::vector<Part>& Parts() {
        static const std::vector<Part> parts = {
            {"buildbutton", &B::buildbutton},
            {"spacestationpayload", &B::spacestationpayload},
            {"constructionpod3anime", &B::constructionpod3anime},
            {"constructionpod2anime", &B::constructionpod2anime},
            {"constructionpod1anime", &B::constructionpod1anime},
            {"fuelpodanime", &B::fuelpodanime},
            {"satellite", &B::satellite},
            {"satellite2", &B::satellite2},
            {"satellite3", &B::satellite3},
            {"telescope", &B::telescope},
            {"constructionpodpayload", &B::constructionpodpayload},
            {"airlock1", &B::airlock1},
            {"airlock2", &B::airlock2},
            {"lab2", &B::lab2},
            {"lab3", &B::lab3},
            {"lab4", &B::lab4},
            {"lab5", &B::lab5},
            {"hab1", &B::hab1},
            {"hab2", &B::hab2},
            {"cmdpod", &B::cmdpod},
            {"compod", &B::compod},
            {"stoprepod", &B::stoprepod},
            {"pod3inplace", &B::pod3inplace},
            {"pod2inplace", &B::pod2inplace},
            {"pod1inplace", &B::pod1inplace},
            {"dummypayload1", &B::dummypayload1},
            {"dummypayload2", &B::dummypayload2},
            {"dummypayload3", &B::dummypayload3},
            {"dummypayload4", &B::dummypayload4},
            {"payloaddummyscreen", &B::payloaddummyscreen},
            {"drone1", &B::drone1},
            {"drone2", &B::drone2},
            {"spacestationfull", &B::spacestationfull},
            {"moonlanderfull", &B::moonlanderfull},
            {"constructionpodmaster", &B::constructionpodmaster},
            {"radarhighlight", &B::radarhighlight},
        };
        return parts;
    }

    // Starts the next case of a table: an empty store, a clean debug log and every class-wide
    // value back at its start (the next Load replaces the scene).
    void NextCase() {
        caseStore = std::make_unique<SettingsStore>();
        SettingsStore::InstallShared(caseStore.get());
        DebugLog::Clear();
        ClassValuesRegistry::ResetAll();
    }

    // Loads the site from the store as it stands; with `withParts` false the builder gets no
    // scene parts, as in today's game scene.
    void Load(bool withParts = true) {
        director.Register("Game", [this, withParts](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AnimationController").Add<AnimationController>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            builder = &scene.CreateObject("Builder").Add<B>();
            if (!withParts) return;
            for (const Part& part : Parts()) {
                SceneObject& object = scene.CreateObject(part.first);
                object.SetActive(false);
                builder->*part.second = object.Handle();
            }
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
    }

    // Whether the part of that field name is shown.
    bool Shown(const char* name) { return director.Active()->FindByPath(name)->IsActiveSelf(); }
    // The names of the parts shown, in the order of Parts().
    std::vector<std::string> ShownParts() {
        std::vector<std::string> shown;
        for (const Part& part : Parts()) {
            if (Shown(part.first)) shown.emplace_back(part.first);
        }
        return shown;
    }
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) {
            loop.RunFrame();
        }
    }

    std::unique_ptr<SettingsStore> caseStore;
    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    B* builder = nullptr;
};

}  // namespace oy::test
