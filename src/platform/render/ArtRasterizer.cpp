// The rasteriser of arts: turns an Art's elements into anti-aliased RGBA pixels, once per art.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "platform/render/Art.hpp"

namespace oy {

// Every element is painted "over" into a float buffer of premultiplied colour. Polygons get
// exact horizontal coverage on kSubScanlines sub-scanlines per pixel row (non-zero winding, so
// concave and even self-touching outlines fill as drawn); circles, lines and glows use their
// distance fields (coverage = how far the pixel centre lies inside, plus half a pixel). Colours
// are interpolated premultiplied, so a corner fading to Color::Clear() keeps its hue.

namespace {

// Each sub-scanline adds 1/16 of a pixel row, so a horizontal polygon edge can show 17 levels of
// coverage, from 0 to 16 sixteenths.
constexpr int kSubScanlines = 16;
// Far below half a step of an 8-bit channel (about 1/510). It also absorbs the rounding residue
// that a running sum of coverage may leave where the polygon has ended.
constexpr float kMinCoverage = 1.0f / 2048.0f;

// A colour whose channels are already multiplied by its alpha; the default is fully transparent.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

Premul ToPremul(Color c) {
    // Clamping comes before the multiplication, so no channel can exceed the alpha: red 1 at alpha
    // 0.5 becomes (0.5, 0, 0, 0.5).
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a,
            std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

Premul Mix(Premul p, Premul q, float t) {
    // Halfway from opaque red to clear this gives (0.5, 0, 0, 0.5), which is still pure red at
    // half alpha.
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
}

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    // Twice the signed area of the triangle o, a, b: positive when the turn goes from +x towards
    // +y, zero when the three points lie on one line.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A triangle of a polygon's colour triangulation: its barycentric coordinates as affine functions
// of the pixel position, and its corners' colours.
struct ColorTriangle {
    // The first two weights as x * l.x + y * l.y + constant. The third is not stored, because the
    // three add up to 1.
    float l0x, l0y, l0c, l1x, l1y, l1c;
    Premul c0, c1, c2;
};

// The canvas for one picture: construct it, Paint the elements in their order, then call Finish.
// Order matters because each element is blended over what the buffer already holds.
class Raster {
  public:
    Raster(int width, int height, Vec2 min, float scaleX, float scaleY)
        : width_(width),
          height_(height),
          min_(min),
          scaleX_(scaleX),
          scaleY_(scaleY),
          scale_((scaleX + scaleY) * 0.5f),
          buffer_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

    void Paint(const ArtElement& element) {
        switch (element.kind) {
            case ArtElement::Kind::Polygon:
                FillPolygon(element);
                break;
            case ArtElement::Kind::Circle:
                FillCircle(element);
                break;
            case ArtElement::Kind::Line:
                FillLine(element);
                break;
            case ArtElement::Kind::Glow:
                FillGlow(element);
                break;
        }
    }

    ArtImage Finish(float pixelsPerUnit) const;

  private:
    // Flips the y axis: art has y up, rows count down. With height 10, scale 2 and a minimum of 0,
    // art y 1 lands at 10 - 2 = 8, and the minimum itself at 10, the bottom edge of the last row.
    Vec2 ToPixel(Vec2 art) const {
        return {(art.x - min_.x) * scaleX_,
                static_cast<float>(height_) - (art.y - min_.y) * scaleY_};
    }

    // Source-over on premultiplied colour; coverage scales the colour and its alpha alike. There
    // is no bounds check, so x and y must come from ranges that Span has clamped.
    void Blend(int x, int y, const Premul& c, float coverage) {
        float* d = &buffer_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        const float keep = 1.0f - c.a * coverage;
        d[0] = c.r * coverage + d[0] * keep;
        d[1] = c.g * coverage + d[1] * keep;
        d[2] = c.b * coverage + d[2] * keep;
        d[3] = c.a * coverage + d[3] * keep;
    }

    // Pixel rows and columns touched by a box in pixel space, clamped to the image.
    void Span(float lo, float hi, int limit, int& first, int& end) const {
        // The range is half-open and rounded outwards: -0.3 to 2.1 becomes 0 to 3. A box outside
        // the image gives first >= end, so the callers' loops do not run.
        first = std::max(0, static_cast<int>(std::floor(lo)));
        end = std::min(limit, static_cast<int>(std::ceil(hi)));
    }

    // Calls paint(x, y, distance) for every pixel whose centre lies within `reach` of `c`.
    template <class Paint>
    void ForEachPixelInDisc(Vec2 c, float reach, Paint paint) {
        int y0, y1;
        Span(c.y - reach, c.y + reach, height_, y0, y1);
        for (int y = y0; y < y1; ++y) {
            const float dy = static_cast<float>(y) + 0.5f - c.y;
            const float half2 = reach * reach - dy * dy;
            // The row's centre line misses the disc; going on would take the root of a negative
            // number.
            if (half2 <= 0) continue;
            const float half = std::sqrt(half2);
            int x0, x1;
            // The half chord limits the columns to those the disc can reach in this row. Span
            // rounds outwards, so pixels slightly beyond the reach are passed on too, and the
            // paint callbacks have to drop them by their coverage.
            Span(c.x - half, c.x + half, width_, x0, x1);
            for (int x = x0; x < x1; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - c.x;
                paint(x, y, std::sqrt(dx * dx + dy * dy));
            }
        }
    }

    void FillPolygon(const ArtElement& element);
    void FillCircle(const ArtElement& element);
    void FillLine(const ArtElement& element);
    void FillGlow(const ArtElement& element);
    void Triangulate(const std::vector<Vec2>& points, const std::vector<Premul>& colors);
    Premul PolygonColor(float x, float y) const;

    int width_, height_;
    Vec2 min_;
    // The mean of the two axis scales sizes radii and line widths, so that circles stay round when
    // the axes differ slightly.
    float scaleX_, scaleY_, scale_;
    // Four floats per pixel (premultiplied r, g, b, a), rows from top to bottom, starting out
    // transparent.
    std::vector<float> buffer_;
    // Belongs to the polygon being filled: Triangulate replaces it, and a polygon of one colour
    // neither fills nor reads it.
    std::vector<ColorTriangle> triangles_;
};

// A side of the outline sorted from top to bottom. The direction it had is kept in the winding: 1
// for a side running down the image, -1 for one running up.
struct Edge {
    float top, bottom;  // pixel rows, top < bottom
    float xTop, dxdy;
    int winding;
};

struct Crossing {
    float x;
    int winding;
};

// Splits the work in two: the outline alone decides how much of each pixel is covered, while the
// triangulation only supplies colours when the corners differ. A poor triangulation can therefore
// shift a gradient but not the shape.
void Raster::FillPolygon(const ArtElement& element) {
    std::vector<Vec2> points;
    std::vector<Premul> colors;
    points.reserve(element.vertices.size());
    colors.reserve(element.vertices.size());
    for (const ArtVertex& vertex : element.vertices) {
        const Vec2 p = ToPixel(vertex.position);
        // Repeated corners would give sides of no length and empty triangles. The colour is
        // skipped with its point, since Triangulate uses one index for both lists; the first of
        // the pair wins.
        if (!points.empty() && std::fabs(p.x - points.back().x) < 1e-5f &&
            std::fabs(p.y - points.back().y) < 1e-5f) {
            continue;
        }
        points.push_back(p);
        colors.push_back(ToPremul(vertex.color));
    }
    // An outline may be closed by repeating its first corner; the side back to the start is added
    // below anyway.
    while (points.size() > 1 && std::fabs(points.front().x - points.back().x) < 1e-5f &&
           std::fabs(points.front().y - points.back().y) < 1e-5f) {
        points.pop_back();
        colors.pop_back();
    }
    // Tested after the merging, so an outline that shrinks to a point or a line is dropped here.
    // Triangulate relies on at least three corners.
    if (points.size() < 3) return;

    // One colour for all corners saves the triangulation and a triangle search for each pixel.
    bool flat = true;
    for (const Premul& c : colors) {
        flat = flat && c.r == colors[0].r && c.g == colors[0].g && c.b == colors[0].b &&
               c.a == colors[0].a;
    }
    if (flat && colors[0].a <= 0) return;
    if (!flat) Triangulate(points, colors);

    std::vector<Edge> edges;
    edges.reserve(points.size());
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
        // A horizontal side adds no crossing, and its slope would divide by zero.
        if (a.y == b.y) continue;
        const bool down = a.y < b.y;
        const Vec2 top = down ? a : b, bottom = down ? b : a;
        // A side from (2, 8) to (6, 0) is stored with top 0, bottom 8, xTop 6, slope -4 / 8 = -0.5
        // and winding -1.
        edges.push_back(
            {top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
    }
    int x0, x1, y0, y1;
    Span(minX, maxX, width_, x0, x1);
    Span(minY, maxY, height_, y0, y1);
    if (x0 >= x1 || y0 >= y1) return;

    const int columns = x1 - x0;
    // A span that ends on the right border writes to index `columns`, one past the last pixel, so
    // the arrays must be longer than the row.
    std::vector<float> coverage(static_cast<std::size_t>(columns) + 2);
    std::vector<float> steps(static_cast<std::size_t>(columns) + 2);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    const float weight = 1.0f / kSubScanlines;

    // Adds [xa, xb) (pixel columns relative to x0) of one sub-scanline: exact partial cells at
    // the ends, the whole cells between as a step in a running sum.
    auto addSpan = [&](float xa, float xb) {
        // Clamping the ends of a finished span, rather than its crossings, leaves the winding
        // count right for outlines that stick out of the image.
        xa = std::clamp(xa - static_cast<float>(x0), 0.0f, static_cast<float>(columns));
        xb = std::clamp(xb - static_cast<float>(x0), 0.0f, static_cast<float>(columns));
        if (xb <= xa) return;
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        if (ia == ib) {
            coverage[ia] += (xb - xa) * weight;
            return;
        }
        // For a span from 1.25 to 4.5, column 1 gets 0.75 and column 4 gets 0.5 of the weight,
        // while the steps switch the full weight on at 2 and off at 4: 0.75 + 2 + 0.5 = 3.25
        // columns. When the ends lie in adjacent columns, the two steps cancel out.
        coverage[ia] += (static_cast<float>(ia + 1) - xa) * weight;
        steps[ia + 1] += weight;
        steps[ib] -= weight;
        coverage[ib] += (xb - static_cast<float>(ib)) * weight;
    };

    for (int y = y0; y < y1; ++y) {
        const float rowTop = static_cast<float>(y), rowBottom = rowTop + 1;
        active.clear();
        for (const Edge& edge : edges) {
            if (edge.top < rowBottom && edge.bottom > rowTop) active.push_back(&edge);
        }
        if (active.empty()) continue;
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        std::fill(steps.begin(), steps.end(), 0.0f);
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples at the middle of each sub-scanline: row 3 is sampled from 3.03125 to
            // 3.96875.
            const float sy = rowTop + (static_cast<float>(s) + 0.5f) * weight;
            crossings.clear();
            for (const Edge* edge : active) {
                // Half-open, so a corner lying exactly on the sub-scanline counts once where the
                // outline passes through it, and twice or not at all at a tip. Otherwise the
                // winding would not return to zero and a span would stay open.
                if (sy >= edge->top && sy < edge->bottom) {
                    crossings.push_back(
                        {edge->xTop + (sy - edge->top) * edge->dxdy, edge->winding});
                }
            }
            // An insertion sort by x, in place; the winding count below only works from left to
            // right.
            for (std::size_t i = 1; i < crossings.size(); ++i) {
                const Crossing c = crossings[i];
                std::size_t j = i;
                for (; j > 0 && crossings[j - 1].x > c.x; --j) crossings[j] = crossings[j - 1];
                crossings[j] = c;
            }
            int winding = 0;
            float start = 0;
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.winding;
                // A span opens when the winding leaves zero and closes when it returns. Two
                // overlapping loops in the same direction count 1, 2, 1, 0 and so give one span,
                // without a hole or double coverage.
                if (before == 0 && winding != 0) start = c.x;
                if (before != 0 && winding == 0) addSpan(start, c.x);
            }
        }
        float run = 0;
        const float py = rowTop + 0.5f;
        for (int i = 0; i < columns; ++i) {
            run += steps[i];
            // The partial cells plus the running sum of the steps; the limit takes off what
            // rounding may add above full coverage.
            const float cover = std::min(1.0f, coverage[i] + run);
            if (cover <= kMinCoverage) continue;
            const int x = x0 + i;
            // The colour is sampled once, at the pixel's centre, whatever part of the pixel is
            // covered.
            Blend(x, y, flat ? colors[0] : PolygonColor(static_cast<float>(x) + 0.5f, py), cover);
        }
    }
}

// Ear clipping, for the colour interpolation only (coverage comes from the outline itself).
void Raster::Triangulate(const std::vector<Vec2>& points, const std::vector<Premul>& colors) {
    triangles_.clear();
    const std::size_t n = points.size();
    std::vector<std::size_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = i;
    // The shoelace sum, twice the signed area. A negative one reverses the ring of indices, so
    // that Cross is positive at convex corners in the ear test; the points and colours themselves
    // stay in place.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(ring.begin(), ring.end());

    auto add = [&](std::size_t ia, std::size_t ib, std::size_t ic) {
        const Vec2 p0 = points[ia], p1 = points[ib], p2 = points[ic];
        const float d = (p1.y - p2.y) * (p0.x - p2.x) + (p2.x - p1.x) * (p0.y - p2.y);
        // A sliver without area has no usable weights and would divide by almost zero. Leaving it
        // out is harmless to the search, since PolygonColor falls back on the nearest triangle.
        if (std::fabs(d) < 1e-9f) return;
        ColorTriangle t;
        // l0 = ((p1.y - p2.y)(x - p2.x) + (p2.x - p1.x)(y - p2.y)) / d, l1 alike, l2 = 1 - l0 - l1.
        t.l0x = (p1.y - p2.y) / d;
        t.l0y = (p2.x - p1.x) / d;
        // Makes the weight zero at p2; it is then 1 at p0 and 0 along the whole side from p1 to
        // p2.
        t.l0c = -(t.l0x * p2.x + t.l0y * p2.y);
        t.l1x = (p2.y - p0.y) / d;
        t.l1y = (p0.x - p2.x) / d;
        t.l1c = -(t.l1x * p2.x + t.l1y * p2.y);
        t.c0 = colors[ia];
        t.c1 = colors[ib];
        t.c2 = colors[ic];
        triangles_.push_back(t);
    };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        // Points on a side count as inside. The test needs a triangle of positive orientation,
        // which the caller's Cross check has established.
        return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
    };

