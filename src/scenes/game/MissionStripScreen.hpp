#pragma once
// Lays the mission image strip out on the dashboard. The strip (DashboardMissionImageScroller)
// moves as a physics body along its local x; each frame tick this script, on the strip's window
// (a box widget), turns that x into the offsets of the pictures it holds as children: at the
// strip's right stop the first picture stands at the window's left edge, and every unit the strip
// moves left shifts the row kPixelsPerUnit logical pixels to the left.
//
// Interface images are not clipped, so a picture that leaves the window fades out over `fade`
// logical pixels beyond the window's edge and is hidden beyond that; the builder keeps that much
// room between the window and the edges of its card. A picture's fade comes from a panel group
// on its object, which fades its caption with it.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class MissionStripScreen : public Script {
  public:
    ObjectHandle strip;       // the strip's object, whose local x is read
    float pixelsPerUnit = 5;  // logical pixels per unit of the strip's x
    float pictureStep = 152;  // from one picture's left edge to the next
    float fade = 36;          // how far beyond the window a picture fades out

    void OnFrame() override;
};

}  // namespace oy
