#include "scenes/art/rocket/RocketArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "scenes/art/kit/HullShading.hpp"

namespace oy {
namespace {

constexpr Color kWhite = Color::Hex(0xf5f7fa);
constexpr Color kRed = Color::Hex(0xd8392b);
constexpr Color kDarkRed = Color::Hex(0x9c2a20);
constexpr Color kFinEdge = Color::Hex(0xef6652);
constexpr Color kBlue = Color::Hex(0x1f5fd1);
constexpr Color kDeepBlue = Color::Hex(0x17479e);
constexpr Color kOrange = Color::Hex(0xf28a1e);
constexpr Color kCharcoal = Color::Hex(0x2d323a);
constexpr Color kBlack = Color::Hex(0x23272e);
constexpr Color kSteel = Color::Hex(0x4a525e);
constexpr Color kPanelLine = Color::Hex(0xc6cdd6);
constexpr Color kJoint = Color::Hex(0xc9d0d9);
constexpr Color kSeam = Color::Hex(0xa9b2be);

// Neighbouring parts reach this far into each other, so no background shows through their
// anti-aliased edges where they meet.
constexpr float kHair = 0.02f;
// Both parts at a joint draw its ring over the whole overlap, so the joint looks the same
// whichever part is drawn in front.
constexpr float kJointHalf = 0.045f;
constexpr float kSeamHalf = kHair;

constexpr float kW = RocketArt::kHalfWidth;
// The ogive starts on the fairing, below the peak, so that fairing and peak read as one nose.
constexpr float kNoseFoot = 8.6f;
// The red tip of the peak starts here.
constexpr float kTipFrom = 10.12f;

float HullHalfWidth(float y) {
    if (y <= kNoseFoot) return kW;
    const float t = std::min(1.0f, (y - kNoseFoot) / (RocketArt::kPeakTop - kNoseFoot));
    return kW * std::pow(std::max(0.0f, 1 - t * t), 0.62f);
}

// The hull's right half-profile (half width, height) from y0 up to y1, sampled finely along
// the nose's curve.
std::vector<Vec2> HullProfile(float y0, float y1) {
    std::vector<Vec2> profile{{HullHalfWidth(y0), y0}};
    const float curveFrom = std::max(y0, kNoseFoot);
    if (curveFrom > y0 && curveFrom < y1) profile.push_back({kW, curveFrom});
    const int steps = y1 > curveFrom ? 20 : 1;
    for (int i = 1; i <= steps; ++i) {
        const float y =
            curveFrom + (y1 - curveFrom) * static_cast<float>(i) / static_cast<float>(steps);
        if (y > profile.back().y) profile.push_back({HullHalfWidth(y), y});
    }
    return profile;
}

// The closed outline of a hull profile: mirrored to both sides, or one side of it up to the
// centre line (and a hair beyond, under the other half).
std::vector<Vec2> HullOutline(const std::vector<Vec2>& profile, HullShading::Sides sides) {
    std::vector<Vec2> outline;
    const float side = sides == HullShading::Sides::Left ? -1.0f : 1.0f;
    for (Vec2 p : profile) outline.push_back({side * p.x, p.y});
    if (sides == HullShading::Sides::Both) {
        for (auto it = profile.rbegin(); it != profile.rend(); ++it) {
            if (it->x > 1e-4f) outline.push_back({-it->x, it->y});
        }
    } else {
        outline.push_back({-side * kHair, profile.back().y});
        outline.push_back({-side * kHair, profile.front().y});
    }
    return outline;
}

// A part drawn in the rocket's frame into its own art, whose origin is the part's pivot.
class PartCanvas {
  public:
    PartCanvas(Art& art, Vec2 pivot) : art_(art), pivot_(pivot) {}

    Vec2 At(Vec2 p) const { return p - pivot_; }
    void Rect(Vec2 lo, Vec2 hi, Color color) { art_.Rect(At(lo), At(hi), color); }
    void Rect(Vec2 lo, Vec2 hi, Color top, Color bottom) { art_.Rect(At(lo), At(hi), top, bottom); }
    void Polygon(std::vector<Vec2> outline, Color color) {
        for (Vec2& p : outline) p = At(p);
        art_.Polygon(outline, color);
    }
    void Polygon(std::vector<ArtVertex> outline) {
        for (ArtVertex& v : outline) v.position = At(v.position);
        art_.Polygon(std::move(outline));
    }
    void Line(Vec2 from, Vec2 to, float width, Color color) {
        art_.Line(At(from), At(to), width, color);
    }
    void Circle(Vec2 centre, float radius, Color inner, Color rim) {
        art_.Circle(At(centre), radius, inner, rim);
    }
    void Roundness(const std::vector<Vec2>& profile, HullShading::Sides sides) {
        HullShading::Roundness(art_, profile, At({0, 0}), sides);
    }
    // The hull between two heights in one colour, its outline following the nose's curve.
    void HullBand(float y0, float y1, Color color, HullShading::Sides sides) {
        Polygon(HullOutline(HullProfile(y0, y1), sides), color);
    }

