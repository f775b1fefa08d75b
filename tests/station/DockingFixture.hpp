#pragma once
// A small scene for the drone's docking box: the blackboard, the dashboard panel (the thrust
// flags), a recording log and banner, the junk field with a template per satellite look, the
// camera controller and the task board, and a drone "Drone0" whose child "DockingBox" carries the
// docking script with its sixteen carried pictures (hidden) and its two sounds. One-shot sounds
// go to a mixer of the test's own. Contacts are made by hand with Touch.

#include <cmath>
#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "launch/CameraScript.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/CommandModDockingScript.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

using Docking = CommandModDockingScript;

// Every carried picture of the docking script, by its field name.
struct CarriedField {
    const char* name;
    ObjectHandle Docking::*field;
};
inline const CarriedField kCarriedFields[] = {
    {"payload", &Docking::payload},
    {"satellite", &Docking::satellite},
    {"satellite2", &Docking::satellite2},
    {"satellite3", &Docking::satellite3},
    {"telescope", &Docking::telescope},
    {"airlock1", &Docking::airlock1},
    {"airlock2", &Docking::airlock2},
    {"hab1", &Docking::hab1},
    {"hab2", &Docking::hab2},
    {"lab2", &Docking::lab2},
    {"lab3", &Docking::lab3},
    {"lab4", &Docking::lab4},
    {"lab5", &Docking::lab5},
    {"cmdpod", &Docking::cmdpod},
    {"storepod", &Docking::storepod},
    {"commpod", &Docking::commpod},
};

class DockingTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        mixer.StopAll();  // a case run again in the same test starts silent
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<RecordingLog>();
            scene.CreateObject("Banner").Add<RecordingBanner>();
            field = &scene.CreateObject("Junk").Add<StandardSatelliteControl>();
            // The replacement satellites are bare objects named after their look.
            field->satellite = {"Look1", [](SceneObject&) {}};
            field->satellite2 = {"Look2", [](SceneObject&) {}};
            field->satellite3 = {"Look3", [](SceneObject&) {}};
            scene.CreateObject("Camera").Add<CameraScript>();
            scene.CreateObject("Tasks").Add<StandardTaskScript>();
            drone = &scene.CreateObject("Drone0");
            SceneObject& box = scene.CreateObject("DockingBox", drone);
            docking = &box.Add<Docking>();
            for (const CarriedField& carried : kCarriedFields) {
                SceneObject& picture = scene.CreateObject(carried.name, drone);
                picture.SetActive(false);
                docking->*carried.field = picture.Handle();
            }
            docking->boink = &box.Add<AudioSource>("Boink");
            docking->dock = &box.Add<AudioSource>("Dock");
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        StaticsnVariables::damageindicator = 10;
        loop.RunFrame();
    }
    void TearDown() override {
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    Scene& Active() { return *director.Active(); }

    // A contact of the docking box, at the published velocity, with an object tagged `tagName`
    // below a parent named `parentName` (no parent when it is null). Returns the touched object.
    SceneObject& Touch(std::string_view tagName, const char* parentName, Vec2 velocity = {}) {
        StaticsnVariables::cmdmodxvelocity = velocity.x;
        StaticsnVariables::cmdmodyvelocity = velocity.y;
        SceneObject* parent = parentName ? &Active().CreateObject(parentName) : nullptr;
        SceneObject& other = Active().CreateObject("Contact", parent);
        other.SetTag(tagName);
        docking->OnTriggerContact(other);
        return other;
    }
    // The loop run on for this many seconds of scene time.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 30));
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    // The carried pictures shown, by field name, joined with spaces.
    std::string Shown() const {
        std::string out;
        for (const CarriedField& carried : kCarriedFields) {
            if (!(docking->*carried.field)->IsActiveSelf()) continue;
            out += (out.empty() ? "" : " ") + std::string(carried.name);
        }
        return out;
    }
    bool Has(const std::string& line) const {
        for (const std::string& said : log->said) {
            if (said == line) return true;
        }
        return false;
    }

    AudioMixer mixer;
    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    StandardSatelliteControl* field = nullptr;
    SceneObject* drone = nullptr;
    Docking* docking = nullptr;
};

}  // namespace oy::test