    // Each round removes one corner, by an ear or by force, so the loop ends: a hexagon takes
    // three rounds and leaves the last triangle for the call after it.
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            // Adding m before subtracting 1 keeps the unsigned index from wrapping at i = 0.
            const std::size_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (std::size_t k = 0; k < m && empty; ++k) {
                const std::size_t ip = ring[k];
                if (ip == ia || ip == ib || ip == ic) continue;
                const Vec2 p = points[ip];
                // An outline that touches itself holds the same position under two indices. Such a
                // twin of an ear's corner must not block the ear, or no ear might be found.
                const bool corner = (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) ||
                                    (p.x == c.x && p.y == c.y);
                if (!corner && inside(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            add(ia, ib, ic);
            // The ring has changed, so m and i are out of date; `clipped` ends the scan and the
            // next round starts afresh.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // A self-crossing or degenerate outline: cut a corner anyway so the loop ends.
            add(ring[m - 1], ring[0], ring[1]);
            ring.erase(ring.begin());
        }
    }
    add(ring[0], ring[1], ring[2]);
}

// The colour at a pixel centre: from the triangle that contains it, or (for the anti-aliased rim
// outside every triangle) from the nearest one, its barycentric coordinates clamped.
Premul Raster::PolygonColor(float x, float y) const {
    const ColorTriangle* best = nullptr;
    float bestMin = -1e30f, b0 = 0, b1 = 0, b2 = 0;
    for (const ColorTriangle& t : triangles_) {
        const float l0 = t.l0x * x + t.l0y * y + t.l0c;
        const float l1 = t.l1x * x + t.l1y * y + t.l1c;
        const float l2 = 1.0f - l0 - l1;
        // The lowest weight is negative outside the triangle and falls with distance, measured
        // relative to the triangle's size and not in pixels. The highest such value picks the
        // triangle, and the first one that contains the point ends the search.
        const float lowest = std::min(l0, std::min(l1, l2));
        if (lowest > bestMin) {
            bestMin = lowest;
            best = &t;
            b0 = l0;
            b1 = l1;
            b2 = l2;
            if (lowest >= 0) break;
        }
    }
    // All triangles were slivers, so there is no colour to give and the pixel stays as it was.
    if (best == nullptr) return {};
    b0 = std::max(b0, 0.0f);
    b1 = std::max(b1, 0.0f);
    b2 = std::max(b2, 0.0f);
    // Clamping raises the sum above 1, so the weights are scaled back: 0.7, 0.5, -0.2 become 0.7,
    // 0.5, 0 and then about 0.58, 0.42, 0. Without this the rim would come out too bright.
    const float sum = b0 + b1 + b2;
    if (sum <= 0) return best->c0;
    b0 /= sum;
    b1 /= sum;
    b2 /= sum;
    return {best->c0.r * b0 + best->c1.r * b1 + best->c2.r * b2,
            best->c0.g * b0 + best->c1.g * b1 + best->c2.g * b2,
            best->c0.b * b0 + best->c1.b * b1 + best->c2.b * b2,
            best->c0.a * b0 + best->c1.a * b1 + best->c2.a * b2};
}

void Raster::FillCircle(const ArtElement& element) {
    const Vec2 c = ToPixel(element.center);
    float r = element.radius * scale_;
    if (r <= 0) return;
    // Below a pixel the coverage of the distance field is too coarse: draw a half-pixel dot with
    // the alpha of the true area instead.
    float fade = 1;
    if (r < 0.5f) {
        // The area grows with the square of the radius: at r = 0.25 the dot keeps a quarter of its
        // alpha.
        fade = (r / 0.5f) * (r / 0.5f);
        r = 0.5f;
    }
    const Premul inner = ToPremul(element.color), outer = ToPremul(element.edgeColor);
    const bool flat = element.color == element.edgeColor;
    ForEachPixelInDisc(c, r + 0.5f, [&](int x, int y, float d) {
        // A one-pixel ramp centred on the rim: with r = 10 a distance of 9.5 gives 1, 10 gives 0.5
        // and 10.5 gives 0. This is why the disc is searched half a pixel further than r.
        const float cover = std::min(1.0f, r - d + 0.5f) * fade;
        if (cover <= kMinCoverage) return;
        // In the outer half of the ramp d / r exceeds 1; the limit holds the rim colour there
        // instead of extrapolating.
        Blend(x, y, flat ? inner : Mix(inner, outer, std::min(1.0f, d / r)), cover);
    });
}

void Raster::FillLine(const ArtElement& element) {
    const Vec2 a = ToPixel(element.from), b = ToPixel(element.to);
    float half = element.radius * scale_;
    if (half <= 0) return;
    float fade = 1;
    if (half < 0.5f) {  // thinner than a pixel: a pixel wide, fainter
        // Linear, unlike the circle's square, because a line's area shrinks with its width alone:
        // half = 0.1 gives a fade of 0.2.
        fade = half / 0.5f;
        half = 0.5f;
    }
    const Premul color = ToPremul(element.color);
    const Vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    const float reach = half + 0.5f;
    int x0, x1, y0, y1;
    Span(std::min(a.x, b.x) - reach, std::max(a.x, b.x) + reach, width_, x0, x1);
    Span(std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach, height_, y0, y1);
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The columns near the stretch of the segment that lies within reach of this row.
        int rowX0 = x0, rowX1 = x1;
        // An almost horizontal line would divide by nearly zero, and it crosses few rows anyway,
        // so it keeps the full column range.
        if (std::fabs(ab.y) > 1e-6f) {
            // For a line from (0, 0) to (100, 100) with reach 2, the row centred on 50.5 gives t
            // from 0.485 to 0.525, so only columns 46 to 54 are visited. For a line running up the
            // image t0 and t1 swap, which the min and max below allow for.
            const float t0 = std::clamp((py - reach - a.y) / ab.y, 0.0f, 1.0f);
            const float t1 = std::clamp((py + reach - a.y) / ab.y, 0.0f, 1.0f);
            const float xa = a.x + ab.x * t0, xb = a.x + ab.x * t1;
            int spanX0, spanX1;
            Span(std::min(xa, xb) - reach, std::max(xa, xb) + reach, width_, spanX0, spanX1);
            rowX0 = std::max(rowX0, spanX0);
            rowX1 = std::min(rowX1, spanX1);
        }
        for (int x = rowX0; x < rowX1; ++x) {
            const Vec2 ap{static_cast<float>(x) + 0.5f - a.x, py - a.y};
            // The point of the segment nearest to the pixel. Clamping to the ends makes the round
            // caps, and a line of no length becomes a dot around its start.
            const float t =
                length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0;
            const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= reach * reach) continue;
            const float cover = std::min(1.0f, half - std::sqrt(d2) + 0.5f) * fade;
            if (cover <= kMinCoverage) continue;
            Blend(x, y, color, cover);
        }
    }
}