  private:
    Art& art_;
    Vec2 pivot_;
};

// An engine bell with its exit at (x, exitY), flaring down from its throat at topY; lit from
// the left, its rim catching the light.
void Bell(PartCanvas& canvas, float x, float exitY, float topY, float exitHalf, float throatHalf) {
    const Color lit = Color::Hex(0x9aa2ae), dark = Color::Hex(0x2c3139);
    const int steps = 6;
    std::vector<ArtVertex> outline;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float half = throatHalf + (exitHalf - throatHalf) * std::pow(1 - t, 1.7f);
        outline.push_back({{x + half, exitY + (topY - exitY) * t}, dark});
    }
    for (int i = steps; i >= 0; --i) {
        const Vec2 right = outline[static_cast<std::size_t>(i)].position;
        outline.push_back({{2 * x - right.x, right.y}, lit});
    }
    canvas.Polygon(std::move(outline));
    const float rim = exitHalf * 0.22f;
    canvas.Line({x - exitHalf + rim * 0.5f, exitY + rim * 0.5f},
                {x + exitHalf - rim * 0.5f, exitY + rim * 0.5f}, rim, Color::Hex(0xc3c9d2));
    // A cooling ring part way up.
    const float ringY = exitY + (topY - exitY) * 0.45f;
    const float ringHalf = throatHalf + (exitHalf - throatHalf) * std::pow(0.55f, 1.7f);
    canvas.Line({x - ringHalf, ringY}, {x + ringHalf, ringY}, rim * 0.6f, Color::Hex(0x1d2127));
}

// The yard's emblem: a planet in its ring.
void Emblem(PartCanvas& canvas, Vec2 at, float radius) {
    canvas.Circle(at, radius, kBlue, kBlue);
    canvas.Circle(at, radius * 0.67f, Color::White(), Color::White());
    canvas.Circle(at, radius * 0.4f, kBlue, kDeepBlue);
    canvas.Line(at + Vec2{-radius * 0.94f, -radius * 0.36f},
                at + Vec2{radius * 0.94f, radius * 0.36f}, radius * 0.15f, kOrange);
}

}  // namespace

ArtRef RocketArt::StageOne() {
    auto art = std::make_shared<Art>("RocketStageOne");
    PartCanvas c(*art, kStage1Centre);
    const float w = kHalfWidth, top = kStage1Top;

    // Fins behind the hull, darker towards their tips, the leading edge catching the light.
    for (float s : {-1.0f, 1.0f}) {
        c.Polygon({{{s * (w - 0.06f), 2.2f}, kRed},
                   {{s * kFinReach, 0.95f}, kDarkRed},
                   {{s * kFinReach, 0.1f}, kDarkRed},
                   {{s * (w - 0.06f), 0.6f}, kRed}});
        c.Line({s * (w - 0.03f), 2.15f}, {s * (kFinReach - 0.025f), 0.95f}, 0.05f, kFinEdge);
        c.Line({s * (kFinReach - 0.02f), 0.92f}, {s * (kFinReach - 0.02f), 0.12f}, 0.04f,
               Color::Hex(0x7d2119));
    }
    // Three engine bells, the middle one in front.
    for (float x : {kStage1NozzleX[0], kStage1NozzleX[2], kStage1NozzleX[1]}) {
        Bell(c, x, 0, 0.56f, 0.2f, 0.1f);
    }
    // The engine skirt with its heat shield rim.
    c.Polygon({{-0.64f, 0.48f}, {0.64f, 0.48f}, {w, 0.98f}, {-w, 0.98f}}, kCharcoal);
    c.Rect({-0.66f, 0.46f}, {0.66f, 0.54f}, Color::Hex(0x5a626e), Color::Hex(0x3b4250));

    // The tank: white with the black roll pattern, panel lines, a raceway and a blue band.
    c.Rect({-w, 0.94f}, {w, 3.96f}, kWhite);
    c.Rect({-w, 0.98f}, {0, 1.55f}, kBlack);
    c.Rect({0, 1.53f}, {w, 2.1f}, kBlack);
    for (float y : {2.55f, 3.05f}) c.Rect({-w, y - 0.018f}, {w, y + 0.018f}, kPanelLine);
    c.Rect({0.5f, 2.12f}, {0.58f, 3.28f}, Color::Hex(0xdfe4ea), Color::Hex(0xb9c1cc));
    c.Rect({-w, 3.3f}, {w, 3.7f}, kBlue);
    c.Rect({-w, 3.27f}, {w, 3.33f}, kDeepBlue);
    c.Rect({-w, 3.68f}, {w, 3.72f}, Color::Hex(0x4d83e6));

    // The interstage, dark and ringed in orange, into which stage two's bells reach.
    c.Rect({-w, 3.92f}, {w, top}, kCharcoal);
    c.Rect({-w, 4.1f}, {w, 4.18f}, kOrange);
    // Grid fins folded flat against it.
    for (float s : {-1.0f, 1.0f}) {
        c.Rect({s * (w - 0.02f), 3.98f}, {s * (w + 0.06f), 4.34f}, Color::Hex(0x59616d));
        for (float y : {4.07f, 4.16f, 4.25f}) {
            c.Line({s * w, y}, {s * (w + 0.04f), y}, 0.02f, Color::Hex(0x2b3038));
        }
    }
    c.Roundness({{0.64f, 0.48f}, {w, 0.98f}, {w, top}}, HullShading::Sides::Both);
    return art;
}

