/*
 * Cleans point lists and cuts them into convex, counter-clockwise pieces that Box2D can build
 * shapes from. splitPolygon drives the work: it removes repeated points, fixes the winding and
 * hands a small convex outline straight to convexHull; other outlines are cut into triangles,
 * whose neighbours are joined again while the result stays convex. Triangles and joined pieces are
 * lists of indices into the cleaned polygon, so shared edges are found by comparing integers.
 * convexHull comes last for each piece and refuses degenerate ones. weldChain is separate and
 * handles chains.
 */
#include "ShapeMaker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

namespace platform::physics {

namespace {

// Box2D welds points closer than half a linear slop and wants a clear area; keep a margin.
constexpr float kWeld = 2.0f * b2_linearSlop;
// A thin sliver can have three distinct points and still fall below this area, so convexHull
// checks both.
constexpr float kMinArea = 4.0f * b2_linearSlop * b2_linearSlop;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. For (0,0), (1,0), (0,1) it gives 1; with the last two swapped it gives -1.
float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tests the turn at each three consecutive points, wrapping at the end. The small negative limit
// lets flat corners through despite rounding; convexHull drops them later.
bool convexCcw(const std::vector<b2Vec2>& p) {
    const std::size_t n = p.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a vertex that merely
// touches a candidate ear blocks it in triangulate.
bool inTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

using Loop = std::vector<int>;  // indices into the polygon, counter-clockwise

// Ear clipping of a counter-clockwise simple polygon into triangles.
void triangulate(const std::vector<b2Vec2>& p, std::vector<Loop>& triangles) {
    Loop v(p.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    std::size_t guard = 0;
    // Each pass removes one corner or breaks out. For a square 0, 1, 2, 3 the first ear is {3, 0,
    // 1}, which leaves {1, 2, 3} as the last triangle.
    while (v.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        const std::size_t n = v.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b),
                       ic = static_cast<std::size_t>(c);
            if (cross(p[ia], p[ib], p[ic]) <= 1e-9f) continue;  // reflex or flat corner
            bool empty = true;
            for (int k : v) {
                if (k == a || k == b || k == c) continue;
                if (inTriangle(p[static_cast<std::size_t>(k)], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            // The erase makes n and i stale, so the scan must stop here and start afresh on the
            // shorter loop.
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only flat corners are left (or the polygon crosses itself): drop a flat one.
            bool dropped = false;
            for (std::size_t i = 0; i < n && !dropped; ++i) {
                const auto ia = static_cast<std::size_t>(v[(i + n - 1) % n]),
                           ib = static_cast<std::size_t>(v[i]),
                           ic = static_cast<std::size_t>(v[(i + 1) % n]);
                if (std::fabs(cross(p[ia], p[ib], p[ic])) <= 1e-9f) {
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                    dropped = true;
                }
            }
            if (!dropped) break;
        }
    }
    // The last three corners are added even when flat, because convexHull later leaves out a piece
    // without area.
    if (v.size() == 3) triangles.push_back(v);
}

// Joins a and b along the edge u->v of a (v->u of b); empty when they share no edge.
Loop merged(const Loop& a, const Loop& b) {
    const std::size_t na = a.size(), nb = b.size();
    for (std::size_t i = 0; i < na; ++i) {
        // Both loops run counter-clockwise, so a shared edge appears in opposite directions. With
        // a = {3, 0, 1} and b = {1, 2, 3} the edge 1->3 matches, and the result is {3, 0, 1, 2}:
        // na + nb - 2 corners.
        const int u = a[i], v = a[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            Loop out;
            // a from v round to u, then b's vertices strictly between u and v.
            for (std::size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);
            // Starts at 2 because b[j] and b[j + 1] are v and u, which a has already supplied.
            for (std::size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);
            return out;
        }
    }
    return {};
}

std::vector<b2Vec2> pointsOf(const Loop& loop, const std::vector<b2Vec2>& p) {
    std::vector<b2Vec2> out;
    out.reserve(loop.size());
    for (int i : loop) out.push_back(p[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace

float signedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const b2Vec2& q = p[i];
        const b2Vec2& r = p[(i + 1) % n];
        a += q.x * r.y - r.x * q.y;
    }
    return a * 0.5f;
}

// hull is cleared before points is read, so the two must be different vectors. When the result is
// false, hull is left empty.
bool convexHull(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull) {
    hull.clear();
    std::vector<b2Vec2> pts;
    pts.reserve(points.size());
    for (const b2Vec2& q : points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
        bool dup = false;
        for (const b2Vec2& r : pts)
            if (b2DistanceSquared(q, r) < kWeld * kWeld) dup = true;
        if (!dup) pts.push_back(q);
    }
    if (pts.size() < 3) return false;
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // Andrew's monotone chain, counter-clockwise, dropping collinear points.
    std::vector<b2Vec2> h(2 * pts.size());
    std::size_t k = 0;
    for (const b2Vec2& q : pts) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], q) <= 0) --k;
        h[k++] = q;
    }
    // t protects the finished lower chain from being popped while the upper one is built from
    // right to left. The rightmost point is already in h, so the walk begins with the one before
    // it.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        const b2Vec2& q = pts[i - 1];
        while (k >= t && cross(h[k - 2], h[k - 1], q) <= 0) --k;
        h[k++] = q;
    }
    // The upper pass ends on the starting point again, so the last entry is dropped.
    h.resize(k > 0 ? k - 1 : 0);
    if (h.size() < 3 || signedArea(h) < kMinArea) return false;
    hull = std::move(h);
    return true;
}

void splitPolygon(const std::vector<b2Vec2>& polygon, std::vector<std::vector<b2Vec2>>& pieces) {
    pieces.clear();
    // Drop repeated points (and a closing point equal to the first).
    std::vector<b2Vec2> p;
    for (const b2Vec2& q : polygon) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
        if (!p.empty() && b2DistanceSquared(p.back(), q) < kWeld * kWeld) continue;
        p.push_back(q);
    }
    while (p.size() > 1 && b2DistanceSquared(p.front(), p.back()) < kWeld * kWeld) p.pop_back();
    if (p.size() < 3) return;
    // triangulate and merged both depend on counter-clockwise order.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());

    std::vector<b2Vec2> hull;
    if (convexCcw(p) && p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
        // The hull never has more corners than p, so the limit checked above still holds.
        if (convexHull(p, hull)) pieces.push_back(hull);
        return;
    }
    std::vector<Loop> loops;
    triangulate(p, loops);
    // Join neighbours while the result stays convex and small enough for Box2D.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < loops.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < loops.size() && !joined; ++j) {
                // Two pieces of 6 and 4 corners join into 8, which is allowed; 6 and 5 would give
                // 9, which is refused.
                Loop m = merged(loops[i], loops[j]);
                if (m.empty() || m.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
                    continue;
                if (!convexCcw(pointsOf(m, p))) continue;
                loops[i] = std::move(m);
                // j is greater than i, so loops[i] keeps its place. The search then restarts,
                // since the larger piece may fit neighbours already tried.
                loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
    for (const Loop& l : loops)
        if (convexHull(pointsOf(l, p), hull)) pieces.push_back(hull);
}

// Each point is compared with the last one kept, not the last one read: with gaps of 0.6 kWeld the
// second point goes and the third, 1.2 kWeld away, stays. Non-finite points are skipped, and the
// result may hold fewer than two points.
void weldChain(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& out) {
    out.clear();
    for (const b2Vec2& q : points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        if (!out.empty() && b2DistanceSquared(out.back(), q) <= kWeld * kWeld) continue;
        out.push_back(q);
    }
}

}  // namespace platform::physics
