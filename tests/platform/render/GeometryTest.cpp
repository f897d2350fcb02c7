// Triangles of filled shapes: every polygon is covered exactly once, whatever its winding
// or shape, and bad outlines end without hanging.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Triangulate.h"

namespace {

using platform::Vec2;
namespace geometry = platform::geometry;

// Checks the triangulator, the path offsetter and the circle segment count by their results,
// without a renderer. The polygon cases run once in each winding. Absolute triangle areas are
// summed, so a triangle's own winding does not matter, and overlaps or spill outside the outline
// make the sum too large. Together with the count of n - 2 triangles and the range check on
// indices, that sum stands for exact coverage.
float trianglesArea(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& idx) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 u = p[idx[i + 1]] - p[idx[i]], v = p[idx[i + 2]] - p[idx[i]];
        a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// The area is worked out by hand: the comb is a 5 x 1 base plus three 1 x 2 teeth, 5 + 6 = 11, and
// the notched W is a 2 x 2 square less a triangle of area 1, so 3.
struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    float area;
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Triangulation, CoversThePolygonOnce) {
    const PolygonCase& c = GetParam();
    for (bool reversed : {false, true}) {
        std::vector<Vec2> pts = c.points;
        if (reversed) std::reverse(pts.begin(), pts.end());
        std::vector<std::uint32_t> idx;
        geometry::triangulate(pts, idx);
        ASSERT_EQ(idx.size() % 3, 0u);
        // Holds for points on a straight edge too: the collinear case has 5 points and must give 9
        // indices, so such a point may not be dropped.
        EXPECT_EQ(idx.size(), (pts.size() - 2) * 3) << c.name << ": n - 2 triangles";
        EXPECT_NEAR(trianglesArea(pts, idx), c.area, 1e-3f)
            << c.name << (reversed ? " (clockwise)" : "");
        for (auto i : idx) EXPECT_LT(i, pts.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    ::testing::Values(
        PolygonCase{"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        PolygonCase{"notched W", {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}}, 3},
        PolygonCase{"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
        PolygonCase{"comb",
                    {{0, 0},
                     {5, 0},
                     {5, 3},
                     {4, 3},
                     {4, 1},
                     {3, 1},
                     {3, 3},
                     {2, 3},
                     {2, 1},
                     {1, 1},
                     {1, 3},
                     {0, 3}},
                    11},
        PolygonCase{"collinear points on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4}),
    [](const auto& p) {
        // Test names may hold only letters, digits and underscores, so "L shape" becomes
        // "L_shape".
        std::string n = p.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Triangulation, DegenerateInputsGiveNoTriangles) {
    std::vector<std::uint32_t> idx;
    geometry::triangulate(std::vector<Vec2>{}, idx);
    geometry::triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}, idx);
    geometry::triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, idx);  // no area
    EXPECT_TRUE(idx.empty());
}

TEST(Triangulation, SelfCrossingOutlineEndsWithSomeTriangles) {
    // A bow tie: no ear clipping solution exists; it must not hang and must draw something.
    std::vector<Vec2> bow{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}};
    std::vector<std::uint32_t> idx;
    geometry::triangulate(bow, idx);
    EXPECT_FALSE(idx.empty());
    EXPECT_EQ(idx.size() % 3, 0u);
}

TEST(OffsetPath, MovesEdgesSidewaysAndClampsSharpCorners) {
    // A counter-clockwise square grown outwards (to the right of travel) by 1.
    std::vector<Vec2> sq{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, out;
    geometry::offsetPath(sq, true, -1, out);
    ASSERT_EQ(out.size(), 4u);
    // Corner (0, 0) moves on both axes only if the closing edge from (0, 2) counts as well; the
    // first edge alone would move it to (0, -1).
    EXPECT_NEAR(out[0].x, -1, 1e-4f);
    EXPECT_NEAR(out[0].y, -1, 1e-4f);
    EXPECT_NEAR(out[2].x, 3, 1e-4f);
    EXPECT_NEAR(out[2].y, 3, 1e-4f);
    // A needle-thin spike: the mitre stops at 4 x the distance instead of shooting away.
    std::vector<Vec2> spike{{0, 0}, {10, 0.01f}, {0, 0.02f}};
    geometry::offsetPath(spike, true, 1, out);
    for (std::size_t i = 0; i < spike.size(); ++i)
        EXPECT_LE(Vec2::distance(out[i], spike[i]), 4.0f + 1e-3f);
}

TEST(CircleSegments, GrowWithSizeWithinLimits) {
    // Size 0 still gets 12 segments and a huge size stops at 96; between them only growth is
    // checked, not exact counts.
    EXPECT_EQ(geometry::circleSegments(0), 12);
    EXPECT_EQ(geometry::circleSegments(1e6f), 96);
    EXPECT_LT(geometry::circleSegments(10), geometry::circleSegments(40));
}

}  // namespace
