#pragma once
// The pictures of the mission board's build-status pages, drawn from procedural shapes: the
// space station taken apart into the thirty pieces its page lights one by one (two mounts,
// eight modules each with its joint and mast, the fuel pod, the store pod, the main and centre
// solar arrays) and the moonlander in its five build stages, plus the board's check boxes.
//
// Page art: one unit is one logical pixel of the page, y up, (0, 0) the page picture's centre.
// Each piece is drawn where it stands in the whole picture, so the page places every piece's
// box at its own coordinates (Min()/Max()) and the pieces fit together; pieces overlap by a
// hair where they join. The pictures are drawn in full colour and faded by their image's tint.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class StatusPageArt {
  public:
    // ---- Station page ------------------------------------------------------------------------
    // The whole station spans kStationSize, centred.
    static constexpr Vec2 kStationSize{600, 380};
    static constexpr int kStationModules = 8;
    static ArtRef OutsideMount();  // the long truss the modules hang from
    static ArtRef InsideMount();   // the upright truss through the centre with its hub
    // Module `index` 0 to 7 (the four upper ones first, left to right, then the lower four),
    // the joint that ties it to the outside mount, and the mast on its far end.
    static ArtRef StationModule(int index);
    static ArtRef StationJoint(int index);
    static ArtRef StationMast(int index);
    static ArtRef FuelPod();      // at the mount's left end
    static ArtRef StorePod();     // at its right end
    static ArtRef MainSolar();    // the two large wings at the ends of the inside mount
    static ArtRef CentreSolar();  // the small panels beside the hub

    // ---- Moonlander page ---------------------------------------------------------------------
    static constexpr Vec2 kLanderSize{300, 340};
    static constexpr int kLanderStages = 5;
    // Stage 1 the legs and footpads, 2 the descent stage, 3 its engine and tanks, 4 the crew
    // cabin, 5 the antennas, thruster quads and docking hatch.
    static ArtRef LanderStage(int stage);

    // ---- Board icons -------------------------------------------------------------------------
    // A square check box 40 units across, empty or with a green tick.
    static ArtRef CheckBox(bool checked);
};

}  // namespace oy
