#pragma once
// The construction pod panel on the launch pad: the four parts of the construction pod, drawn
// faint until the build stage has reached theirs and opaque from then on, the supply gauges
// (the fuel pod's fuel and the three component stores) and up to three vehicle icons. The icons
// appear once the fuel pod is placed (build stage 4) and count the drones left of the three the
// blackboard's `lives` allows (lives counts vehicles used: 0 shows three, 2 one); extra drones
// (negative lives) or none left show no icon here.
//
// Every frame tick it copies the blackboard; it writes nothing but its own pictures and gauges.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Image;
class Slider;

class StandardConstructionPodUpdate : public Script {
  public:
    // Scene-supplied gauges.
    Ref<Slider> fuel, compa, compb, compc;
    // Scene-supplied pod parts, by the stage that builds them: pod3 the frame (1), pod2 the
    // upper modules (2), pod1 the lower modules (3), pod31 the fuel pod (4).
    ObjectHandle pod3, pod2, pod1, pod31;
    // Scene-supplied vehicle icons.
    ObjectHandle life1, life2, life3;
    // The parts' images, taken on start.
    Ref<Image> pod3sprite, pod31sprite, pod2sprite, pod1sprite;
    float alpha1 = 0.2f;  // a part not yet built
    float alpha2 = 1;     // a built part

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace oy
