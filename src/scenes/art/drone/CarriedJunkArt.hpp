#pragma once
// The pictures of the junk the drone carries with its panels: the body of a satellite of each
// look (colour sets 1 red, 2 green, 3 blue) and of the telescope, and their solar panels, each a
// separate picture so the panel script can slide and fold them. Bodies are gold foil and white
// paint with dishes, antennas and nozzles; panels are framed grids of cells.
//
// Units are the carried model's own, the ones the panel scripts' open positions are given in.
// A body is centred on its origin (the model places it at the panels' height). A panel's origin
// is its hinge, on the body's side wall when open, and the panel reaches out along +x.

#include "platform/render/Art.hpp"

namespace oy {

class CarriedJunkArt {
  public:
    enum class Kind { Satellite1, Satellite2, Satellite3, Telescope };

    static ArtRef Body(Kind kind);
    static ArtRef Panel(Kind kind);

    // Half the body's width: where a satellite's open panel meets its side wall.
    static float BodyHalfWidth(Kind kind);
};

}  // namespace oy
