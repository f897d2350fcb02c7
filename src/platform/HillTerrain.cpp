/*
 * Turns a list of points or a sum of sines into one height profile in local space, then derives
 * both the collider and the drawn shapes from it. rebuild() is the entry point: it refreshes the
 * profile, hands it to the edge collider and marks the drawing stale. Ground and stripe are kept
 * in world space and are made again in draw() or worldBounds() when the object's chain version
 * differs from the one they were made for.
 */
#include "HillTerrain.h"

#include <algorithm>
#include <cmath>

#include "ComponentRegistry.h"
#include "EdgeCollider2D.h"
#include "Object.h"

namespace platform {

WHEELWISE_REGISTER(HillTerrain) {
    describeDrawable(f);
    f.field("points", &HillTerrain::points);
    f.field("length", &HillTerrain::length);
    f.field("step", &HillTerrain::step);
    f.field("baseHeight", &HillTerrain::baseHeight);
    f.field("waves", &HillTerrain::waves);
    f.field("depth", &HillTerrain::depth);
    f.field("fillColor", &HillTerrain::fillColor);
    f.field("topColor", &HillTerrain::topColor);
    f.field("topThickness", &HillTerrain::topThickness);
    f.op("Rebuild", &HillTerrain::rebuild);
}

namespace {
constexpr int kMaxGeneratedPoints = 20000;
}  // namespace

void HillTerrain::awake() {
    rebuild();
}

void HillTerrain::makeProfile() {
    profile_.clear();
    if (!points.empty()) {
        for (Vec2 p : points)
            if (std::isfinite(p.x) && std::isfinite(p.y)) profile_.push_back(p);
        // Stable, so points sharing an x keep their given order and a vertical step is not turned
        // round.
        std::stable_sort(profile_.begin(), profile_.end(),
                         [](Vec2 a, Vec2 b) { return a.x < b.x; });
        return;
    }
    if (!(length > 0) || !(step > 0)) return;
    const int n = std::min(kMaxGeneratedPoints, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= n; ++i) {
        // The last point is pulled back to length: length 1 and step 0.3 give n = 4 and x values
        // of 0, 0.3, 0.6, 0.9 and 1.
        const float x = std::min(length, static_cast<float>(i) * step);
        float y = baseHeight;
        for (const HillWave& w : waves)
            if (w.wavelength != 0)
                y += w.amplitude * std::sin(2 * kPi * x / w.wavelength + w.phase * kDegToRad);
        profile_.push_back({x, y});
    }
}

void HillTerrain::rebuild() {
    makeProfile();
    EdgeCollider2D* edge = collider_.get();
    if (!edge) edge = object().getComponent<EdgeCollider2D>();
    if (!edge) edge = object().addComponent<EdgeCollider2D>();
    collider_ = edge;
    edge->setOneSided(true);
    edge->setPoints(profile_);
    drawnVersion_ = 0;
}

float HillTerrain::leftmostX() const {
    if (profile_.empty()) return 0;
    float x = object().transformPoint(profile_.front()).x;
    // Every point is checked because a turned or mirrored object need not have its first point
    // leftmost.
    for (Vec2 p : profile_) x = std::min(x, object().transformPoint(p).x);
    return x;
}

float HillTerrain::rightmostX() const {
    if (profile_.empty()) return 0;
    float x = object().transformPoint(profile_.front()).x;
    for (Vec2 p : profile_) x = std::max(x, object().transformPoint(p).x);
    return x;
}

bool HillTerrain::surfaceHeight(float worldX, float& worldY) const {
    const Affine2 m = object().worldMatrix();
    for (std::size_t i = 0; i + 1 < profile_.size(); ++i) {
        const Vec2 a = m.point(profile_[i]), b = m.point(profile_[i + 1]);
        const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (worldX < lo || worldX > hi) continue;
        // From (2, 1) to (6, 3), x = 3 is a quarter of the way and gives 1.5; an upright segment
        // gives its higher end instead of dividing by zero.
        worldY = hi > lo ? lerp(a.y, b.y, (worldX - a.x) / (b.x - a.x)) : std::max(a.y, b.y);
        return true;
    }
    return false;
}

void HillTerrain::makeDrawing() {
    ground_.clear();
    stripe_.clear();
    // Noted before the early return, so a profile too short to draw is not tried again until
    // something changes.
    drawnVersion_ = object().chainVersion();
    if (profile_.size() < 2) return;
    const Affine2 m = object().worldMatrix();
    float lowest = profile_.front().y;
    for (Vec2 p : profile_) lowest = std::min(lowest, p.y);
    const float bottom = lowest - std::max(0.0f, depth);
    for (Vec2 p : profile_) ground_.push_back(m.point(p));
    ground_.push_back(m.point({profile_.back().x, bottom}));
    ground_.push_back(m.point({profile_.front().x, bottom}));
    if (topThickness > 0) {
        for (Vec2 p : profile_) stripe_.push_back(m.point(p));
        // Walks back along the lower edge to close the outline. The clamp keeps a thick stripe
        // from passing the ground's bottom, which is why worldBounds() can measure the ground
        // alone.
        for (auto it = profile_.rbegin(); it != profile_.rend(); ++it)
            stripe_.push_back(m.point({it->x, std::max(bottom, it->y - topThickness)}));
    }
}

bool HillTerrain::worldBounds(Vec2& min, Vec2& max) {
    if (drawnVersion_ != object().chainVersion()) makeDrawing();
    if (ground_.size() < 3) return false;
    min = max = ground_.front();
    for (Vec2 p : ground_) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

void HillTerrain::draw(DrawList& out) {
    if (drawnVersion_ != object().chainVersion()) makeDrawing();
    if (ground_.size() >= 3) out.polygon(ground_, fillColor);
    if (stripe_.size() >= 3) out.polygon(stripe_, topColor);
}

}  // namespace platform
