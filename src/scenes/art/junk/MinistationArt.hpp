#pragma once
// The abandoned ministation, drawn from procedural shapes: a core node with two long solar wings
// (cells in a grid on a mast), radiator fins, an antenna and a gold-foiled equipment bay, a steel
// truss spine running out from it along which the eleven modules sit end to end, and the orange
// fuel pod on the core's far side. Each module kind has its own picture (airlocks with hatches
// and handrails, labs with window rows and foil patches, ribbed inflatable habs, the command pod
// with its thruster quads, the communications pod with its dish, the storage pod with cargo
// hatches), each with its kind's accent band. The drone carries a salvaged module as this same
// picture (DroneArt::CarriedPicture).
//
// Units are world units with y up. Every picture lies along its own x axis (the station is
// placed turned a quarter round, so its spine stands upright); a module's pivot is its middle,
// the core's the node's centre.

#include "platform/render/Art.hpp"

namespace oy {

class MinistationArt {
  public:
    enum class Module { Airlock, Lab, Hab, CommandPod, CommPod, StorePod };

    // A module's length along its axis and its hull's radius across it.
    struct Size {
        float length;
        float radius;
    };
    static Size SizeOf(Module kind);

    // The spine runs from the node (at x = kSpineStart) to kSpineEnd; the fuel pod sits on the
    // node's other side, its middle at kFuelPodX.
    static constexpr float kSpineStart = 0.6f;
    static constexpr float kFuelPodX = -1.25f;
    static ArtRef Core(float spineEnd);
    static ArtRef ModulePicture(Module kind);
    static ArtRef FuelPod();
    static constexpr float kFuelPodLength = 1.2f;
    static constexpr float kFuelPodRadius = 0.36f;
};

}  // namespace oy