void Raster::FillGlow(const ArtElement& element) {
    const Vec2 c = ToPixel(element.center);
    const float r = element.radius * scale_;
    if (r <= 0) return;
    const Premul color = ToPremul(element.color);
    ForEachPixelInDisc(c, r, [&](int x, int y, float d) {
        const float f = 1.0f - d / r;
        if (f <= 0) return;
        // The square falls off smoothly: 0.25 at half the radius, with a slope of zero at the rim,
        // so the glow shows no edge.
        const float strength = f * f;
        if (strength <= kMinCoverage) return;
        Blend(x, y, color, strength);
    });
}

// Red goes into the lowest byte and alpha into the highest: opaque red is 0xFF0000FF. Each
// argument must lie within 0 to 255, or it spills into its neighbour's byte.
std::uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
}

// Gives fully transparent pixels next to visible ones the average colour of those neighbours
// (two rings deep), so that filtering between them blends towards the right colour, not black.
void BleedColor(ArtImage& image) {
    const int w = image.width, h = image.height;
    const std::size_t count = image.pixels.size();
    std::vector<std::uint8_t> known(count), near(count);
    // Only visible pixels count as known. A transparent pixel that already carries a colour is
    // overwritten if it lies within the two rings, and keeps it otherwise.
    for (std::size_t i = 0; i < count; ++i) known[i] = (image.pixels[i] >> 24) != 0;
    std::vector<std::size_t> filled;
    for (int pass = 0; pass < 2; ++pass) {
        // Which pixels have a known one in their 3x3 neighbourhood: a row dilation, then a
        // column one, so the neighbourhoods are searched only where they pay off.
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = &known[static_cast<std::size_t>(y) * w];
            std::uint8_t* out = &near[static_cast<std::size_t>(y) * w];
            for (int x = 0; x < w; ++x) {
                out[x] = static_cast<std::uint8_t>(row[x] | (x > 0 ? row[x - 1] : 0) |
                                                   (x + 1 < w ? row[x + 1] : 0));
            }
        }
        filled.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (known[i]) continue;
                // The row dilation seen from the rows above, here and below equals the full 3x3
                // neighbourhood, so a candidate has at least one known neighbour and `found`
                // cannot be zero.
                const bool candidate =
                    near[i] || (y > 0 && near[i - w]) || (y + 1 < h && near[i + w]);
                if (!candidate) continue;
                int r = 0, g = 0, b = 0, found = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        const std::uint32_t p = image.pixels[j];
                        r += static_cast<int>(p & 0xff);
                        g += static_cast<int>((p >> 8) & 0xff);
                        b += static_cast<int>((p >> 16) & 0xff);
                        ++found;
                    }
                }
                // Alpha stays 0, so the unscaled picture looks the same as before.
                image.pixels[i] = Pack(r / found, g / found, b / found, 0);
                filled.push_back(i);
            }
        }
        if (filled.empty()) break;
        // Marked only after the whole pass; marking during the scan would let colours run on to
        // the right and downwards within one pass.
        for (std::size_t i : filled) known[i] = 1;
    }
}

