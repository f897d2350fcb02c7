// A box collider: `size` (local units) centred on `offset`, rotated and scaled with the object.
// `edgeRadius` rounds the corners and grows the box by that much on every side.
#pragma once

#include "Collider2D.h"

namespace platform {

template <class T>
class Fields;

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vec2 size() const noexcept { return size_; }
    void setSize(Vec2 s);
    [[nodiscard]] float edgeRadius() const noexcept { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(const Affine2& toBody, ShapeSink& sink) override;

private:
    friend void describeBoxCollider2D(Fields<BoxCollider2D>& f);
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace platform
