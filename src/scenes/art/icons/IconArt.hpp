#pragma once
// Interface icons that more than one scene uses, drawn from procedural shapes: the menu icon,
// the turn arrows of the drone's rotation thrusters and the station emblem.
//
// Interface art: one unit is one logical pixel, each icon a square box 60 units across centred
// on (0, 0) (so icons line up in their buttons), rasterised at 2 pixels a unit so they stay
// sharp on high-density screens. (The straight arrows of the thruster buttons are
// ShowcaseArt::ArrowIcon, in the same box.)

#include "platform/render/Art.hpp"

namespace oy {

class CommonArt {
  public:
    // Three bars: opens a menu.
    static ArtRef MenuIcon();
    // A curved arrow around a dot: turn the vehicle clockwise or counter-clockwise.
    static ArtRef TurnIcon(bool clockwise);
    // A ringed space station seen face-on: the game's emblem.
    static ArtRef StationIcon();
    // A rocket on its pad: start from the launch pad.
    static ArtRef RocketIcon();
};

}  // namespace oy
