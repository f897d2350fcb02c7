#include "Triangulate.h"

#include <algorithm>
#include <cmath>

namespace platform::geometry {
namespace {

constexpr float kEpsilon = 1e-7f;
constexpr float kMitreLimit = 4.0f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that touching
    // vertices of a non-convex outline never produce overlapping ears.
    return cross(b - a, p - a) >= -kEpsilon && cross(c - b, p - b) >= -kEpsilon &&
           cross(a - c, p - c) >= -kEpsilon;
}

Vec2 leftNormal(Vec2 d) {
    return Vec2{-d.y, d.x}.normalized();
}

}  // namespace

float signedArea2(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return a;
}

bool isConvex(std::span<const Vec2> p) {
    const std::size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float c = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::fabs(c) <= kEpsilon) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

namespace {

// One side of an x-monotone polygon, walked from its leftmost to its rightmost corner.
class Chain {
public:
    Chain(std::span<const Vec2> p, std::size_t from, std::size_t to, bool forward)
        : p_(p), at_(from), to_(to), forward_(forward) {}
    // y on the chain over the slab [x0, x1]: at x0 and at x1, from the one edge that spans it.
    void heights(float x0, float x1, float& y0, float& y1) {
        // Every corner's x is a slab boundary, so one edge of the chain spans the whole slab:
        // the first that ends past x0 (vertical edges end at x0 and are passed over).
        while (at_ != to_ && p_[next(at_)].x <= x0) at_ = next(at_);
        const Vec2 a = p_[at_], b = at_ == to_ ? a : p_[next(at_)];
        const float dx = b.x - a.x;
        // At a corner, the corner itself (no rounding).
        y0 = x0 == a.x || dx <= 0 ? a.y : a.y + (b.y - a.y) * ((x0 - a.x) / dx);
        y1 = x1 == b.x || dx <= 0 ? b.y : a.y + (b.y - a.y) * ((x1 - a.x) / dx);
    }

private:
    [[nodiscard]] std::size_t next(std::size_t i) const {
        const std::size_t n = p_.size();
        return forward_ ? (i + 1) % n : (i + n - 1) % n;
    }
    std::span<const Vec2> p_;
    std::size_t at_, to_;
    bool forward_;
};

}  // namespace

bool triangulateSlabs(std::span<const Vec2> p, std::vector<Vec2>& points,
                      std::vector<std::uint32_t>& indices) {
    const std::size_t n = p.size();
    if (n < 3 || std::fabs(signedArea2(p)) <= kEpsilon) return false;
    std::size_t lo = 0, hi = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (p[i].x < p[lo].x) lo = i;
        if (p[i].x > p[hi].x) hi = i;
    }
    // x-monotone: x never falls going forward from lo to hi, nor going back from lo to hi.
    for (std::size_t i = lo; i != hi; i = (i + 1) % n)
        if (p[(i + 1) % n].x < p[i].x) return false;
    for (std::size_t i = lo; i != hi; i = (i + n - 1) % n)
        if (p[(i + n - 1) % n].x < p[i].x) return false;
    std::vector<float> xs;
    xs.reserve(n);
    for (const Vec2& v : p) xs.push_back(v.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    Chain a(p, lo, hi, true), b(p, lo, hi, false);
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float x0 = xs[i], x1 = xs[i + 1];
        float a0, a1, b0, b1;
        a.heights(x0, x1, a0, a1);
        b.heights(x0, x1, b0, b1);
        const auto base = static_cast<std::uint32_t>(points.size());
        points.insert(points.end(), {{x0, a0}, {x1, a1}, {x1, b1}, {x0, b0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return true;
}

void triangulate(std::span<const Vec2> p, std::vector<std::uint32_t>& out) {
    const std::size_t n = p.size();
    if (n < 3) return;
    const float area = signedArea2(p);
    if (std::fabs(area) <= kEpsilon) return;
    if (isConvex(p)) {
        for (std::uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
        return;
    }
    // Ear clipping on a counter-clockwise index ring.
    std::vector<std::uint32_t> ring(n);
    for (std::uint32_t i = 0; i < n; ++i)
        ring[i] = area > 0 ? i : static_cast<std::uint32_t>(n - 1 - i);
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3 && guard < ring.size()) {
        const std::size_t m = ring.size();
        const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        const Vec2 a = p[ia], b = p[ib], c = p[ic];
        bool ear = cross(b - a, c - b) > kEpsilon;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const std::uint32_t v = ring[k];
            if (v == ia || v == ib || v == ic) continue;
            if (p[v] == a || p[v] == b || p[v] == c) continue;
            if (insideTriangle(p[v], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
            if (i >= ring.size()) i = 0;
        } else {
            ++guard;
            i = (i + 1) % m;
        }
    }
    if (ring.size() == 3) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
        return;
    }
    // No ear left (the outline crosses itself): fan what remains so something is drawn.
    for (std::size_t k = 1; k + 1 < ring.size(); ++k)
        out.insert(out.end(), {ring[0], ring[k], ring[k + 1]});
}

void offsetPath(std::span<const Vec2> p, bool closed, float distance, std::vector<Vec2>& out) {
    const std::size_t n = p.size();
    out.clear();
    if (n < 2) return;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        Vec2 nPrev{}, nNext{};
        if (hasPrev) nPrev = leftNormal(p[i] - p[(i + n - 1) % n]);
        if (hasNext) nNext = leftNormal(p[(i + 1) % n] - p[i]);
        if (!hasPrev) nPrev = nNext;
        if (!hasNext) nNext = nPrev;
        Vec2 m = (nPrev + nNext).normalized();
        float cosHalf = Vec2::dot(m, nNext);
        float len = cosHalf > 1.0f / kMitreLimit ? 1.0f / cosHalf : kMitreLimit;
        if (m == Vec2{}) {  // the path turns back on itself
            m = nNext;
            len = 1;
        }
        out.push_back(p[i] + m * (distance * len));
    }
}

void ribbon(std::span<const Vec2> p, bool closed, float inner, float outer,
            std::vector<Vec2>& tris) {
    std::vector<Vec2> a, b;
    offsetPath(p, closed, inner, a);
    offsetPath(p, closed, outer, b);
    const std::size_t n = a.size();
    if (n < 2) return;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        tris.insert(tris.end(), {a[i], b[i], b[j], a[i], b[j], a[j]});
    }
}

void circlePoints(Vec2 c, float r, int segments, std::vector<Vec2>& out) {
    out.clear();
    segments = std::max(segments, 3);
    out.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
}

int circleSegments(float radiusPixels) {
    // About one segment per 3 pixels of circumference keeps edges smooth without waste.
    int s = static_cast<int>(2.0f * kPi * std::max(radiusPixels, 0.0f) / 3.0f);
    return std::clamp(s, 12, 96);
}

void removeDuplicates(std::vector<Vec2>& p, bool closed) {
    auto same = [](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
    };
    auto last = std::unique(p.begin(), p.end(), same);
    p.erase(last, p.end());
    if (closed && p.size() > 1 && same(p.front(), p.back())) p.pop_back();
}

}  // namespace platform::geometry
