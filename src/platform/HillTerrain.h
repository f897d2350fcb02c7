// Hill terrain: ground made from a height profile. It builds a one-sided edge collider along
// the surface (solid from above, smooth for wheels) on its own object (using the object's
// EdgeCollider2D when there is one, for its friction and such, or adding one) and draws the
// ground as a filled shape down to `depth` below the lowest point, with a stripe of
// `topColor` along the surface. What kind of ground it is (dirt, asphalt ...) is for the game
// to mark with its own component.
//
// The profile is `points` (local space, left to right) or, when that is empty, made from
// `length`, `step`, `baseHeight` and the sum of `waves` (sines). It is read when the component
// wakes; call rebuild() after changing it at run time.
#pragma once

#include <cstdint>
#include <vector>

#include "Drawable.h"
#include "EdgeCollider2D.h"
#include "FieldCodec.h"
#include "Handle.h"
#include "Math.h"

namespace platform {

// One sine of a generated profile: amplitude and wavelength in world units, phase in degrees.
struct HillWave {
    float amplitude = 1;
    float wavelength = 10;
    float phase = 0;
};
inline void describe(StructFields<HillWave>& f) {
    f.field("amplitude", &HillWave::amplitude);
    f.field("wavelength", &HillWave::wavelength);
    f.field("phase", &HillWave::phase);
}

class HillTerrain : public Drawable {
public:
    std::vector<Vec2> points;
    float length = 40;
    float step = 0.5f;
    float baseHeight = 0;
    std::vector<HillWave> waves;
    float depth = 10;
    Color fillColor{0.55f, 0.38f, 0.22f, 1};
    Color topColor{0.35f, 0.65f, 0.25f, 1};
    float topThickness = 0.3f;

    // Makes the profile, the collider and the drawing again from the settings.
    void rebuild();
    // The profile in use, local space, left to right.
    [[nodiscard]] const std::vector<Vec2>& profile() const noexcept { return profile_; }
    // The world x of the terrain's left and right ends (0 when it has no profile).
    [[nodiscard]] float leftmostX() const;
    [[nodiscard]] float rightmostX() const;
    // The world height of the surface at world x; false outside the terrain.
    bool surfaceHeight(float worldX, float& worldY) const;
    [[nodiscard]] EdgeCollider2D* collider() const noexcept { return collider_.get(); }

    void awake() override;
    void draw(DrawList& out) override;
    bool worldBounds(Vec2& min, Vec2& max) override;

private:
    void makeProfile();
    void makeDrawing();

    std::vector<Vec2> profile_;
    Ref<EdgeCollider2D> collider_;
    std::vector<Vec2> ground_, stripe_;  // world space, for drawing
    std::uint64_t drawnVersion_ = 0;
};

}  // namespace platform