ArtRef RocketArt::StageTwo() {
    auto art = std::make_shared<Art>("RocketStageTwo");
    PartCanvas c(*art, kStage2Centre);
    const float w = kHalfWidth, bottom = kStage1Top - kHair, top = kStage2Top + kHair;

    // Three small vacuum bells under the stage, the middle one in front.
    for (float x : {kStage2NozzleX[0], kStage2NozzleX[2], kStage2NozzleX[1]}) {
        Bell(c, x, kStage2NozzleY, kStage1Top + 0.03f, 0.14f, 0.065f);
    }
    // The stage: a dark engine section, white tank, an orange band and the yard's emblem.
    c.Rect({-w, bottom}, {w, top}, kWhite);
    c.Rect({-w, bottom}, {w, 4.58f}, kCharcoal);
    c.Rect({-w, 4.56f}, {w, 4.6f}, Color::Hex(0x5a626e));
    c.Rect({-w, 5.93f}, {w, 5.97f}, kPanelLine);
    Emblem(c, {0, 5.3f}, 0.33f);
    c.Rect({-w, 6.25f}, {w, 6.6f}, kOrange);
    c.Rect({-w, 6.23f}, {w, 6.27f}, Color::Hex(0xc46a12));
    // The ring the fairing and the payload stand on.
    c.Rect({-w, kStage2Top - kJointHalf}, {w, top}, kJoint);
    c.Roundness({{w, bottom}, {w, top}}, HullShading::Sides::Both);
    return art;
}

