#pragma once
// The pictures behind the main menu, drawn from procedural shapes: deep space with stars and
// faint nebulae (a tile the star-field scroller drifts), the rim of the Earth, the station (a
// turning ring and the fixed hub with its solar wings and docking port) and the supply craft
// that rises to dock with it.
//
// World art: one unit is one world unit, y up; each art's pivot is noted. Sizes fit the menu's
// camera (20 units of screen height, see WorldLayout).

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class MenuArt {
  public:
    // Deep space, `size` units large and centred on its pivot: a dark gradient, soft nebulae
    // and a few hundred stars placed by a fixed sequence (the same sky on every run).
    static ArtRef StarField(Vec2 size);
    // The top of a planet of `radius` whose centre is the pivot: ocean, cloud bands and a thin
    // glowing atmosphere, only the cap that rises above `visibleFromY` (relative to the centre).
    static ArtRef EarthRim(float radius, float visibleFromY);
    // The station's ring with four spokes and habitat modules; pivot at its centre. It turns.
    static ArtRef StationRing();
    // The hub: solar wings on a boom, the core and the docking port pointing down to
    // `portLength` below the pivot (the centre).
    static ArtRef StationHub(float portLength);
    // The supply craft, 1.1 wide and 2 tall with its docking probe on top; pivot at its middle.
    // Its two main nozzles end at (+-kCraftNozzleX, kCraftNozzleY), the braking thrusters at
    // (+-kCraftRetroX, kCraftRetroY).
    static constexpr float kCraftNozzleX = 0.26f;
    static constexpr float kCraftNozzleY = -1.0f;
    static constexpr float kCraftRetroX = 0.5f;
    static constexpr float kCraftRetroY = 0.42f;
    static ArtRef SupplyCraft();
};

}  // namespace oy