ArtImage Raster::Finish(float pixelsPerUnit) const {
    ArtImage image;
    image.width = width_;
    image.height = height_;
    image.pixelsPerUnit = pixelsPerUnit;
    image.min = min_;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const float* p = &buffer_[i * 4];
        const float a = std::min(p[3], 1.0f);
        const int alpha = Color::Byte(a);
        // Tested on the rounded byte, so a pixel that would be stored as invisible also becomes
        // plain zero. BleedColor can then colour it, and the division below is spared an alpha
        // near zero.
        if (alpha == 0) {
            image.pixels[i] = 0;
            continue;
        }
        // Back to straight alpha: a premultiplied red of 0.25 at alpha 0.5 is stored as red 0.5.
        const float inv = 1.0f / a;
        image.pixels[i] =
            Pack(Color::Byte(p[0] * inv), Color::Byte(p[1] * inv), Color::Byte(p[2] * inv), alpha);
    }
    BleedColor(image);
    return image;
}

// The common path of both entry points. The pixelsPerUnit value is only recorded in the image;
// scaleX and scaleY alone place the shapes.
ArtImage Rasterize(const Art& art, int width, int height, Vec2 min, float scaleX, float scaleY,
                   float pixelsPerUnit) {
    Raster raster(width, height, min, scaleX, scaleY);
    for (const ArtElement& element : art.Elements()) raster.Paint(element);
    return raster.Finish(pixelsPerUnit);
}

