/*
 * Assembles the rocket from separately drawn sprites under one parent, each placed at the point
 * its art was drawn around, so the parts line up yet can later be moved singly through the
 * returned pointers.
 */
#include "scenes/art/rocket/RocketPicture.hpp"

#include "platform/SceneObject.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"

namespace oy {

RocketPicture BuildRocketPicture(Scene& scene, SceneObject& parent, int baseOrder) {
    using world::SpriteObject;
    using R = RocketPicture;
    RocketPicture out;
    out.stageTwo = &SpriteObject(scene, "StageTwo", &parent, RocketArt::kStage2Centre,
                                 RocketArt::StageTwo(), baseOrder + R::kStageTwo);
    // The art subtracts this same centre, (0, 2.2), from its points, so the nozzle exits land back
    // at y = 0 in the parent's frame.
    out.stageOne = &SpriteObject(scene, "StageOne", &parent, RocketArt::kStage1Centre,
                                 RocketArt::StageOne(), baseOrder + R::kStageOne);
    out.payload = &SpriteObject(scene, "Payload", &parent, RocketArt::kPayloadCentre,
                                RocketArt::Payload(), baseOrder + R::kPayload);
    out.drone = &SpriteObject(scene, "CommandModSprite", &parent, RocketArt::kDroneSeat,
                              DroneArt::Drone(), baseOrder + R::kDrone);
    out.drone->transform.SetLocalScale({RocketArt::kDroneScale, RocketArt::kDroneScale, 1});
    const Vec2 right = RocketArt::kFairingCentre;
    // The left art's pivot is mirrored too: with the halves at x = -0.375 and 0.375, both seams
    // fall on x = 0.
    out.fairingLeft = &SpriteObject(scene, "FairingLeft", &parent, {-right.x, right.y},
                                    RocketArt::FairingHalf(true), baseOrder + R::kFairing);
    out.fairingRight = &SpriteObject(scene, "FairingRight", &parent, right,
                                     RocketArt::FairingHalf(false), baseOrder + R::kFairing);
    // Shares the fairing's order, the highest used: a base of 10 puts the parts at 11 to 15.
    out.peak = &SpriteObject(scene, "Peak", &parent, RocketArt::kPeakCentre, RocketArt::Peak(),
                             baseOrder + R::kFairing);
    return out;
}

}  // namespace oy
