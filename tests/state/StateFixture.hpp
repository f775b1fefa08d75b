#pragma once
// Shared set-up of the game-state tests: an in-memory settings store, a quiet and empty debug log,
// fresh application services, and every class's class-wide values back at their start values
// (they persist between tests otherwise).

#include <gtest/gtest.h>

#include "platform/AppServices.hpp"
#include "platform/ClassValuesRegistry.hpp"
#include "platform/DebugLog.hpp"
#include "platform/SettingsStore.hpp"
#include "state/AnimationController.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy::test {

class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SettingsStore::InstallShared(&store);
        DebugLog::Clear();
        AppServices::Reset();
        ClassValuesRegistry::ResetAll();
    }
    void TearDown() override { SettingsStore::InstallShared(nullptr); }

    SettingsStore store;
};

}  // namespace oy::test