int PixelsFor(float extent, float pixelsPerUnit) {
    // A hair of tolerance, so 100.0001 pixels of art does not cost a column of nothing.
    return std::max(1, static_cast<int>(std::ceil(extent * pixelsPerUnit - 1e-3f)));
}

}  // namespace

ArtImage RasterizeArt(const Art& art, float pixelsPerUnit) {
    assert(pixelsPerUnit > 0);
    // Takes over where asserts are compiled out. Written as a negation, it also catches NaN, which
    // a test for <= 0 would let through.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
    const Vec2 extent = art.Max() - art.Min();
    const int width = PixelsFor(extent.x, pixelsPerUnit) + 2 * kArtImageMargin;
    const int height = PixelsFor(extent.y, pixelsPerUnit) + 2 * kArtImageMargin;
    // The margin in art units. Moving the minimum by it puts the art's box one pixel in from the
    // border: 2 x 1 units at 50 pixels per unit give 102 x 52 pixels and a margin of 0.02.
    const float margin = static_cast<float>(kArtImageMargin) / pixelsPerUnit;
    return Rasterize(art, width, height, art.Min() - Vec2{margin, margin}, pixelsPerUnit,
                     pixelsPerUnit, pixelsPerUnit);
}

ArtImage RasterizeArtBox(const Art& art, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const Vec2 extent = art.Max() - art.Min();
    // Each axis gets its own scale so the box fills the tile exactly: 3 units across 64 pixels
    // give about 21.33. An axis without extent falls back to 1 instead of dividing by zero.
    const float scaleX = extent.x > 0 ? static_cast<float>(width) / extent.x : 1.0f;
    const float scaleY = extent.y > 0 ? static_cast<float>(height) / extent.y : 1.0f;
    return Rasterize(art, width, height, art.Min(), scaleX, scaleY, (scaleX + scaleY) * 0.5f);
}

