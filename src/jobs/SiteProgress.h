// Which part of the progress record belongs to which job site and vehicle, and how many jobs
// each vehicle has per level. Pure rules over Game::Profile, used by JobSite.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "progress/Game.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

struct SiteProgress {
    static constexpr int kLevels = 4;
    static constexpr int kJobsPerLevel = 17;

    // The level (1..4) of a site name, compared exactly; nothing for an unknown name.
    [[nodiscard]] static std::optional<int> levelOf(std::string_view siteName) noexcept;
    // The site record field of this vehicle kind at this site; nullptr for an unknown name.
    // Bulldozer → bz, dump truck → dt, helicopter → h, every other kind → ft.
    [[nodiscard]] static std::int32_t* siteField(Game::Profile& p, std::string_view siteName,
                                                 VehicleType v) noexcept;
    // The vehicle's counter of a level (1..4): dtLvlN, bzLvlN, heLvlN, or ftLvlN for every other
    // kind.
    [[nodiscard]] static std::int32_t* levelCounter(Game::Profile& p, int level,
                                                    VehicleType v) noexcept;
    [[nodiscard]] static std::int32_t* levelTotal(Game::Profile& p, int level) noexcept;
    [[nodiscard]] static bool* levelStar(Game::Profile& p, int level) noexcept;
    // How many jobs the vehicle has in the level (dump truck, bulldozer, fire truck and
    // helicopter only); nothing for other kinds.
    [[nodiscard]] static std::optional<int> jobsFor(int level, VehicleType v) noexcept;

    // One more finished job on a counter that must never wrap past the largest value.
    static void addOne(std::int32_t& counter) noexcept {
        if (counter < INT32_MAX) ++counter;
    }
};

}  // namespace wheelwise
