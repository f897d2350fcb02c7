// Geometry for the renderer: triangles of a filled polygon, ribbons for outlines and thick
// lines, and the points of circles. Pure functions over points in any 2D space (the
// renderer calls them in screen pixels).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Math.h"

namespace platform::geometry {

// Twice the signed area: positive when the points wind counter-clockwise in a y-up space.
[[nodiscard]] float signedArea2(std::span<const Vec2> points);
[[nodiscard]] bool isConvex(std::span<const Vec2> points);

// Indices (three per triangle, into `points`) covering a simple polygon of either winding.
// Convex polygons are fanned (O(n)); others are ear-clipped (O(n^2)). Fewer than three points
// or no area gives no triangles. A self-intersecting outline gives a best effort, never a hang.
void triangulate(std::span<const Vec2> points, std::vector<std::uint32_t>& indices);

// Triangles of a polygon that every vertical line crosses at most once (an x-monotone one:
// circles, boxes, hills over flat ground ...) as vertical slabs, two triangles per slab
// between consecutive corners' x. A software rasteriser tests every pixel of each triangle's
// bounding box, and slabs keep those boxes tight where a fan or ear clipping makes long thin
// triangles across the shape. Appends the slabs' corners to `points` and three indices per
// triangle (into `points`) to `indices`. False, with nothing added, when the polygon is not
// x-monotone.
[[nodiscard]] bool triangulateSlabs(std::span<const Vec2> polygon, std::vector<Vec2>& points,
                                    std::vector<std::uint32_t>& indices);

// The path moved sideways by `distance` at every point (positive: to the left of the
// direction of travel), joined with mitres clamped to 4 x distance at sharp corners.
void offsetPath(std::span<const Vec2> points, bool closed, float distance, std::vector<Vec2>& out);

// A strip between the path offset by `inner` and by `outer` (see offsetPath), as triangles
// (three points each) appended to `triangles`. Used for outlines (inner = -w/2, outer = +w/2)
// and for the one-pixel soft edge.
void ribbon(std::span<const Vec2> points, bool closed, float inner, float outer,
            std::vector<Vec2>& triangles);

// Points on a circle, counter-clockwise from angle 0.
void circlePoints(Vec2 center, float radius, int segments, std::vector<Vec2>& out);
// Segments that make a circle of this radius (in pixels) look round: 12 to 96.
[[nodiscard]] int circleSegments(float radiusPixels);

// Drops points that repeat the one before (and a closing point equal to the first).
void removeDuplicates(std::vector<Vec2>& points, bool closed);

}  // namespace platform::geometry
