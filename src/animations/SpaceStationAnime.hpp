#pragma once
// The space station's assembly beside the finished construction pod: once the dock is complete
// (animator 4, build stage at least 4, podbuildanime 8) the two station build drones carry the
// station's parts one by one from the stock to their markers, using up the delivered material
// (compA, compB, compC) as they go. Each drone collects its next part and carries it right to
// the waypoint's x (when it waits left of it), up to its marker's height and left onto it, turns
// it and grows it into place, flies right to the waypoint's x, down to its height and home, and
// saves its part index. When both drones are done the station under construction gives way to the
// finished station, the moonlander's assembly starts and the drone state string gets one docked
// drone per drone left.
//
// Units: every move is one step a frame tick of AnimationController::animationspeed world units
// along a world axis, every turn animationrotation degrees about the screen axis, every scale
// step kScaleStep; a material drops by one unit every kFramesPerUnit frames while it is used.
//
// Drone steps (drone1counter, drone2counter): 0 before the start, kCollect, kCarry, kFit, kLeave,
// kReturn, kDone. The part index of each drone is AnimationController's
// drone1buildstatestation / drone2buildstatestation (1000 once the drone is done).

#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class SpaceStationAnime : public Script {
  public:
    // Scene parts: every station part of both drones, each drone's parts in build order with
    // their markers at the same index, the drones' homes, the waypoint between the stock and the
    // station, the drones, the finished station and the station under construction.
    std::vector<ObjectHandle> alldroneobjects;
    std::vector<ObjectHandle> drone1gameobjects;
    std::vector<ObjectHandle> drone2gameobjects;
    std::vector<ObjectHandle> drone1stat;
    std::vector<ObjectHandle> drone2stat;
    ObjectHandle dronepos1;
    ObjectHandle dronepos2;
    ObjectHandle interstatialpos;
    ObjectHandle drone1;
    ObjectHandle drone2;
    // Set by the script: the part each drone handles and its marker.
    ObjectHandle drone1targetsource;
    ObjectHandle drone1targetdestination;
    ObjectHandle drone2targetsource;
    ObjectHandle drone2targetdestination;
    ObjectHandle fullstation;
    ObjectHandle stationmover;

    int drone1counter = 0;
    int drone2counter = 0;
    int resourcecheck = 0;
    int countera = 0;
    int counterb = 0;
    int counterc = 0;

    static constexpr int kCollect = 1;
    static constexpr int kCarry = 2;
    static constexpr int kFit = 3;
    static constexpr int kLeave = 10;
    static constexpr int kReturn = 11;
    static constexpr int kDone = 100;
    // The last part index each drone places (drone 1 has 82 parts, drone 2 81).
    static constexpr int kDrone1Limit = 81;
    static constexpr int kDrone2Limit = 80;
    // The part index a finished drone records.
    static constexpr int kFinished = 1000;
    // A part grows to its marker's scale by this much a frame, x first, then y.
    static constexpr float kScaleStep = 0.005f;
    // Frames of work per unit of a material in use: half a second at 30 frames a second.
    static constexpr int kFramesPerUnit = 15;

    // The drone state string once the station is done, by the drones used up (`lives`, -3 to
    // 2): "2" at position lives + 3 (from 0), "1" before it and "0" after it; any other count
    // leaves `current` as it is.
    static std::string DroneStateAfterBuild(int lives, const std::string& current);

    void OnStart() override;
    void OnFrame() override;

  private:
    // One drone's share of the build, viewed through references to its fields.
    struct Lane {
        int number;
        ObjectHandle& drone;
        const ObjectHandle& home;
        ObjectHandle& source;
        ObjectHandle& destination;
        int& counter;
        int& index;
        const std::vector<ObjectHandle>& parts;
        const std::vector<ObjectHandle>& markers;
        int limit;
    };
    Lane LaneOf(int drone);
    // Each runs one frame of its step and says whether the step handed over to the next one.
    bool Collect(Lane lane);
    bool Carry(Lane lane);
    bool Fit(Lane lane);
    bool Leave(Lane lane);
    void Return(Lane lane);
    void Advance(Lane lane);
    // Uses up the materials of drone 1's part index.
    void UseMaterials();
    void Finish();
    // Moves the object one step along the world x (axis 0) or y (axis 1) axis, `way` +1 or -1.
    static void Step(SceneObject& moving, int axis, float way);
    void PutDroneOn(const Lane& lane, const SceneObject& part);
    // The part the drone carries with the drone put on it, or nullptr when the part or its
    // marker has gone from the scene.
    SceneObject* InHand(const Lane& lane);
};

}  // namespace oy
