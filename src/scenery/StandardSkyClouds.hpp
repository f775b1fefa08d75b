#pragma once
// Spawns clouds around the main camera while it flies at cloud heights. The first cloud stands
// at (30, 70) when the scene starts; after that the camera's movement since the last spawn is
// checked every 31 frames (the first check after 91), and a climb, a descent or a sideways
// movement of 60 or more puts a new cloud ahead of the camera. Each cloud removes itself (see
// StandardStandardSkyCloudDestroyer).

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/Template.hpp"

namespace oy {

class StandardSkyClouds : public Script {
  public:
    Template clouds;           // scene-supplied: the cloud
    ObjectHandle cameramain1;  // scene-supplied: the main camera object
    float camera1x = 0;
    float camera1y = 0;
    float camera1xdiff = 0;  // movement since the last spawn
    float camera1ydiff = 0;
    float camera1xstart = 0;  // camera position at scene start
    float camera1ystart = 0;
    float camera1ysnapshot = 0;  // camera position at the last spawn
    float camera1xsnapshot = 0;
    float max = 800;  // clouds only up to this height
    float min = 150;  // and above this one
    int counter = 0;  // frames to the next check

    static constexpr float kMoveNeeded = 60;
    static constexpr float kAboveX = 30;  // a cloud ahead of a climb or descent
    static constexpr float kAboveY = 70;
    static constexpr float kSideX = 120;  // a cloud ahead of a sideways flight
    static constexpr float kSideLimitX = 1800;
    static constexpr int kFirstCheck = 90;
    static constexpr int kCheckEvery = 30;

    void OnStart() override;
    void OnFrame() override;

  private:
    void SpawnCheck();
    void Spawn(float x, float y);
    void TakeSnapshot();
};

}  // namespace oy
