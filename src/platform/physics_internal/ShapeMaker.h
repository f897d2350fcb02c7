// Turning the engine's point lists into shapes Box2D accepts: Box2D wants convex polygons of
// at most 8 vertices that are not degenerate, and chains whose points are not too close; in
// debug builds it stops the program on anything else, so everything is checked here first.
// Internal to the physics module.
#pragma once

#include <vector>

#include <box2d/b2_math.h>

namespace platform::physics {

// A convex hull of the points, without near-duplicates; false when it has no area to speak
// of (fewer than 3 distinct points, or all on a line). Returns at most 8 vertices only when
// the hull has at most 8; the caller splits bigger ones.
bool convexHull(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull);

// Splits a simple polygon (no crossing edges; either winding) into convex pieces of at most
// 8 vertices each. Pieces without area are left out. A crossing polygon gives some pieces
// covering most of it, never an invalid one.
void splitPolygon(const std::vector<b2Vec2>& polygon, std::vector<std::vector<b2Vec2>>& pieces);

// The points with consecutive near-duplicates welded (closer than Box2D allows in chains).
void weldChain(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& out);

// Signed area (positive counter-clockwise).
[[nodiscard]] float signedArea(const std::vector<b2Vec2>& polygon);

}  // namespace platform::physics
