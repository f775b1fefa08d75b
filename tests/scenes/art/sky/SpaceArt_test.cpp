#include "scenes/art/sky/SpaceArt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "support/ArtProbe.hpp"

namespace oy {
namespace {

// A stretch of a polygon's outline lying on one side of the tile, with the colours at its ends.
struct EdgePiece {
    float from, to;
    Color atFrom, atTo;
};

std::vector<EdgePiece> PiecesAlong(const Art& art, bool vertical, float at) {
    std::vector<EdgePiece> pieces;
    auto along = [&](Vec2 p) { return vertical ? p.x : p.y; };
    auto across = [&](Vec2 p) { return vertical ? p.y : p.x; };
    for (const ArtElement& e : art.Elements()) {
        if (e.kind != ArtElement::Kind::Polygon) continue;
        for (std::size_t i = 0; i < e.vertices.size(); ++i) {
            const ArtVertex& a = e.vertices[i];
            const ArtVertex& b = e.vertices[(i + 1) % e.vertices.size()];
            if (std::fabs(along(a.position) - at) > 1e-5f ||
                std::fabs(along(b.position) - at) > 1e-5f ||
                std::fabs(across(a.position) - across(b.position)) < 1e-6f) {
                continue;
            }
            const bool upward = across(a.position) < across(b.position);
            const ArtVertex& lo = upward ? a : b;
            const ArtVertex& hi = upward ? b : a;
            pieces.push_back({across(lo.position), across(hi.position), lo.color, hi.color});
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const EdgePiece& p, const EdgePiece& q) {
        return p.from != q.from ? p.from < q.from : p.to < q.to;
    });
    return pieces;
}

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 2e-3f && std::fabs(a.g - b.g) < 2e-3f &&
           std::fabs(a.b - b.b) < 2e-3f && std::fabs(a.a - b.a) < 2e-3f;
}

float Luminance(const test::ArtPixel& p) {
    return 0.3f * static_cast<float>(p.r) + 0.59f * static_cast<float>(p.g) +
           0.11f * static_cast<float>(p.b);
}

TEST(SpaceArt, StarFieldWrapsWithoutASeam) {
    const ArtRef field = SpaceArt::StarField();
    EXPECT_FLOAT_EQ(field->Min().x, -0.5f);
    EXPECT_FLOAT_EQ(field->Min().y, -0.5f);
    EXPECT_FLOAT_EQ(field->Max().x, 0.5f);
    EXPECT_FLOAT_EQ(field->Max().y, 0.5f);
    // Round shapes cannot be cut at the tile's edges; none may cross them.
    for (const ArtElement& e : field->Elements()) {
        if (e.kind == ArtElement::Kind::Polygon) continue;
        const Vec2 a = e.kind == ArtElement::Kind::Line ? e.from : e.center;
        const Vec2 b = e.kind == ArtElement::Kind::Line ? e.to : e.center;
        EXPECT_TRUE(std::min(a.x, b.x) - e.radius > -0.5f && std::max(a.x, b.x) + e.radius < 0.5f &&
                    std::min(a.y, b.y) - e.radius > -0.5f && std::max(a.y, b.y) + e.radius < 0.5f);
    }
    // Whatever is cut off at one side carries on from the opposite side, in the same colours.
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "left and right" : "bottom and top");
        const std::vector<EdgePiece> one = PiecesAlong(*field, vertical, -0.5f);
        const std::vector<EdgePiece> other = PiecesAlong(*field, vertical, 0.5f);
        // More than the background: stars and the galaxy cross the edges.
        EXPECT_GT(one.size(), 2u);
        ASSERT_EQ(one.size(), other.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_NEAR(one[i].from, other[i].from, 1e-4f);
            EXPECT_NEAR(one[i].to, other[i].to, 1e-4f);
            EXPECT_TRUE(Near(one[i].atFrom, other[i].atFrom) && Near(one[i].atTo, other[i].atTo))
                << "piece " << i << " from " << one[i].from;
        }
    }
    // And in pixels: the edge columns (and rows) differ no more than neighbours in the middle
    // do, apart from a few stars.
    const ArtImage tile = RasterizeArtBox(*field, 1400, 600);
    for (bool columns : {true, false}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        const int n = columns ? tile.height : tile.width;
        const int last = (columns ? tile.width : tile.height) - 1;
        std::vector<float> differences;
        for (int i = 0; i < n; ++i) {
            const test::ArtPixel a =
                columns ? test::PixelAt(tile, 0, i) : test::PixelAt(tile, i, 0);
            const test::ArtPixel b =
                columns ? test::PixelAt(tile, last, i) : test::PixelAt(tile, i, last);
            differences.push_back(std::fabs(Luminance(a) - Luminance(b)));
        }
        std::sort(differences.begin(), differences.end());
        EXPECT_LE(differences[differences.size() * 9 / 10], 1.5f);
    }
}

TEST(SpaceArt, StarsReadRoundOnTheStretchedBackdrop) {
    // The tile is shown 7 wide to 3 high: drawn at that shape, the white cores of the bright
    // stars must come out as wide as they are tall.
    const ArtImage tile = RasterizeArtBox(*SpaceArt::StarField(), 2100, 900);
    std::vector<bool> seen(tile.pixels.size(), false);
    auto white = [&](int x, int y) {
        const test::ArtPixel p = test::PixelAt(tile, x, y);
        return p.r >= 250 && p.g >= 250 && p.b >= 250;
    };
    int stars = 0;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * tile.width + x;
            if (seen[index] || !white(x, y)) continue;
            // The star's core: every white pixel joined to this one.
            int x0 = x, x1 = x, y0 = y, y1 = y;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[index] = true;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                x0 = std::min(x0, px), x1 = std::max(x1, px);
                y0 = std::min(y0, py), y1 = std::max(y1, py);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= tile.width || ny >= tile.height) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * tile.width + nx;
                    if (!seen[n] && white(nx, ny)) {
                        seen[n] = true;
                        todo.push_back({nx, ny});
                    }
                }
            }
            const int width = x1 - x0 + 1, height = y1 - y0 + 1;
            if (std::max(width, height) < 3) continue;
            ++stars;
            EXPECT_LE(std::abs(width - height), 1)
                << "star at " << x << ", " << y << ": " << width << " x " << height;
        }
    }
    EXPECT_GT(stars, 3);
}

}  // namespace
}  // namespace oy
