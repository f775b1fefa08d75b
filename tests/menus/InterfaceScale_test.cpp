// The stored interface scale and the renderer's: applied at start, kept within the range, a
// damaged or missing store falling back to the designed size, and a refused store leaving the
// old value in place.

#include "menus/InterfaceScale.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/DebugLog.hpp"
#include "platform/render/RenderContext.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;

class InterfaceScaleTest : public test::StateTest {
  protected:
    void TearDown() override {
        RenderContext::SetInterfaceScale(RenderContext::kDefaultInterfaceScale);
        StateTest::TearDown();
    }
};

TEST_F(InterfaceScaleTest, StartAppliesTheStoredScaleOrTheDesignedSize) {
    InterfaceScale::ApplyStored();
    EXPECT_FLOAT_EQ(RenderContext::InterfaceScale(), 1) << "no store: the designed size";
    P::SetInterfaceScale(0.8f);
    InterfaceScale::ApplyStored();
    EXPECT_FLOAT_EQ(RenderContext::InterfaceScale(), 0.8f);
}

TEST_F(InterfaceScaleTest, DamagedStoredScalesAreKeptInRange) {
    const struct {
        float stored;
        float applied;
    } cases[] = {{5.0f, 1.0f},
                 {0.1f, 0.8f},
                 {-2.0f, 1.0f},  // not a scale at all: as if none was stored
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& c : cases) {
        store.SetFloat(P::kInterfaceScale, c.stored);  // as a hand-edited settings file holds it
        InterfaceScale::ApplyStored();
        EXPECT_FLOAT_EQ(RenderContext::InterfaceScale(), c.applied) << c.stored;
    }
}

TEST_F(InterfaceScaleTest, StoreRoundsToAStepWithinTheRange) {
    EXPECT_NEAR(InterfaceScale::Store(0.93f), 0.95f, 1e-5f);
    EXPECT_NEAR(P::GetInterfaceScale(), 0.95f, 1e-5f);
    EXPECT_NEAR(RenderContext::InterfaceScale(), 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(InterfaceScale::Store(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(InterfaceScale::Store(0.5f), 0.8f);
    EXPECT_EQ(InterfaceScale::Percent(0.85f), 85);
}

TEST_F(InterfaceScaleTest, OutOfRangeScalesAreRefusedAndTheStoredOneStays) {
    P::SetInterfaceScale(0.9f);
    P::SetInterfaceScale(1.25f);
    P::SetInterfaceScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(P::GetInterfaceScale(), 0.9f);
    EXPECT_TRUE(DebugLog::Contains("Interface scale out of range"));
}

}  // namespace
}  // namespace oy
