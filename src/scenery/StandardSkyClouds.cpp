#include "scenery/StandardSkyClouds.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"

namespace oy {

void StandardSkyClouds::OnStart() {
    if (cameramain1) {
        const Vec3 start = cameramain1->transform.Position();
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
    if (!cameramain1) {
        if (!reportedCamera_) {
            DebugLog::Write("StandardSkyClouds: no main camera in this scene; no clouds");
            reportedCamera_ = true;
        }
        return;
    }
    const Vec3 camera = cameramain1->transform.Position();
    camera1x = camera.x;
    camera1y = camera.y;
    if (camera1y >= max) return;
    if (counter <= 0) {
        counter = kCheckEvery;
        SpawnCheck();
    } else {
        --counter;
    }
}

void StandardSkyClouds::SpawnCheck() {
    camera1xdiff = camera1x - camera1xsnapshot;
    camera1ydiff = camera1y - camera1ysnapshot;
    if (camera1y <= min || camera1y > max) return;

    if (camera1ydiff >= kMoveNeeded) {
        Spawn(camera1x + kAboveX, camera1y + kAboveY);
        TakeSnapshot();
    } else if (camera1ydiff <= -kMoveNeeded) {
        Spawn(camera1x - kAboveX, camera1y - kAboveY);
        TakeSnapshot();
    }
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
    if (!clouds) {
        if (!reportedTemplate_) {
            DebugLog::Write("StandardSkyClouds: no cloud template in this scene; no clouds");
            reportedTemplate_ = true;
        }
        return;
    }
    GetScene().Create(clouds, {x, y, 0}, 0);
}

void StandardSkyClouds::TakeSnapshot() {
    camera1xsnapshot = camera1x;
    camera1ysnapshot = camera1y;
}

}  // namespace oy