ArtImage HalveArtImage(const ArtImage& image) {
    ArtImage half;
    // Rounds up, so 5 columns become 3 and the last one is not lost.
    half.width = std::max(1, (image.width + 1) / 2);
    half.height = std::max(1, (image.height + 1) / 2);
    half.pixelsPerUnit = image.pixelsPerUnit * 0.5f;
    half.min = image.min;
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    // An odd height gains a transparent row at the top, so the bottom edge (min) stays put.
    const int rowShift = half.height * 2 - image.height;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;  // premultiplied sums
            float sr = 0, sg = 0, sb = 0;      // straight sums, for an all-transparent block
            int samples = 0;
            for (int dy = 0; dy < 2; ++dy) {
                // With 5 rows halved to 3 the shift is 1: the top row reads source rows -1 and 0,
                // the bottom row 3 and 4. The row at -1 is skipped and so counts as transparent.
                const int sy = y * 2 + dy - rowShift;
                if (sy < 0 || sy >= image.height) continue;
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = x * 2 + dx;
                    if (sx >= image.width) continue;
                    const std::uint32_t p =
                        image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
                    const float pa = static_cast<float>(p >> 24) / 255.0f;
                    const float pr = static_cast<float>(p & 0xff),
                                pg = static_cast<float>((p >> 8) & 0xff),
                                pb = static_cast<float>((p >> 16) & 0xff);
                    // Weighting by alpha keeps the colour carried by invisible pixels out of the
                    // visible result.
                    r += pr * pa;
                    g += pg * pa;
                    b += pb * pa;
                    a += pa;
                    sr += pr;
                    sg += pg;
                    sb += pb;
                    ++samples;
                }
            }
            std::uint32_t out = 0;
            if (a > 0) {
                // Dividing by the summed alpha gives the straight colour back. Alpha is divided by
                // four even where samples are absent at an odd border, so a block with one opaque
                // pixel comes out at a quarter.
                out = Pack(static_cast<int>(r / a + 0.5f), static_cast<int>(g / a + 0.5f),
                           static_cast<int>(b / a + 0.5f), Color::Byte(a * 0.25f));
            } else if (samples > 0) {
                // Without any alpha to weight by, the plain mean of the samples present keeps the
                // colour bled in earlier, for filtering and for the next halving.
                const float n = static_cast<float>(samples);
                out = Pack(static_cast<int>(sr / n + 0.5f), static_cast<int>(sg / n + 0.5f),
                           static_cast<int>(sb / n + 0.5f), 0);
            }
            half.pixels[static_cast<std::size_t>(y) * half.width + x] = out;
        }
    }
    // The smaller picture has a new transparent rim, so the bleeding has to be done again at this
    // size.
    BleedColor(half);
    return half;
}

}  // namespace oy
