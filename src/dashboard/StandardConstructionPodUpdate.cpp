/*
 * Build progress, supplies and lives are mirrored from the blackboard through three tables of
 * member pointers, so one loop serves all entries of a kind. OnStart has to run first, because it
 * fetches the images that OnFrame tints. After that each tick redraws from the current values
 * alone, so a stage or supply that goes down shows just as one that goes up.
 */
#include "dashboard/StandardConstructionPodUpdate.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using P = StandardConstructionPodUpdate;
using S = StaticsnVariables;

// Each part and the build stage from which it is drawn opaque.
struct Part {
    Ref<Image> P::*image;
    ObjectHandle P::*object;
    const char* name;
    int stage;
};

constexpr Part kParts[] = {
    {&P::pod3sprite, &P::pod3, "pod3", 1},
    {&P::pod2sprite, &P::pod2, "pod2", 2},
    {&P::pod1sprite, &P::pod1, "pod1", 3},
    {&P::pod31sprite, &P::pod31, "pod31", 4},
};

struct Gauge {
    Ref<Slider> P::*slider;
    const char* name;
    // Points at the blackboard's static counter and holds no copy, so each tick reads the current
    // value.
    const int* value;
};

constexpr Gauge kGauges[] = {
    {&P::fuel, "fuel", &S::fuelpodfuel},
    {&P::compa, "compa", &S::compA},
    {&P::compb, "compb", &S::compB},
    {&P::compc, "compc", &S::compC},
};

// The icons appear with the fuel pod; the first icon shown is the first with lives <= its index.
constexpr int kIconsFromStage = 4;
struct Icon {
    ObjectHandle P::*object;
    const char* name;
    int shownUpToLives;  // shown while 0 <= lives <= this
};

constexpr Icon kIcons[] = {
    {&P::life1, "life1", 0},
    {&P::life2, "life2", 1},
    {&P::life3, "life3", 2},
};

}  // namespace

void StandardConstructionPodUpdate::OnStart() {
    for (const Part& part : kParts) {
        SceneObject* object = Need(this->*part.object, part.name);
        // A part without its object gets a null image; OnFrame skips that one and still draws the
        // others.
        this->*part.image = object ? object->Get<Image>() : nullptr;
    }
    alpha1 = 0.2f;
    alpha2 = 1;
}

void StandardConstructionPodUpdate::OnFrame() {
    const int stage = S::buildstation;
    for (const Part& part : kParts) {
        if (Image* image = Need(this->*part.image, part.name)) {
            // At stage 2, pod3 and pod2 get alpha 1 while pod1 and pod31 stay at 0.2.
            image->SetColor({1, 1, 1, stage >= part.stage ? alpha2 : alpha1});
        }
    }
    for (const Gauge& gauge : kGauges) {
        SetValue(this->*gauge.slider, static_cast<float>(*gauge.value), gauge.name);
    }
    const int used = S::lives;
    for (const Icon& icon : kIcons) {
        // With lives 1 at stage 4, life1 fails (1 > 0) but life2 and life3 show, so two icons are
        // lit. At lives 3 no icon passes.
        const bool shown = stage >= kIconsFromStage && used >= 0 && used <= icon.shownUpToLives;
        Show(this->*icon.object, shown, icon.name);
    }
}

}  // namespace oy
