/*
 * Creates clouds around the camera as it travels. At intervals it compares the camera's position
 * with a snapshot, places a cloud on the side the camera is heading for once it has moved far
 * enough, and takes a new snapshot. OnStart has to run first, since it sets the height band and
 * the first snapshot.
 */
#include "scenery/StandardSkyClouds.hpp"

#include "platform/SceneObject.hpp"

namespace oy {

void StandardSkyClouds::OnStart() {
    if (const SceneObject* main = Need(cameramain1, "cameramain1")) {
        const Vec3 start = main->transform.Position();
        camera1xstart = start.x;
        camera1ystart = start.y;
    }
    max = 800;
    min = 150;
    // The camera has not been read yet: this first cloud stands near the origin.
    Spawn(camera1x + kAboveX, camera1y + kAboveY);
    counter = kFirstCheck;
    TakeSnapshot();
}

void StandardSkyClouds::OnFrame() {
    const SceneObject* main = Need(cameramain1, "cameramain1");
    if (!main) return;  // no clouds
    const Vec3 camera = main->transform.Position();
    camera1x = camera.x;
    camera1y = camera.y;
    // The counter stands still up here and carries on from the same value when the camera comes
    // back down.
    if (camera1y >= max) return;
    if (counter <= 0) {
        // The check runs on the frame after the count reaches 0, so checks are kCheckEvery + 1
        // frames apart.
        counter = kCheckEvery;
        SpawnCheck();
    } else {
        --counter;
    }
}

void StandardSkyClouds::SpawnCheck() {
    // Both differences are taken before any snapshot, so a diagonal move can spawn a vertical and
    // a sideways cloud in one check.
    camera1xdiff = camera1x - camera1xsnapshot;
    camera1ydiff = camera1y - camera1ysnapshot;
    // Leaving here keeps the old snapshot, so distance covered outside the band still counts at
    // the next check inside it.
    if (camera1y <= min || camera1y > max) return;

    if (camera1ydiff >= kMoveNeeded) {
        Spawn(camera1x + kAboveX, camera1y + kAboveY);
        TakeSnapshot();
    } else if (camera1ydiff <= -kMoveNeeded) {
        Spawn(camera1x - kAboveX, camera1y - kAboveY);
        TakeSnapshot();
    }
    // Past this x only the sideways clouds stop; the vertical ones were handled above.
    if (camera1x > kSideLimitX) return;
    if (camera1xdiff >= kMoveNeeded) {
        Spawn(camera1x + kSideX, camera1y);
        TakeSnapshot();
    } else if (camera1xdiff <= -kMoveNeeded) {
        Spawn(camera1x - kSideX, camera1y);
        TakeSnapshot();
    }
}

void StandardSkyClouds::Spawn(float x, float y) {
    if (Needs(clouds, "clouds")) GetScene().Create(clouds, {x, y, 0}, 0);
}

void StandardSkyClouds::TakeSnapshot() {
    camera1xsnapshot = camera1x;
    camera1ysnapshot = camera1y;
}

}  // namespace oy
