// An edge collider: a line through `points` (local space, plus `offset`); it has no inside.
//   oneSided false (default): solid from both sides, each segment on its own.
//   oneSided true: a smooth chain (wheels roll over its corners without bumps) that is solid
//     only from the left of the direction of travel: points listed left to right make a ground
//     that holds things from above and lets things through from below.
// `edgeRadius` thickens the line.
#pragma once

#include <vector>

#include "Collider2D.h"

namespace platform {

template <class T>
class Fields;

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    [[nodiscard]] const std::vector<Vec2>& points() const noexcept { return points_; }
    void setPoints(std::vector<Vec2> points);
    [[nodiscard]] bool oneSided() const noexcept { return oneSided_; }
    void setOneSided(bool on);
    [[nodiscard]] float edgeRadius() const noexcept { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(const Affine2& toBody, ShapeSink& sink) override;

private:
    friend void describeEdgeCollider2D(Fields<EdgeCollider2D>& f);
    std::vector<Vec2> points_;
    bool oneSided_ = false;
    float edgeRadius_ = 0;
};

}  // namespace platform
