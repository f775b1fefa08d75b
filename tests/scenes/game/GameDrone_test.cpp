#include <gtest/gtest.h>

#include "drone/StandardCommandModMover.hpp"
#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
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
        EXPECT_EQ(picture, (mover->*pair.hidden).Get()) << picture->Name();
        EXPECT_FALSE(picture->IsActiveSelf()) << picture->Name();
    }
    ASSERT_NE(docking->boink.Get(), nullptr);
    ASSERT_NE(docking->dock.Get(), nullptr);
    ASSERT_NE(docking->boink->Clip(), nullptr);
    ASSERT_NE(docking->dock->Clip(), nullptr);
    EXPECT_EQ(docking->boink->Clip()->Name(), "Boink");
    EXPECT_EQ(docking->dock->Clip()->Name(), "Dock");
}

}  // namespace
}  // namespace oy
