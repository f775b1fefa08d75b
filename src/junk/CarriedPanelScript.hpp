#pragma once
// The solar panels of a piece of junk carried on the drone. The carried model is off until a
// capture switches it on; each switch-on puts both panels back at their open positions and
// announces "Retracting panels for transport". Once the blackboard's `retract` is set, each panel
// slides in along its own -x axis until it reaches the model's centre line (local x 0), and, for
// a satellite, then folds down by a quarter turn. The motor sound object is active exactly while
// a panel moves. The four carried kinds differ only in their open positions and whether they
// fold, which each subclass hands over as a PanelLayout.
//
// Units are the carried model's own (the panels' local positions); angles in degrees about z.
// Slides and folds are per frame tick and do not scale with the frame time: a slide of 1.5 units
// takes 75 frames (2.5 s), a quarter-turn fold 450 frames (15 s).

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StaticsnVariables;
class Transform;

// Where one panel sits open, relative to the carried model.
struct PanelPose {
    Vec3 at;
    float angle;  // degrees about z
};

// A carried kind's panels: their open poses, and whether they fold after sliding in.
struct PanelLayout {
    PanelPose left;
    PanelPose right;
    bool folds;
};

class CarriedPanelScript : public GameScript {
  public:
    ObjectHandle panelleft;                    // template-supplied
    ObjectHandle panelright;                   // template-supplied
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (and the log, GameScript)
    int gearrolling = 4;                       // the motion states' sum; all at rest is Resting()
    ObjectHandle landinggearaudio;             // template-supplied: active while a panel moves
    // 1 at rest, 0 in a frame in which that motion ran: left and right slide, left and right fold
    // (the folds stay 1 for a kind that does not fold).
    int landinggearstate1 = 1;
    int landinggearstate2 = 1;
    int landinggearstate3 = 1;
    int landinggearstate4 = 1;

    static constexpr float kSlideStep = 0.02f;  // model units per frame tick
    static constexpr float kFoldStep = 0.2f;    // degrees per frame tick
    // The z component of the rotation quaternion at a quarter turn from open: -0.707 for the left
    // panel (0 to -90 degrees), 0.707 for the right one (180 to 270 degrees).
    static constexpr float kFoldedQuaternionZ = 0.707f;

    const PanelLayout& Layout() const { return layout_; }
    // The motion states' sum when every panel is at rest: 4 with folds, 2 without.
    int Resting() const { return layout_.folds ? 4 : 2; }

    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnFrame() override;

  protected:
    explicit CarriedPanelScript(const PanelLayout& layout) : layout_(layout) {}

  private:
    // Every motion at rest and both panels at their open poses.
    void Open();
    // One slide step of `panel` along its own -x while `runs`; the motion state (0 moved).
    static int SlideWhile(Transform& panel, bool runs);
    // One fold step of `panel` by `degrees` while `runs`; the motion state.
    static int TurnWhile(Transform& panel, bool runs, float degrees);

    PanelLayout layout_;
};

}  // namespace oy
