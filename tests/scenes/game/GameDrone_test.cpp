/*
 * Builds one drone from DroneTemplate in a bare scene and inspects how its parts are wired,
 * without stepping a single frame, so each check sees the state that creation leaves behind. The
 * docking script on the docking box and the mover on the drone itself hold separate handles to the
 * same carried items, and the first test walks both sets side by side. The second test starts from
 * the docking script's junk handles and follows each model to its panel script, its two panels and
 * its motor sound.
 */
#include <gtest/gtest.h>

#include "drone/StandardCommandModMover.hpp"
#include "junk/StandardCMDSatelliteScript.hpp"
#include "junk/StandardCMDSatelliteScript2.hpp"
#include "junk/StandardCMDSatelliteScript3.hpp"
#include "junk/StandardCMDTelescopeScript.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/art/drone/CarriedJunkArt.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "station/CommandModDockingScript.hpp"

namespace oy {
namespace {

using D = CommandModDockingScript;
using M = StandardCommandModMover;

class GameDroneTest : public test::StateTest {};

TEST_F(GameDroneTest, TheDockingBoxShowsTheSamePicturesTheFlightModelHides) {
    Scene scene("Game");
    SceneObject& drone = scene.Create(DroneTemplate(), {0, 2000, 0});
    const SceneObject* box = scene.FindByPath("CommandMod/DockingBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->CompareTag(tag::kPlayerDockingBox));
    EXPECT_NE(box->Get<TriggerShape>(), nullptr);
    const D* docking = box->Get<D>();
    const M* mover = drone.Get<M>();
    ASSERT_NE(docking, nullptr);
    ASSERT_NE(mover, nullptr);
    // Each row pairs a docking script handle with the mover handle that must lead to the same
    // item. Pointers to members let one loop read both classes, so a new carried item needs only a
    // new row here.
    const struct {
        ObjectHandle D::*shown;
        ObjectHandle M::*hidden;
    } pairs[] = {{&D::payload, &M::dockedpayload},
                 {&D::satellite, &M::satellitepayload},
                 {&D::satellite2, &M::satellitepayload2},
                 {&D::satellite3, &M::satellitepayload3},
                 {&D::telescope, &M::telescope},
                 {&D::airlock1, &M::airlock1},
                 {&D::airlock2, &M::airlock2},
                 {&D::hab1, &M::hab1},
                 {&D::hab2, &M::hab2},
                 {&D::lab2, &M::lab2},
                 {&D::lab3, &M::lab3},
                 {&D::lab4, &M::lab4},
                 {&D::lab5, &M::lab5},
                 {&D::cmdpod, &M::cmdpod},
                 {&D::storepod, &M::storepod},
                 {&D::commpod, &M::commpod}};
    for (const auto& pair : pairs) {
        const SceneObject* picture = (docking->*pair.shown).Get();
        ASSERT_NE(picture, nullptr);
        // Compares addresses, not names: with two separate objects, one script could show a
        // picture that the other never hides.
        EXPECT_EQ(picture, (mover->*pair.hidden).Get()) << picture->Name();
        // A fresh drone carries nothing, so each picture has to start switched off.
        EXPECT_FALSE(picture->IsActiveSelf()) << picture->Name();
    }
    // The recycle pod tells the payload from junk by the carried item's tagged trigger.
    for (const auto& pair : pairs) {
        const SceneObject* item = (docking->*pair.shown).Get();
        // Only the payload row expects the payload tag. The other fifteen, station modules and
        // telescope included, share the junk tag.
        const std::string_view expected =
            pair.shown == &D::payload ? tag::kPayload : tag::kSatArray;
        EXPECT_TRUE(item->CompareTag(expected)) << item->Name();
        EXPECT_NE(item->Get<TriggerShape>(), nullptr) << item->Name();
    }
    ASSERT_NE(docking->boink.Get(), nullptr);
    ASSERT_NE(docking->dock.Get(), nullptr);
    ASSERT_NE(docking->boink->Clip(), nullptr);
    ASSERT_NE(docking->dock->Clip(), nullptr);
    EXPECT_EQ(docking->boink->Clip()->Name(), "Boink");
    EXPECT_EQ(docking->dock->Clip()->Name(), "Dock");
}

// Gives the four script types one function signature, so they fit in a table as plain function
// pointers. A model without the expected script yields null, which the caller asserts on.
template <class Panels>
const CarriedPanelScript* PanelsOf(const SceneObject& model) {
    return model.Get<Panels>();
}

TEST_F(GameDroneTest, CarriedJunkIsAModelWithTwoOpenPanelsAMotorAndItsKindsScript) {
    Scene scene("Game");
    scene.Create(DroneTemplate(), {0, 2000, 0});
    const D& docking = *scene.FindByPath("CommandMod/DockingBox")->Get<D>();
    using K = CarriedJunkArt::Kind;
    const struct {
        ObjectHandle D::*model;
        const CarriedPanelScript* (*panels)(const SceneObject&);
        K kind;
    } kinds[] = {{&D::satellite, PanelsOf<StandardCMDSatelliteScript>, K::Satellite1},
                 {&D::satellite2, PanelsOf<StandardCMDSatelliteScript2>, K::Satellite2},
                 {&D::satellite3, PanelsOf<StandardCMDSatelliteScript3>, K::Satellite3},
                 {&D::telescope, PanelsOf<StandardCMDTelescopeScript>, K::Telescope}};
    for (const auto& kind : kinds) {
        const SceneObject& model = *(docking.*kind.model);
        SCOPED_TRACE(model.Name());
        const CarriedPanelScript* panels = kind.panels(model);
        ASSERT_NE(panels, nullptr);
        const PanelLayout& open = panels->Layout();
        // Holds references into the script and its layout, so both sides run through the same
        // checks without copying handles.
        const struct {
            const ObjectHandle& panel;
            const PanelPose& pose;
        } sides[] = {{panels->panelleft, open.left}, {panels->panelright, open.right}};
        for (const auto& side : sides) {
            ASSERT_NE(side.panel.Get(), nullptr);
            EXPECT_EQ(side.panel->transform.Parent(), &model);
            // Exact equality is intended: the panel must sit at the layout's own numbers, not
            // merely close to them.
            EXPECT_EQ(side.panel->transform.LocalPosition().x, side.pose.at.x);
            EXPECT_EQ(side.panel->transform.LocalEulerAngles().z, side.pose.angle);
        }
        // A satellite's open panels meet its body's side walls.
        if (open.folds) {
            // The tolerance is absolute: a half width of 0.5 would accept a panel between 0.49 and
            // 0.51. Layouts that do not fold skip this check.
            EXPECT_NEAR(open.left.at.x, CarriedJunkArt::BodyHalfWidth(kind.kind), 0.01f);
        }
        const SceneObject* motor = panels->landinggearaudio.Get();
        ASSERT_NE(motor, nullptr);
        // The motor object starts inactive, yet its sound source and clip must already be in place
        // for when it is switched on.
        EXPECT_FALSE(motor->IsActiveSelf());
        const AudioSource* sound = motor->Get<AudioSource>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->Clip(), nullptr);
        EXPECT_EQ(sound->Clip()->Name(), "GearMotor");
    }
}

}  // namespace
}  // namespace oy