ArtRef RocketArt::Payload() {
    auto art = std::make_shared<Art>("RocketPayload");
    PartCanvas c(*art, kPayloadCentre);
    const Color hull = Color::Hex(0xe8edf4), hullShade = Color::Hex(0xaab5c6);
    const Color panel = Color::Hex(0x2a5fc4), panelDeep = Color::Hex(0x17357a);
    const Color gold = Color::Hex(0xe0b04e), goldShade = Color::Hex(0x9c7326);
    const float r = 0.44f, bottom = kStage2Top - kHair;

    // The adapter ring it stands on, and its gold-foiled service end.
    c.Polygon({{-0.5f, bottom}, {0.5f, bottom}, {0.42f, 7.12f}, {-0.42f, 7.12f}}, kSteel);
    c.Rect({-r, 7.1f}, {r, 7.25f}, gold, goldShade);
    // Solar wings folded flat along both sides, their cells showing edge-on.
    for (float s : {-1.0f, 1.0f}) {
        c.Rect({s * r, 7.16f}, {s * kPayloadHalfWidth, 7.76f}, panel, panelDeep);
        for (float y : {7.31f, 7.46f, 7.61f}) {
            c.Line({s * (r + 0.01f), y}, {s * (kPayloadHalfWidth - 0.01f), y}, 0.015f,
                   Color::Hex(0x8fbaf5, 0.7f));
        }
        c.Rect({s * (r - 0.01f), 7.42f}, {s * (r + 0.03f), 7.5f}, kSteel);  // the hinge
    }
    // The pressurised module: white shielding panels with handrails, a window and the yard's
    // emblem.
    c.Rect({-r, 7.23f}, {r, 7.8f}, hull, hullShade);
    for (float x : {-0.22f, 0.0f, 0.22f}) c.Line({x, 7.25f}, {x, 7.78f}, 0.015f, kPanelLine);
    c.Rect({-r, 7.49f}, {r, 7.51f}, kPanelLine);
    c.Rect({-r, 7.3f}, {r, 7.34f}, kOrange);
    const Color rail = Color::Hex(0xf2a93b);
    c.Line({-0.38f, 7.42f}, {-0.26f, 7.42f}, 0.025f, rail);
    c.Line({0.05f, 7.7f}, {0.17f, 7.7f}, 0.025f, rail);
    c.Line({0.28f, 7.58f}, {0.38f, 7.58f}, 0.025f, rail);
    c.Rect({-0.19f, 7.56f}, {-0.05f, 7.7f}, Color::Hex(0x3a4e6e), Color::Hex(0x1c2638));
    c.Rect({-0.17f, 7.65f}, {-0.12f, 7.68f}, Color::Hex(0x9fd8ff));
    Emblem(c, {0.14f, 7.4f}, 0.065f);
    // Its shoulder and the docking ring on top, with guide petals and a target.
    c.Polygon({{{-r, 7.78f}, hullShade},
               {{r, 7.78f}, hullShade},
               {{0.3f, 7.9f}, hull},
               {{-0.3f, 7.9f}, hull}});
    c.Roundness({{r, 7.1f}, {r, 7.78f}, {0.3f, 7.9f}}, HullShading::Sides::Both);
    c.Rect({-0.27f, 7.88f}, {0.27f, 7.95f}, Color::Hex(0x8a94a3), Color::Hex(0x5d6673));
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        c.Polygon({{x - 0.05f, 7.94f}, {x + 0.05f, 7.94f}, {x, kPayloadTop}}, Color::Hex(0xb8c1cd));
    }
    c.Rect({-0.06f, 7.94f}, {0.06f, 7.98f}, Color::Hex(0xf2c230));
    return art;
}

ArtRef RocketArt::FairingHalf(bool left) {
    using Sides = HullShading::Sides;
    const Sides side = left ? Sides::Left : Sides::Right;
    const float s = left ? -1.0f : 1.0f;
    auto art = std::make_shared<Art>(left ? "RocketFairingLeft" : "RocketFairingRight");
    PartCanvas c(*art, {s * kFairingCentre.x, kFairingCentre.y});
    const float bottom = kStage2Top - kHair, top = kFairingTop + kHair;

    c.HullBand(bottom, top, kWhite, side);
    // A blue pinstripe near the foot; the rings where it meets stage two and the peak.
    c.HullBand(7.28f, 7.36f, kBlue, side);
    c.HullBand(bottom, kStage2Top + kJointHalf, kJoint, side);
    c.HullBand(kFairingTop - kJointHalf, top, kJoint, side);
    c.Roundness(HullProfile(bottom, top), side);
    // The seam where the halves part, with the bolts that hold them together, over the whole
    // overlap of the two halves.
    c.Rect({-kSeamHalf, kStage2Top + kJointHalf}, {kSeamHalf, kFairingTop - kJointHalf}, kSeam);
    for (float y = 7.3f; y < kFairingTop - 0.2f; y += 0.36f) {
        c.Rect({-kSeamHalf, y - 0.03f}, {kSeamHalf, y + 0.03f}, Color::Hex(0x5d6673));
    }
    return art;
}

ArtRef RocketArt::Peak() {
    auto art = std::make_shared<Art>("RocketPeak");
    PartCanvas c(*art, kPeakCentre);
    const float bottom = kFairingTop - kHair;
    using Sides = HullShading::Sides;

    c.HullBand(bottom, kPeakTop, kWhite, Sides::Both);
    c.HullBand(kTipFrom, kPeakTop, kRed, Sides::Both);
    c.HullBand(kTipFrom - 0.05f, kTipFrom, kDarkRed, Sides::Both);
    c.HullBand(bottom, kFairingTop + kJointHalf, kJoint, Sides::Both);
    c.Roundness(HullProfile(bottom, kPeakTop), Sides::Both);
    // A glint on the nose's lit side.
    c.Line({-0.42f, 9.45f}, {-0.3f, 9.85f}, 0.05f, Color::White().WithAlpha(0.55f));
    return art;
}

}  // namespace oy
