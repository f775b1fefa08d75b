/*
 * Checks that the construction pod panel mirrors the build stage, the vehicle count and the stores
 * in its pictures, icons and gauges. Each test writes static members of StaticsnVariables, runs a
 * GameLoop frame and reads the widgets through the panel's own handles and pointers. The scene
 * therefore needs no StaticsnVariables object.
 */
#include "dashboard/StandardConstructionPodUpdate.hpp"

#include <gtest/gtest.h>

#include <array>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using Pod = StandardConstructionPodUpdate;
using S = StaticsnVariables;

// The panel with its four part pictures, four gauges and three icons.
class ConstructionPodPanelTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Pod", [](Scene& scene) {
            SceneObject& panel = scene.CreateObject("Panel");
            Pod& pod = panel.Add<Pod>();
            const auto part = [&](const char* name) {
                SceneObject& object = scene.CreateObject(name, &panel);
                object.Add<Image>();
                return object.Handle();
            };
            pod.pod3 = part("Pod3");
            pod.pod2 = part("Pod2");
            pod.pod1 = part("Pod1");
            pod.pod31 = part("Pod31");
            // Every gauge runs from 0 to its full amount. The stores used in the tests stay within
            // these ranges, so no result depends on how Slider treats a value outside them.
            const auto gauge = [&](const char* name, float full) {
                return &scene.CreateObject(name, &panel).Add<Slider>(0, full, 0);
            };
            pod.fuel = gauge("Fuel", 50000);
            pod.compa = gauge("CompA", 3000);
            pod.compb = gauge("CompB", 3000);
            pod.compc = gauge("CompC", 3000);
            // The icons are bare objects without an Image, since only their active state is read.
            pod.life1 = scene.CreateObject("Life1", &panel).Handle();
            pod.life2 = scene.CreateObject("Life2", &panel).Handle();
            pod.life3 = scene.CreateObject("Life3", &panel).Handle();
        });
        ASSERT_TRUE(director.LoadNow("Pod"));
    }

    Pod& Panel() { return *director.Active()->FindScript<Pod>(); }
    // Opacity of pod3, pod2, pod1, pod31 and whether life1 to life3 show, after a frame.
    std::array<float, 4> Opacities() {
        Pod& pod = Panel();
        const auto alpha = [](const ObjectHandle& part) {
            return part.Get()->Get<Image>()->GetColor().a;
        };
        // Parts turn opaque in this order as the stage rises from 1 to 4, so the expected arrays
        // fill from the left: stage 2 gives O, O, F, F.
        return {alpha(pod.pod3), alpha(pod.pod2), alpha(pod.pod1), alpha(pod.pod31)};
    }
    std::array<bool, 3> Icons() {
        Pod& pod = Panel();
        return {pod.life1.Get()->IsActive(), pod.life2.Get()->IsActive(),
                pod.life3.Get()->IsActive()};
    }

    SceneDirector director;
    GameLoop loop{director};
};

// The arrays are compared with exact equality, so this must be the very float that the panel
// writes, not a near value.
constexpr float F = 0.2f;  // faint
constexpr float O = 1;     // opaque

TEST_F(ConstructionPodPanelTest, PartsByStageAndIconsByVehiclesUsed) {
    struct Case {
        int stage, lives;
        std::array<float, 4> opacity;
        std::array<bool, 3> icons;
    };
    // Once the fuel pod stands at stage 4, icons go out from life1 onward as lives grows: 1 hides
    // life1, 2 hides life2 as well, and 3 hides them all. A negative count hides all three too.
    constexpr Case kCases[] = {
        {0, 0, {F, F, F, F}, {false, false, false}},
        {1, 0, {O, F, F, F}, {false, false, false}},
        {2, 0, {O, O, F, F}, {false, false, false}},
        // Three pods built, the fuel pod not yet: no icon whatever lives says.
        {3, 0, {O, O, O, F}, {false, false, false}},
        {4, 0, {O, O, O, O}, {true, true, true}},
        {5, 1, {O, O, O, O}, {false, true, true}},
        {5, 2, {O, O, O, O}, {false, false, true}},
        {5, 3, {O, O, O, O}, {false, false, false}},
        // Extra drones after the fuel pod: this panel has no icon for them.
        {4, -1, {O, O, O, O}, {false, false, false}},
        {4, -3, {O, O, O, O}, {false, false, false}},
        {13, 0, {O, O, O, O}, {true, true, true}},
    };
    // All cases share one loaded scene, so a frame must also undo what earlier cases left behind.
    // The last case, for example, has to bring back three icons that the case before it had
    // hidden.
    for (const Case& c : kCases) {
        S::buildstation = c.stage;
        S::lives = c.lives;
        loop.RunFrame();
        EXPECT_EQ(Opacities(), c.opacity) << "stage " << c.stage;
        EXPECT_EQ(Icons(), c.icons) << "stage " << c.stage << ", lives " << c.lives;
    }
}

TEST_F(ConstructionPodPanelTest, PartsAreDrawnWhite) {
    S::buildstation = 2;
    loop.RunFrame();
    // At stage 2 the third part, pod1, is still unbuilt, so the check covers the white tint
    // together with the faint opacity.
    const Color colour = Panel().pod1.Get()->Get<Image>()->GetColor();
    EXPECT_EQ(colour, (Color{1, 1, 1, 0.2f}));
}

TEST_F(ConstructionPodPanelTest, GaugesFollowTheStoresEveryFrame) {
    S::fuelpodfuel = 25000;
    S::compA = 3000;
    S::compB = 1;
    S::compC = 0;
    loop.RunFrame();
    Pod& pod = Panel();
    EXPECT_FLOAT_EQ(pod.fuel->Value(), 25000);
    EXPECT_FLOAT_EQ(pod.compa->Value(), 3000);
    EXPECT_FLOAT_EQ(pod.compb->Value(), 1);
    EXPECT_FLOAT_EQ(pod.compc->Value(), 0);
    // One store rises and another falls to zero after the first frame, which a panel that read the
    // stores only once would miss.
    S::compC = 1200;
    S::fuelpodfuel = 0;
    loop.RunFrame();
    EXPECT_FLOAT_EQ(pod.compc->Value(), 1200);
    EXPECT_FLOAT_EQ(pod.fuel->Value(), 0);
}

}  // namespace
}  // namespace oy
