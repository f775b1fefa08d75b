#include "platform/render/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/render/RenderContext.hpp"

namespace oy {
namespace {

// How the object's own plane lands on the world plane: its axes turned by its Euler angles (z,
// then x, then y, as Quaternion::FromEuler) and scaled, seen straight from the camera. A y angle
// of 180 mirrors the picture left to right, an x angle of 180 top to bottom.
struct Pose {
    Vec2 position;
    float a, b, c, d;  // world = position + [a b; c d] * local
    // The same as a turn followed by a width and a height scale (a negative height mirrors).
    float angle;  // degrees, counter-clockwise
    float width, height;

    Vec2 ToWorld(Vec2 local) const {
        return position + Vec2{a * local.x + b * local.y, c * local.x + d * local.y};
    }
};

bool MakePose(const Transform& transform, bool flipX, Pose& pose) {
    const Vec3 e = transform.EulerAngles() * kDegToRad;
    const Vec3 scale = transform.LossyScale();
    const float cx = std::cos(e.x), sx = std::sin(e.x);
    const float cy = std::cos(e.y), sy = std::sin(e.y);
    const float cz = std::cos(e.z), sz = std::sin(e.z);
    pose.position = transform.Position().XY();
    pose.a = (cy * cz + sy * sx * sz) * scale.x;
    pose.b = (-cy * sz + sy * sx * cz) * scale.y;
    pose.c = cx * sz * scale.x;
    pose.d = cx * cz * scale.y;
    if (flipX) {
        pose.a = -pose.a;
        pose.c = -pose.c;
    }
    pose.width = std::sqrt(pose.a * pose.a + pose.c * pose.c);
    if (pose.width < 1e-6f) return false;  // edge-on
    const float cosA = pose.a / pose.width, sinA = pose.c / pose.width;
    pose.height = -sinA * pose.b + cosA * pose.d;
    if (std::fabs(pose.height) < 1e-6f) return false;
    pose.angle = std::atan2(sinA, cosA) * kRadToDeg;
    return true;
}

// A signed angle in (-180, 180].
float Signed(float degrees) {
    const float a = NormalizeDegrees(degrees);
    return a > 180 ? a - 360 : a;
}

// Rounds a screen rectangle's edges to whole pixels, so pieces side by side meet without a gap
// (the software renderer cuts positions and sizes to integers separately).
void SnapToPixels(RenderContext::Quad& quad) {
    const float x0 = std::round(quad.center.x - quad.size.x * 0.5f);
    const float x1 = std::round(quad.center.x + quad.size.x * 0.5f);
    const float y0 = std::round(quad.center.y - quad.size.y * 0.5f);
    const float y1 = std::round(quad.center.y + quad.size.y * 0.5f);
    quad.center = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    quad.size = {x1 - x0, y1 - y0};
}

// One stretch of a tiled axis: texels [first, first + count) shown over the fractions
// [from, to) of the sprite's box.
struct TileSpan {
    int first, count;
    float from, to;
};

// Splits an axis of `texels` texels shifted by the fractional part of `offset`; `topDown` for an
// axis whose texels count opposite to the box's direction (rows from the top, box from the bottom).
int SplitAxis(int texels, float offset, bool topDown, TileSpan spans[2]) {
    const float shift = offset - std::floor(offset);
    int k = static_cast<int>(std::lround(shift * static_cast<float>(texels)));
    if (k >= texels) k = 0;
    if (k == 0) {
        spans[0] = {0, texels, 0, 1};
        return 1;
    }
    const float split = static_cast<float>(texels - k) / static_cast<float>(texels);
    if (!topDown) {
        spans[0] = {k, texels - k, 0, split};
        spans[1] = {0, k, split, 1};
    } else {
        // The lower part of the box shows the rows above the split texel line (from the top).
        spans[0] = {0, texels - k, 0, split};
        spans[1] = {texels - k, k, split, 1};
    }
    return 2;
}

// The copies of a box that a view needs, along each axis: copy (i, j) is the box moved by i box
// widths and j box heights in the object's own plane.
struct CopyRange {
    int firstX = 0, lastX = 0, firstY = 0, lastY = 0;
};

// A screen of copies of a box more than this many across is a box far too small to tile (a
// backdrop scaled to almost nothing); it is drawn no more often than that.
constexpr int kMostCopiesAcross = 64;

// Copy numbers past this are far outside any view (and outside an int's reach once floored).
constexpr float kFarthestCopy = 1e6f;

// The copies of the box (boxMin, extent in the object's plane) that cover the whole view: the
// screen's corners taken into the object's plane, in box sizes from the box's corner. With
// `repeats` only the copies among those (the box and so many beside it) are taken; a view that
// meets none of them gives a range with first > last.
CopyRange CopiesCoveringView(const Pose& pose, const WorldView& view, Vec2 boxMin, Vec2 extent,
                             const Sprite::Repeats* repeats) {
    const float det = pose.a * pose.d - pose.b * pose.c;
    float lowX = 0, highX = 0, lowY = 0, highY = 0;
    bool first = true;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 fromCentre{(corner.x - 0.5f) * view.outputSize.x / view.pixelsPerUnit,
                              (0.5f - corner.y) * view.outputSize.y / view.pixelsPerUnit};
        const Vec2 world = view.cameraPosition + Rotate(fromCentre, view.cameraAngle);
        const Vec2 r = world - pose.position;
        const Vec2 local{(pose.d * r.x - pose.b * r.y) / det, (pose.a * r.y - pose.c * r.x) / det};
        const float u = (local.x - boxMin.x) / extent.x, v = (local.y - boxMin.y) / extent.y;
        lowX = first ? u : std::min(lowX, u);
        highX = first ? u : std::max(highX, u);
        lowY = first ? v : std::min(lowY, v);
        highY = first ? v : std::max(highY, v);
        first = false;
    }
    auto span = [](float low, float high, float fewest, float most, int& from, int& to) {
        low = std::clamp(std::floor(low), fewest, most + 1);
        high = std::clamp(std::floor(high), fewest - 1, most);
        from = static_cast<int>(low);
        to = std::min(static_cast<int>(high), from + kMostCopiesAcross - 1);
    };
    const float far = kFarthestCopy;
    CopyRange range;
    if (repeats) {
        span(lowX, highX, static_cast<float>(-repeats->left), static_cast<float>(repeats->right),
             range.firstX, range.lastX);
        span(lowY, highY, static_cast<float>(-repeats->below), static_cast<float>(repeats->above),
             range.firstY, range.lastY);
    } else {
        span(lowX, highX, -far, far, range.firstX, range.lastX);
        span(lowY, highY, -far, far, range.firstY, range.lastY);
    }
    return range;
}

}  // namespace

