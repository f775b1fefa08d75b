#pragma once
// The station's drone bays and store pod port, drawn from procedural shapes: a bay's housing
// (a docking collar hanging under the main truss with green guide lights at its mouth), the
// repair cover (a gantry with two arms and work lamps that slides down round a parked drone), and
// the store pod's port (a collar facing left with amber lights).
//
// Units are world units with y up, pivot at the picture's centre. The housing's mouth is its
// underside, where a drone's nose meets the docking trigger.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class BayArt {
  public:
    static constexpr Vec2 kHousingSize{2.4f, 1.2f};
    static ArtRef Housing();
    // The cover, about 3 wide and 1.6 tall, its crossbar at the top.
    static ArtRef Cover();
    // The store pod's port, its mouth facing -x.
    static ArtRef StorePort();
};

}  // namespace oy
