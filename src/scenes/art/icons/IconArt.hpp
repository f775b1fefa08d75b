#pragma once
// The interface's icons, drawn from procedural shapes: the menu icon, the arrows of the
// thruster buttons, the station emblem and the rocket on its pad.
//
// Interface art: one unit is one logical pixel, each icon a square box 60 units across centred
// on (0, 0) whatever it shows or how it is turned (so icons line up in their buttons),
// rasterised at 2 pixels a unit so they stay sharp on high-density screens.

#include "platform/render/Art.hpp"

namespace oy {

class IconArt {
  public:
    // Three bars: opens a menu.
    static ArtRef MenuIcon();
    // A straight arrow pointing `degrees` counter-clockwise from up: push the vehicle that way.
    static ArtRef ArrowIcon(float degrees);
    // A curved arrow around a dot: turn the vehicle clockwise or counter-clockwise.
    static ArtRef TurnIcon(bool clockwise);
    // A ringed space station seen face-on: the game's emblem.
    static ArtRef StationIcon();
    // A rocket on its pad: start from the launch pad.
    static ArtRef RocketIcon();
};

}  // namespace oy
