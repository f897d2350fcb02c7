// A polygon collider: `points` in the object's local space (plus `offset`), either winding, not
// crossing itself. Box2D only takes convex pieces of up to 8 corners, so a concave or larger
// outline is split into such pieces (once per rebuild); the pieces act as one collider.
#pragma once

#include <vector>

#include "Collider2D.h"

namespace platform {

template <class T>
class Fields;

class PolygonCollider2D : public Collider2D {
public:
    [[nodiscard]] const std::vector<Vec2>& points() const noexcept { return points_; }
    void setPoints(std::vector<Vec2> points);
    // How many convex pieces the outline became (0: no area).
    [[nodiscard]] int pieceCount() const noexcept { return static_cast<int>(fixtures().size()); }

protected:
    void buildShapes(const Affine2& toBody, ShapeSink& sink) override;

private:
    friend void describePolygonCollider2D(Fields<PolygonCollider2D>& f);
    std::vector<Vec2> points_;
};

}  // namespace platform
