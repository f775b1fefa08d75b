#pragma once
// The drone's landing gear. When the landing gear is lowered (`reentry` set) each leg grows to
// its working size, swings outwards from under the hull and then slides down; when it is raised
// each leg slides up and then back in, and shrinks again once both are tucked crossed under the
// hull. Every move is 0.01 per frame tick in the leg mount's own units, so a command given while
// the legs move turns them back from where they are. The gear motor sounds while a leg moves.
//
// Positions and scales are the legs' local ones in their mount: folded at x +-0.3 (the left leg
// on the right, crossed), scale 1; down at x beyond +-1.68 and y below -2.17, scale 2.7.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;
class Transform;

class StandardReentryScript : public Script {
  public:
    ObjectHandle leftleg;                      // template-supplied
    ObjectHandle rightleg;                     // template-supplied
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    ObjectHandle landinggearaudio;             // template-supplied: active while a leg moves
    // 0 in a frame in which that move runs, 1 otherwise: the left and right legs' sideways
    // moves, then their up or down moves.
    int landinggearstate1 = 1;
    int landinggearstate2 = 1;
    int landinggearstate3 = 1;
    int landinggearstate4 = 1;
    int gearrolling = 4;  // the four states' sum; 4 when the gear is at rest

    static constexpr float kStep = 0.01f;       // per frame tick
    static constexpr float kFoldedX = 0.3f;     // the left leg's; the right leg's is -0.3
    static constexpr float kFoldedScale = 1;    // tucked under the hull
    static constexpr float kDownScale = 2.7f;   // working size
    static constexpr float kGrownScale = 2.3f;  // the legs swing out only once this large
    static constexpr float kOutX = 1.68f;       // the right leg's; the left leg's is -1.68
    static constexpr float kDownY = -2.17f;
    static constexpr float kTuckedX = 0.1f;  // both legs past this, crossed: shrink them

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

  private:
    // Moves a leg by (dx, dy) in its mount while `runs`; returns the state (0 moved, 1 not).
    static int MoveWhile(Transform& leg, bool runs, float dx, float dy);
    void Lower(Transform& left, Transform& right);
    void Raise(Transform& left, Transform& right);
};

}  // namespace oy
