/*
 * Turns the project's JSON layer pairs into bit rows, where bit b of row a says whether a and b
 * collide. fromSettings starts from the full table, checks both keys of a pair with parseLayer and
 * passes good pairs to set. A bad entry is reported and skipped, and the rest still apply.
 */
#include "LayerMatrix.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The whole key must be a number in range: "12x" stops early, "" does not parse and "32" is too
// high. `out` may be changed even on false.
bool parseLayer(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && out >= 0 && out < kLayerCount;
}

}  // namespace

// Writing both rows keeps the table symmetric: set(11, 13, false) clears bit 13 of row 11 and bit
// 11 of row 13.
void LayerMatrix::set(int a, int b, bool collide) noexcept {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        ra |= 1u << b;
        rb |= 1u << a;
    } else {
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    }
}

LayerMatrix LayerMatrix::fromSettings(const nlohmann::json& physicsSection,
                                      std::vector<std::string>& problems) {
    LayerMatrix m;
    if (!physicsSection.is_object()) return m;
    auto it = physicsSection.find("layerCollisions");
    if (it == physicsSection.end()) return m;
    if (!it->is_object()) {
        problems.push_back("physics.layerCollisions: expected an object of layer rows");
        return m;
    }
    for (auto row = it->begin(); row != it->end(); ++row) {
        int a = 0;
        if (!parseLayer(row.key(), a)) {
            problems.push_back("physics.layerCollisions: '" + row.key() + "' is not a layer 0..31");
            continue;
        }
        if (!row.value().is_object()) {
            problems.push_back("physics.layerCollisions." + row.key() + ": expected an object");
            continue;
        }
        for (auto cell = row.value().begin(); cell != row.value().end(); ++cell) {
            int b = 0;
            if (!parseLayer(cell.key(), b)) {
                problems.push_back("physics.layerCollisions." + row.key() + ": '" + cell.key() +
                                   "' is not a layer 0..31");
                continue;
            }
            if (!cell.value().is_boolean()) {
                problems.push_back("physics.layerCollisions." + row.key() + "." + cell.key() +
                                   ": expected true or false");
                continue;
            }
            // nlohmann::json walks keys in string order, not file order: if "11" and "13" disagree
            // about their pair, row "13" comes later and wins.
            m.set(a, b, cell.value().get<bool>());
        }
    }
    return m;
}

}  // namespace platform
