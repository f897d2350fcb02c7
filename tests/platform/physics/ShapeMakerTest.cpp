/*
 * Feeds good and degenerate outlines, point sets and chains through the shape helpers and checks
 * that the results suit Box2D: convex, counter-clockwise, three to eight corners, no
 * near-duplicate points. A table drives the splitting test, and a local cross-product check judges
 * the pieces without relying on the code under test. Rejected input shows as an empty piece list
 * or a false return.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics_internal/ShapeMaker.h"

using platform::physics::convexHull;
using platform::physics::signedArea;
using platform::physics::splitPolygon;
using platform::physics::weldChain;

namespace {

bool convex(const std::vector<b2Vec2>& p) {
    // Each corner must turn left or go straight: for (0,0), (1,0), (1,1) the cross product is 1.
    // The small negative bound lets rounding on straight runs pass.
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const b2Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

}  // namespace

TEST(ShapeMaker, SplitsOutlinesIntoConvexPiecesBox2DAccepts) {
    std::vector<b2Vec2> circle16;
    for (int i = 0; i < 16; ++i)
        circle16.push_back(
            {std::cos(static_cast<float>(i) * 0.3927f), std::sin(static_cast<float>(i) * 0.3927f)});
    struct Case {
        const char* what;
        std::vector<b2Vec2> outline;
        // The exact split is left open. Where the maximum is above 1 it is the corner count minus
        // two, a full cut into triangles: 16 - 2 = 14.
        std::size_t minPieces, maxPieces;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 4},
        {"U shape", {{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}}, 3, 6},
        {"16-gon (more than 8 corners)", circle16, 2, 14},
        {"closing point repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 1, 1},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
        {"two points", {{0, 0}, {1, 1}}, 0, 0},
        {"tiny", {{0, 0}, {1e-4f, 0}, {0, 1e-4f}}, 0, 0},
        {"not a number", {{0, 0}, {NAN, 0}, {0, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<b2Vec2>> pieces;
        splitPolygon(c.outline, pieces);
        EXPECT_GE(pieces.size(), c.minPieces);
        EXPECT_LE(pieces.size(), c.maxPieces);
        float area = 0;
        for (const auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(convex(p));
            EXPECT_GT(signedArea(p), 0) << "counter-clockwise";
            area += signedArea(p);
        }
        if (!pieces.empty()) {
            // A clockwise outline has a negative signed area while its pieces are positive, hence
            // the fabs.
            EXPECT_NEAR(area, std::fabs(signedArea(c.outline)), 1e-3) << "the pieces cover it";
        }
    }
}

TEST(ShapeMaker, HullsAndChainsDropPointsBox2DWouldReject) {
    std::vector<b2Vec2> hull;
    EXPECT_TRUE(convexHull({{0, 0}, {1, 0}, {0.5f, 0.2f}, {1, 1}, {0, 1}, {1, 1.0001f}}, hull));
    EXPECT_EQ(hull.size(), 4u) << "inner and doubled points go";
    EXPECT_FALSE(convexHull({{0, 0}, {1, 1}, {2, 2}}, hull));

    std::vector<b2Vec2> chain;
    // Points 0.001 apart and exact repeats are welded, so five points leave three.
    weldChain({{0, 0}, {0.001f, 0}, {1, 0}, {1, 0}, {2, 1}}, chain);
    EXPECT_EQ(chain.size(), 3u);
}
