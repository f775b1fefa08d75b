#pragma once
// The moon vehicle's assembly beside the station, once the station is finished (animator 5 and
// spacestationanime 1000). The two station build drones work through their own lists of the
// vehicle's parts: a drone collects its next part from the stock and carries it right to the
// waypoint's x, down to its target's height and right onto it, turns and grows it to its
// marker's pose, flies left to the waypoint's x and up to its height, then home, and saves its
// progress. While the build runs the delivered material (compA, compB, compC) is used up one
// unit per 15 frames of each material drone 1's part index asks for, and a drone leaves the
// stock with a new part only while compA and compB last. When both drones are done the vehicle
// under construction gives way to the finished vehicle as scenery for one frame, then to the live
// moon vehicle created from its template, the build stage becomes 13 and the next mission pop-up
// shows.
//
// Units: every move is one step a frame tick of AnimationController::animationspeed world units
// along a world axis, every turn animationrotation degrees about the screen axis, every scale
// step kScaleStep. A part's marker (same index in the drone's marker list) holds the part's final
// position, rotation and local scale.
//
// Drone steps (drone1counter, drone2counter): 0 before the build, 1 collect, 2 carry, 3 fit,
// 10 leave, 11 return home, 100 done. The part indices are drone1buildstatelander and
// drone2buildstatelander (1000 once a drone is done).

#include <vector>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"
#include "platform/Template.hpp"

namespace oy {

class StandardTaskScript;
class StaticsnVariables;

class MoonlanderAnime : public Script {
  public:
    // Scene-supplied: every part of both drones, each drone's parts in build order with their
    // target markers at the same index, the drones' homes, the waypoint between the stock and
    // the vehicle, the drones, the vehicle under construction (the parts' parent), the finished
    // vehicle as scenery and the live vehicle's template.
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
    ObjectHandle moonlandermover;
    ObjectHandle moonlanderinplace;
    Template moonlanderprefab;

    // Set by the script.
    ObjectHandle drone1targetsource;
    ObjectHandle drone1targetdestination;
    ObjectHandle drone2targetsource;
    ObjectHandle drone2targetdestination;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardTaskScript> standardtaskscript;
    int drone1counter = 0;
    int drone2counter = 0;
    int resourcecheck = 0;
    int countera = 0;
    int counterb = 0;
    int counterc = 0;
    // The one-shot latch of the swap to the live vehicle: it runs while both are 1.
    int int1 = 0;
    int int2 = 0;

    static constexpr int kCollect = 1;
    static constexpr int kCarry = 2;
    static constexpr int kFit = 3;
    static constexpr int kLeave = 10;
    static constexpr int kReturn = 11;
    static constexpr int kDone = 100;
    // The last part index each drone places (drone 1 has 73 parts, drone 2 72).
    static constexpr int kDrone1Last = 72;
    static constexpr int kDrone2Last = 71;
    // A drone's part index, and the assembly's progress, once done.
    static constexpr int kFinished = 1000;
    // The build runs while animator is kBuilding and leaves it at kBuilt.
    static constexpr int kBuilding = 5;
    static constexpr int kBuilt = 6;
    // It needs the build stage at least kFirstBuildStage and sets kComplete at the swap.
    static constexpr int kFirstBuildStage = 4;
    static constexpr int kComplete = 13;
    // A material in use drops by one unit every kFramesPerUnit frames.
    static constexpr int kFramesPerUnit = 15;
    // A part grows to its marker's scale by this much a frame, x first, then y.
    static constexpr float kScaleStep = 0.005f;

    // Which materials drone 1's part index k uses up.
    struct Materials {
        bool a, b, c;
    };
    static Materials MaterialsFor(int k);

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
        int last;
    };
    Lane LaneOf(int drone);

    void RestoreParts(const std::vector<ObjectHandle>& parts,
                      const std::vector<ObjectHandle>& markers, int upTo);
    void UseMaterials();
    static void UseUp(int& material, int& counter);
    void Advance(Lane lane);
    // Each step returns true when it hands over to the next one within the frame.
    bool Collect(Lane lane);
    bool Carry(Lane lane);
    bool Fit(Lane lane);
    bool Leave(Lane lane);
    void Return(Lane lane);
    void Finish();
    void SwapToLiveVehicle();
    void PutDroneOn(const Lane& lane, Vec3 where);
};

}  // namespace oy