void Sprite::OnAttached() {
    sequence_ = NextDrawSequence();
}

bool Sprite::IsVisible() const {
    return enabled_ && art_ && Owner().IsActive();
}

void Sprite::DrawWorld(RenderContext& context, const WorldView& view) {
    if (!art_ || color_.a <= 0) return;
    Pose pose;
    if (!MakePose(Owner().transform, flipX_, pose)) return;
    const Art& art = *art_;

    // Off screen: the circle around the art's box.
    const Vec2 boxMin = art.Min(), boxMax = art.Max();
    const Vec2 extent = boxMax - boxMin;
    const Vec2 boxCenter = (boxMin + boxMax) * 0.5f;
    const float reachWorld =
        0.5f * (std::hypot(pose.a, pose.c) * extent.x + std::hypot(pose.b, pose.d) * extent.y) +
        1.0f / view.pixelsPerUnit;
    const Vec2 centerOnScreen = view.ToScreen(pose.ToWorld(boxCenter));
    const float reach = reachWorld * view.pixelsPerUnit;
    const bool boxed = extent.x > 0 && extent.y > 0;
    const bool fillsView = tiled_ && fillsView_ && boxed;
    const Repeats& r = repeats_;
    const bool repeats =
        tiled_ && !fillsView && boxed && (r.left > 0 || r.right > 0 || r.below > 0 || r.above > 0);
    const bool offScreen =
        centerOnScreen.x + reach < 0 || centerOnScreen.x - reach > view.outputSize.x ||
        centerOnScreen.y + reach < 0 || centerOnScreen.y - reach > view.outputSize.y;
    if (offScreen && !fillsView && !repeats) return;

    // A mirrored height is a flip top to bottom, or the same picture turned half round and
    // flipped left to right: take whichever needs less turning (unturned quads draw faster).
    float angle = Signed(view.ToScreenAngle(pose.angle));
    bool flipX = false, flipY = false;
    if (pose.height < 0) {
        const float turned = Signed(angle + 180);
        if (std::fabs(turned) < std::fabs(angle)) {
            angle = turned;
            flipX = true;
        } else {
            flipY = true;
        }
    }
    const float heightScale = std::fabs(pose.height);

    RenderContext::Quad quad;
    quad.angle = angle;
    quad.tint = color_;
    quad.blend = additive_ ? Blend::Additive : Blend::Alpha;
    quad.flipX = flipX;
    quad.flipY = flipY;

    if (!tiled_) {
        const float screenPixelsPerUnit = view.pixelsPerUnit * std::max(pose.width, heightScale);
        const Texture& texture = context.TextureFor(art_, screenPixelsPerUnit);
        quad.center = view.ToScreen(pose.ToWorld((texture.min + texture.max) * 0.5f));
        quad.size = {(texture.max.x - texture.min.x) * pose.width * view.pixelsPerUnit,
                     (texture.max.y - texture.min.y) * heightScale * view.pixelsPerUnit};
        context.Draw(texture, quad);
        return;
    }

    // Tiled: the box shows the art shifted by the offset and wrapped round, as up to four
    // pieces of the texture. Each piece is placed through the pose, so flips and turns hold.
    // A box that fills the view is drawn again beside itself until the screen is covered; a
    // repeated one only as often as it repeats, and only where the screen shows it.
    const Texture& texture = context.TileTextureFor(art_);
    TileSpan columns[2], rows[2];
    const int columnCount = SplitAxis(texture.width, textureOffset_.x, false, columns);
    const int rowCount = SplitAxis(texture.height, textureOffset_.y, true, rows);
    const bool axisAligned = std::fabs(angle) < 1e-3f;
    // One copy of the box, its corner at `copyMin` in the object's plane.
    auto drawCopy = [&](Vec2 copyMin) {
        for (int i = 0; i < columnCount; ++i) {
            for (int j = 0; j < rowCount; ++j) {
                const TileSpan& column = columns[i];
                const TileSpan& row = rows[j];
                const Vec2 localCenter{copyMin.x + extent.x * (column.from + column.to) * 0.5f,
                                       copyMin.y + extent.y * (row.from + row.to) * 0.5f};
                float source[4] = {static_cast<float>(column.first), static_cast<float>(row.first),
                                   static_cast<float>(column.count), static_cast<float>(row.count)};
                RenderContext::Quad piece = quad;
                piece.center = view.ToScreen(pose.ToWorld(localCenter));
                piece.size = {
                    extent.x * (column.to - column.from) * pose.width * view.pixelsPerUnit,
                    extent.y * (row.to - row.from) * heightScale * view.pixelsPerUnit};
                piece.source = source;
                if (axisAligned) SnapToPixels(piece);
                context.Draw(texture, piece);
            }
        }
    };
    CopyRange copies;
    if (fillsView || repeats) {
        copies = CopiesCoveringView(pose, view, boxMin, extent, repeats ? &repeats_ : nullptr);
    }
    for (int copyX = copies.firstX; copyX <= copies.lastX; ++copyX) {
        for (int copyY = copies.firstY; copyY <= copies.lastY; ++copyY) {
            drawCopy({boxMin.x + extent.x * static_cast<float>(copyX),
                      boxMin.y + extent.y * static_cast<float>(copyY)});
        }
    }
}

}  // namespace oy
