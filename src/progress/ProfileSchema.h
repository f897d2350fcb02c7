// The 41 fields of Game::Profile in stored order, with their stored names and, for the site
// records, their class names ("Game+Observatory", ...). The save file codec, the JSON form
// and the value clamping on load all walk this one table, so the order lives in one place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "progress/Game.h"

namespace wheelwise {

// A site record's four values, in stored order: dt, h, ft, bz.
using SiteValues = std::array<std::int32_t, 4>;

struct ProfileField {
    enum class Kind { Site, Int32, Boolean };

    std::string_view name;  // member name in the file and the JSON
    Kind kind = Kind::Int32;
    std::string_view className;                       // Site: the record's class name in the file
    std::int32_t Game::Profile::*intField = nullptr;  // Int32
    bool Game::Profile::*boolField = nullptr;         // Boolean
    SiteValues (*readSite)(const Game::Profile&) = nullptr;
    void (*writeSite)(Game::Profile&, const SiteValues&) = nullptr;
};

class ProfileSchema {
public:
    static constexpr std::size_t kFieldCount = 41;
    static constexpr std::array<std::string_view, 4> kSiteMembers{"dt", "h", "ft", "bz"};
    static constexpr std::string_view kGameClass = "Game";
    static constexpr std::string_view kProfileClass = "Game+Profile";

    [[nodiscard]] static std::span<const ProfileField, kFieldCount> fields() noexcept;
};

}  // namespace wheelwise
