// Which physics layers collide with which: a symmetric 32 x 32 table, all true by default.
// It is read from the "physics" section of content/project.json:
//
//   "layerCollisions": {"11": {"13": false, "14": false}, "26": {"0": true}}
//
// Each entry sets one pair both ways; a later entry wins. Triggers follow the table too, and
// so do the world's queries through their layer masks. Box2D's own 16 category bits are not
// used: layers run to 31, so the world filters contacts with this table instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

inline constexpr int kLayerCount = 32;
// Every layer, for query masks.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
[[nodiscard]] constexpr std::uint32_t layerBit(int layer) noexcept {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    // Layers outside 0..31 never collide.
    [[nodiscard]] bool collides(int a, int b) const noexcept {
        if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
        return (rows_[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    // The layers that `layer` collides with, as a mask.
    [[nodiscard]] std::uint32_t mask(int layer) const noexcept {
        return layer >= 0 && layer < kLayerCount ? rows_[static_cast<std::size_t>(layer)] : 0u;
    }
    // Sets the pair both ways; layers outside 0..31 are ignored.
    void set(int a, int b, bool collide) noexcept;

    // Reads "layerCollisions" from a physics section. Bad entries are skipped; each one adds a
    // line to `problems` (the caller logs them).
    [[nodiscard]] static LayerMatrix fromSettings(const nlohmann::json& physicsSection,
                                                  std::vector<std::string>& problems);

private:
    std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace platform
