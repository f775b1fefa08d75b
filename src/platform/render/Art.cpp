/*
 * Appends shapes to an art's element list and widens its bounding box in the same step, so the box
 * is known without another walk over the elements. The shorthands end in one full version of each
 * shape: a rectangle becomes a four-corner polygon, a one-colour circle a gradient with equal
 * ends. The list order is the painting order, and the builders return the art itself so that calls
 * can be chained.
 */
#include "platform/render/Art.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace oy {

void Art::Grow(Vec2 point, float margin) {
    const Vec2 lo{point.x - margin, point.y - margin};
    const Vec2 hi{point.x + margin, point.y + margin};
    // The first point replaces the box instead of being merged, since the initial zero box would
    // pull the origin into an art that lies elsewhere.
    if (empty_) {
        min_ = lo;
        max_ = hi;
        empty_ = false;
        return;
    }
    min_ = {std::min(min_.x, lo.x), std::min(min_.y, lo.y)};
    max_ = {std::max(max_.x, hi.x), std::max(max_.y, hi.y)};
}

Art& Art::Polygon(const std::vector<Vec2>& outline, Color color) {
    std::vector<ArtVertex> vertices;
    vertices.reserve(outline.size());
    for (Vec2 point : outline) vertices.push_back({point, color});
    return Polygon(std::move(vertices));
}

Art& Art::Polygon(std::vector<ArtVertex> outline) {
    assert(outline.size() >= 3 && "a polygon needs at least three corners");
    ArtElement element;
    element.kind = ArtElement::Kind::Polygon;
    for (const ArtVertex& vertex : outline) Grow(vertex.position);
    if (!outline.empty()) element.color = element.edgeColor = outline.front().color;
    element.vertices = std::move(outline);
    elements_.push_back(std::move(element));
    return *this;
}

Art& Art::Rect(Vec2 min, Vec2 max, Color color) {
    return Rect(min, max, color, color);
}

Art& Art::Rect(Vec2 min, Vec2 max, Color top, Color bottom) {
    return Polygon({{{min.x, min.y}, bottom},
                    {{max.x, min.y}, bottom},
                    {{max.x, max.y}, top},
                    {{min.x, max.y}, top}});
}

Art& Art::Circle(Vec2 center, float radius, Color color) {
    return Circle(center, radius, color, color);
}

Art& Art::Circle(Vec2 center, float radius, Color center_color, Color edge_color) {
    ArtElement element;
    element.kind = ArtElement::Kind::Circle;
    element.center = center;
    // A negative radius counts as its size; passed on as it is, it would turn the margin in Grow
    // inside out.
    element.radius = std::fabs(radius);
    element.color = center_color;
    element.edgeColor = edge_color;
    Grow(center, element.radius);
    elements_.push_back(std::move(element));
    return *this;
}

Art& Art::Line(Vec2 from, Vec2 to, float width, Color color) {
    ArtElement element;
    element.kind = ArtElement::Kind::Line;
    element.from = from;
    element.to = to;
    // Half the width: a line of width 0.2 gets radius 0.1, which also bounds its round ends.
    element.radius = std::fabs(width) * 0.5f;
    element.color = element.edgeColor = color;
    Grow(from, element.radius);
    Grow(to, element.radius);
    elements_.push_back(std::move(element));
    return *this;
}

Art& Art::Glow(Vec2 center, float radius, Color color) {
    ArtElement element;
    element.kind = ArtElement::Kind::Glow;
    element.center = center;
    element.radius = std::fabs(radius);
    element.color = element.edgeColor = color;
    Grow(center, element.radius);
    elements_.push_back(std::move(element));
    return *this;
}

}  // namespace oy
