#pragma once
// Shared set-up of the game-state tests: an in-memory settings store, a quiet and empty debug log,
// fresh application services, and every class-wide value of the blackboard (and of the launch
// panel) back at its application-start value (they persist between tests otherwise).

#include <gtest/gtest.h>

#include "launch/DashboardLaunch.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/SettingsStore.hpp"
#include "state/AnimationController.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy::test {

inline void ResetBlackboard() {
    using S = StaticsnVariables;
    S::rocketstage1fuel = S::rocketstage2fuel = 0;
    S::multilandermainenginefuel = S::navigationalThrustersfuel = 0;
    S::autopilotscenesurvivor = 0;
    S::mainenginethrustlevel = 0;
    S::mainenginelevelindicator = 0;
    S::rocketrotationfloat = 0;
    S::buildstation = S::landreset = S::damageindicator = 0;
    S::ministationstateint = S::dashindicatortarget = 0;
    S::helix = S::heliy = S::helix2 = S::heliy2 = 0;
    S::landerxvelocity = S::landeryvelocity = S::landerx = S::landery = S::landerrotationz = 0;
    S::landerrotation = {};
    S::rocketxvelocity = S::rocketyvelocity = S::rocketx = S::rockety = 0;
    S::rocketrotation = {};
    S::rocketrotationz = 0;
    S::commandmodspritetransform = {};
    S::docketpayloadvector3 = {};
    S::docketpayloadrotation = {};
    S::cmdmodxvelocity = S::cmdmodyvelocity = S::cmdmodx = S::cmdmody = S::cmdmodrotationz = 0;
    S::cmdmodrotation = {};
    S::fuelpodfuel = S::compA = S::compB = S::compC = S::stores = S::lives = 0;
    S::startselector = 0;
    S::stated1 = S::stated2 = S::stated3 = S::stated4 = S::stated5 = S::stated6 = 0;
    S::dronestate.clear();

    using A = AnimationController;
    A::animator = 0;
    A::animationspeed = A::animationrotation = 0;
    A::spacestationanime = A::podbuildanime = A::moonlanderanime = 0;
    A::drone1buildstatestation = A::drone2buildstatestation = 0;
    A::drone1buildstatelander = A::drone2buildstatelander = 0;
    A::payloaddropanimeint = A::interruptedanimations = A::payloadinpositionint = 0;
    A::payloadinposition = false;

    DashboardLaunch::triggerlaunch = 0;
    DashboardLaunch::launchaborted = false;
    StandardGameManager::launchfromsaved = 0;
    StandardSignalControl::signalstrength = 0;
}

class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SettingsStore::InstallShared(&store);
        DebugLog::Clear();
        AppServices::Reset();
        ResetBlackboard();
    }
    void TearDown() override { SettingsStore::InstallShared(nullptr); }

    SettingsStore store;
};

}  // namespace oy::test
