#pragma once
// The dashboard's instruments, drawn from procedural shapes: the artificial horizon's ball, the
// radar's scope and its sweep.
//
// Interface art: one unit is one logical pixel; each is a square box centred on (0, 0) (100
// units across) so that it turns about its middle, rasterised at 2 pixels a unit.

#include "platform/render/Art.hpp"

namespace oy {

class InstrumentArt {
  public:
    // Sky over ground with a white horizon line and pitch marks; the ball turns, the frame's
    // fixed wings (HorizonWings) stay level.
    static ArtRef HorizonBall();
    static ArtRef HorizonWings();
    // A dark green scope with range rings and a cross.
    static ArtRef RadarScope();
    // A bright beam with a fading trail behind it (clockwise), pointing up.
    static ArtRef RadarSweep();
};

}  // namespace oy
