/*
 * Runs the junk field in a small scene and checks what it makes, where, and which buttons it
 * opens. Stored preferences decide what comes at the start, so tests set them before Load; at
 * build stage 4 the field begins by itself, below that it waits for SatellitesActive. Satellites
 * then appear one by one under the running number J::counter, and the same static tells
 * MidGameSatelliteInstantiation which number to replace. Once a satellite or telescope exists, its
 * button depends on the camera focus, the payload flags and the position published in J's statics,
 * which these tests write by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TargetNumbers.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;

// The junk field with a template per kind (bare objects named "Look1" to "Look3"), the
// telescope ("Scope") and ministation ("Mini") templates, the thirteen junk buttons and the
// Moon and Earth buttons, and the shared state.
class SatelliteControlTest : public test::StateTest {
  protected:
    void Load() {
        director.Register("Game", [this](Scene& scene) {
            board = &scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            // Set while the scene is being built, ahead of the first frame, so the field already
            // finds it when it chooses between the two layouts. A test therefore changes `testing`
            // before it calls Load.
            board->testingon = testing;
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            field = &scene.CreateObject("Junk").Add<J>();
            // The builders add nothing, so no drift script moves the satellites and a test can
            // compare their positions exactly even seconds after they were made.
            field->satellite = {"Look1", [](SceneObject&) {}};
            field->satellite2 = {"Look2", [](SceneObject&) {}};
            field->satellite3 = {"Look3", [](SceneObject&) {}};
            field->telescope = {"Scope", [](SceneObject&) {}};
            field->ministation = {"Mini", [](SceneObject&) {}};
            const auto button = [&scene](const std::string& name) {
                return &scene.CreateObject(name).Add<Button>("B");
            };
            // Index i holds the button of satellite i + 1; the tests go back from number n with n
            // - 1.
            for (std::size_t i = 0; i < field->satellitebtn.size(); ++i) {
                field->satellitebtn[i] = button("Sat" + std::to_string(i + 1));
            }
            field->t1 = button("T1");
            field->t2 = button("T2");
            field->x = button("X");
            field->moon = button("MoonButton");
            field->earth = button("EarthButton");
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    Scene& Active() { return *director.Active(); }
    void Seconds(double seconds) {
        // Runs whole frames until the scene's clock has reached the time, so it may overshoot by
        // part of a frame. The small margin keeps rounding in the clock from costing an extra
        // frame when the time is a whole number of frames.
        const double until = Active().GetClock().Time() + seconds;
        while (Active().GetClock().Time() < until - 1e-6) loop.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // The satellites made from the templates, in creation order; only those of template `name`
    // unless it is empty.
    std::vector<const SceneObject*> Made(std::string_view name) {
        // Satellites are told apart by the template name they keep, since nothing here renames
        // them. The pointers belong to the scene and are good only until it changes.
        std::vector<const SceneObject*> found;
        for (const auto& object : Active().Objects()) {
            const std::string& n = object->Name();
            const bool look = n == "Look1" || n == "Look2" || n == "Look3";
            if (look && (name.empty() || n == name)) found.push_back(object.get());
        }
        return found;
    }
    std::vector<Button*> JunkButtons() {
        // The ten satellites first, then both telescopes and the ministation. The Moon and Earth
        // buttons are left out because they follow rules of their own.
        std::vector<Button*> all;
        for (auto& b : field->satellitebtn) all.push_back(b.Get());
        all.push_back(field->t1.Get());
        all.push_back(field->t2.Get());
        all.push_back(field->x.Get());
        return all;
    }
    void ExpectJunkButtons(bool interactable) {
        for (const Button* b : JunkButtons()) EXPECT_EQ(b->IsInteractable(), interactable);
    }

    bool testing = false;
    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    test::RecordingLog* log = nullptr;
    J* field = nullptr;
};

TEST_F(SatelliteControlTest, BelowBuildStage4NothingComesAndTheJunkButtonsStayDisabled) {
    PlayerPrefsManager::SetStationBuild(3);
    Load();
    // Well past the 3.8 s at which a field that had begun would have made its tenth satellite.
    Seconds(6);
    EXPECT_TRUE(Made("").empty());
    EXPECT_EQ(Active().FindByName("Scope"), nullptr);
    EXPECT_EQ(Active().FindByName("Mini"), nullptr);
    ExpectJunkButtons(false);
    // Look 1's colour is what the buttons show before any satellite has given them its own.
    for (const Button* b : JunkButtons()) EXPECT_EQ(b->Colors().normal, J::ColourSet(1).normal);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(SatelliteControlTest, ActivationMakesTenSatellitesFrom2SecondsOnOneEvery0Point2) {
    PlayerPrefsManager::SetStationBuild(3);
    Load();
    // The stored stage is still 3, so this second passes without any satellite, and the times
    // below count from the call that follows.
    Seconds(1);
    field->SatellitesActive();  // the builder's hand-over of the fuel pod
    // The first satellite is due 2 s after the call and the tenth at 2 + 9 * 0.2 = 3.8 s. The
    // checks fall at about 1.95, 2.05 and 3.85 s, close on either side of those moments.
    Seconds(1.95);
    EXPECT_TRUE(Made("").empty());
    Seconds(0.1);
    EXPECT_EQ(Made("").size(), 1u);
    Seconds(1.8);
    EXPECT_EQ(Made("").size(), 10u);
    // Time enough for fifteen more at this pace, so the count shows that the repetition has ended.
    Seconds(3);
    EXPECT_EQ(Made("").size(), 10u);
    // One past the last number: the counter moves on after each satellite, the tenth included.
    EXPECT_EQ(J::counter, 11);
    EXPECT_EQ(log->said, test::Said(10, "MissionControl# Satellite acquired on radar"));
}

TEST_F(SatelliteControlTest, AtStage4TheNormalAndTestingLayoutsArePlaced) {
    // Entry n - 1 of each array belongs to satellite n, and its height follows from the number as
    // 2000 + 100 n. In the normal layout satellite 3 is thus kind 3 at (200, 2300), turned by 225
    // degrees.
    const struct {
        bool testing;
        int kinds[10];
        float xs[10];
        float angles[10];
    } layouts[] = {
        {false,
         {2, 1, 3, 1, 2, 3, 2, 3, 2, 1},
         {-200, 0, 200, 400, 800, 1500, 2000, 2100, 3000, 3100},
         {135, 135, 225, 135, 135, 225, 135, 225, 135, 225}},
        {true,
         {2, 1, 3, 1, 2, 3, 2, 1, 3, 1},
         {-200, 0, 3400, 200, 400, 800, 2000, 2300, 3000, 1500},
         {180, 180, 180, 180, 180, 180, 180, 180, 180, 180}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.testing);
        PlayerPrefsManager::SetStationBuild(4);
        testing = layout.testing;
        Load();
        // The tenth comes at 3.8 s, so all of them are out by now.
        Seconds(4);
        // Creation order is satellite order; the button of each is coloured by its kind.
        const std::vector<const SceneObject*> made = Made("");
        ASSERT_EQ(made.size(), 10u);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            const SceneObject& one = *made[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(one.Name(), "Look" + std::to_string(layout.kinds[n - 1]));
            EXPECT_EQ(one.transform.Position(),
                      (Vec3{layout.xs[n - 1], 2000.0f + 100.0f * static_cast<float>(n), 0}));
            EXPECT_FLOAT_EQ(one.transform.EulerAngles().z, layout.angles[n - 1]);
            const Button& button = *field->satellitebtn[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(button.Colors().normal, J::ColourSet(layout.kinds[n - 1]).normal);
        }
    }
}

TEST_F(SatelliteControlTest, CapturedTelescopesAreNotMadeAgainAndTheirButtonsStayDisabled) {
    // A stored 1 means captured. Each telescope is judged by its own number: with 1 and 0 the
    // first stays away and the second still comes.
    const struct {
        int state1, state2;
        bool made1, made2;
    } cases[] = {
        {0, 0, true, true}, {1, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}};
    for (const auto& c : cases) {
        // `testing` before `::` means the gtest namespace here and not the fixture's bool of the
        // same name, because that lookup passes over variables.
        SCOPED_TRACE(testing::Message() << c.state1 << " " << c.state2);
        ClassValuesRegistry::ResetAll();
        PlayerPrefsManager::SetStationBuild(4);
        PlayerPrefsManager::SetTelescope1(c.state1);
        PlayerPrefsManager::SetTelescope2(c.state2);
        Load();
        // Just past the 2 s start of the sequence, by which time the telescopes are there too.
        Seconds(2.1);
        const SceneObject* one = Active().FindByName("telescope1");
        const SceneObject* two = Active().FindByName("telescope2");
        EXPECT_EQ(one != nullptr, c.made1);
        EXPECT_EQ(two != nullptr, c.made2);
        if (one) {
            EXPECT_EQ(one->transform.Position(), (Vec3{3200, 2670, 0}));
        }
        if (two) {
            EXPECT_EQ(two->transform.Position(), (Vec3{3400, 2170, 0}));
        }
        EXPECT_EQ(field->t1->IsInteractable(), c.made1);
        EXPECT_EQ(field->t2->IsInteractable(), c.made2);
    }
}

TEST_F(SatelliteControlTest, TheMinistationComesUnlessFullySalvaged) {
    // At 10 the station still comes, although little of it is left; 100 marks it as gone, and 101
    // shows that larger numbers count the same.
    const struct {
        int state;
        bool made;
        bool enabled;
    } cases[] = {{0, true, true}, {10, true, true}, {100, false, false}, {101, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PlayerPrefsManager::SetStationBuild(4);
        PlayerPrefsManager::SetMinistation(c.state);
        Load();
        Seconds(2.1);
        const SceneObject* mini = Active().FindByName("Mini");
        EXPECT_EQ(mini != nullptr, c.made);
        if (mini) {
            EXPECT_EQ(mini->transform.Position(), (Vec3{-300, 4000, 0}));
            EXPECT_FLOAT_EQ(mini->transform.EulerAngles().z, 90);
        }
        EXPECT_EQ(field->x->IsInteractable(), c.enabled);
    }
}

TEST_F(SatelliteControlTest, TheButtonsFollowTheCameraFocusAndWhatIsInOrbit) {
    // Stage 3 keeps the field empty, so no newly made satellite opens a button and the positions
    // written below are the sole source of what is in orbit.
    PlayerPrefsManager::SetStationBuild(3);
    Load();
    // The field's start has to be over first, since it zeroes the satellite positions and would
    // wipe out the values set below.
    Frames(1);
    // Satellite 1 at (0, 0.001) is in orbit; satellite 2 at exactly (0, 0) is not; telescope 1
    // only by its x.
    J::sat1x = 0;
    J::sat1y = 0.001f;
    J::t1x = 5;
    J::t1y = 0;
    // The first row is the open case. The next two add one kind of payload each, and either is
    // enough to close every button checked, Earth's included. From the launch pad or the rocket
    // nothing opens, and from the lander the Moon alone.
    const struct {
        int focus;
        bool payload, junk;
        bool sat1, sat2, tel1, moon, earth;
    } cases[] = {
        {focus::kDrone, false, false, true, false, true, false, true},
        {focus::kDrone, true, false, false, false, false, false, false},
        {focus::kDrone, false, true, false, false, false, false, false},
        {focus::kLaunchPad, false, false, false, false, false, false, false},
        {focus::kRocket, false, false, false, false, false, false, false},
        {focus::kLander, false, false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focus << c.payload << c.junk);
        // The drone's focus leaves this button as it is, so it is reset for each row; a true in
        // the lander's row then comes from that frame.
        field->moon->SetInteractable(false);
        board->camerafocus = c.focus;
        board->payloadbool = c.payload;
        board->satellitepayload = c.junk;
        Frames(1);
        EXPECT_EQ(field->satellitebtn[0]->IsInteractable(), c.sat1);
        EXPECT_EQ(field->satellitebtn[1]->IsInteractable(), c.sat2);
        EXPECT_EQ(field->t1->IsInteractable(), c.tel1);
        EXPECT_EQ(field->moon->IsInteractable(), c.moon);
        EXPECT_EQ(field->earth->IsInteractable(), c.earth);
    }
    // Any other focus changes nothing; the drone's focus leaves the Moon button as it was.
    board->payloadbool = board->satellitepayload = false;
    board->camerafocus = focus::kDrone;
    field->moon->SetInteractable(true);
    Frames(1);
    EXPECT_TRUE(field->moon->IsInteractable());
    board->camerafocus = 7;
    // Satellite 1 now counts as out of orbit, which would close its button under the drone's
    // focus. It stays open because focus 7 is not handled, so the buttons are not touched.
    J::sat1y = 0;
    Frames(1);
    EXPECT_TRUE(field->satellitebtn[0]->IsInteractable());
}

TEST_F(SatelliteControlTest, StartClearsTheSatellitePositionsButKeepsTelescopesAndMinistation) {
    // Written before the load: these are statics, so they outlive a scene and stand for what an
    // earlier one left behind.
    J::sat3x = 12;
    J::sat3y = 2300;
    J::t2x = 40;
    J::xstationy = 4000;
    PlayerPrefsManager::SetStationBuild(3);
    Load();
    Frames(1);
    EXPECT_EQ(J::sat3x, 0);
    EXPECT_EQ(J::sat3y, 0);
    EXPECT_EQ(J::t2x, 40);
    EXPECT_EQ(J::xstationy, 4000);
}

TEST_F(SatelliteControlTest, AReplacementTakesTheCapturedNumberAtTheFieldsEdge) {
    // Entry n - 1 is for number n. The height is again 2000 + 100 n, but x is one of the two
    // edges, -200 or 3400, and the look can differ from the first layout: number 4 opens as kind 1
    // at x 400 and returns as look 3 at x 3400.
    const struct {
        int look;
        Vec3 at;
        float angle;
    } expected[] = {{1, {-200, 2100, 0}, 135}, {2, {-200, 2200, 0}, 135}, {2, {-200, 2300, 0}, 225},
                    {3, {3400, 2400, 0}, 135}, {2, {3400, 2500, 0}, 135}, {2, {3400, 2600, 0}, 225},
                    {3, {-200, 2700, 0}, 135}, {1, {-200, 2800, 0}, 225}, {2, {3400, 2900, 0}, 135},
                    {3, {3400, 3000, 0}, 225}};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto& e = expected[n - 1];
        // Below stage 4 the field makes nothing by itself, so the one satellite and the one log
        // line found below belong to the replacement.
        PlayerPrefsManager::SetStationBuild(3);
        Load();
        J::counter = n;
        // No frame is run after this call: the satellite, its button and the message must all be
        // there when it returns.
        field->MidGameSatelliteInstantiation();
        const std::vector<const SceneObject*> made = Made("Look" + std::to_string(e.look));
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->transform.Position(), e.at);
        EXPECT_FLOAT_EQ(made[0]->transform.EulerAngles().z, e.angle);
        const Button& button = *field->satellitebtn[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(button.IsInteractable());
        EXPECT_EQ(button.Colors().normal, J::ColourSet(e.look).normal);
        // Unlike the opening sequence, a replacement does not move the counter on.
        EXPECT_EQ(J::counter, n);  // the same number and name as the captured one
        EXPECT_EQ(log->said, test::Said{"MissionControl# Satellite acquired on radar"});
    }
}

TEST_F(SatelliteControlTest, EveryReplacementRaisesTheStoredDifficulty) {
    // Stored ahead of Load because the field copies it into the static `satdiff` when it is
    // created.
    PlayerPrefsManager::SetSatDiff(4);
    PlayerPrefsManager::SetStationBuild(3);
    Load();
    EXPECT_EQ(J::satdiff, 4);  // read back on creation
    // 0 and 11 lie just outside the valid 1 to 10. They make nothing but still raise the
    // difficulty, so three calls take it from 4 to 7, in the static and in the stored value alike.
    for (const int number : {0, 11, 3}) {
        J::counter = number;
        field->MidGameSatelliteInstantiation();
    }
    EXPECT_EQ(J::satdiff, 7);
    EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 7);
    // Only the valid number made a satellite.
    EXPECT_EQ(log->said, test::Said{"MissionControl# Satellite acquired on radar"});
    EXPECT_EQ(Made("").size(), 1u);
}

TEST_F(SatelliteControlTest, TheLookColourSetsAreRedGreenAndBlueAndPressGreen) {
    EXPECT_EQ(J::ColourSet(1).normal, (Color{1, 0, 0, 1}));
    EXPECT_EQ(J::ColourSet(2).normal, (Color{0, 1, 0, 1}));
    EXPECT_EQ(J::ColourSet(3).normal, (Color{0, 0, 1, 1}));
    for (const int look : {1, 2, 3}) {
        // Pressed and disabled colours do not depend on the look. For look 2 the pressed colour
        // equals the normal one, so a press does not show there.
        EXPECT_EQ(J::ColourSet(look).pressed, (Color{0, 1, 0, 1}));
        EXPECT_EQ(J::ColourSet(look).disabled, (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    }
}

}  // namespace
}  // namespace oy
