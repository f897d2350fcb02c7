// What a save file holds, in the shape support tools and tests look at it: the list's
// element count, how many of its slots hold the same record as slot 0, and that record.
// Only slot 0 is ever used by the game; the rest is kept to show a file as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "progress/Game.h"

namespace wheelwise {

struct SaveFileContent {
    std::int32_t count = 0;        // the list's element count (_size), not its capacity
    std::int32_t sameAsFirst = 0;  // slots below count holding slot 0's record, slot 0 included;
                                   // 0 when the list is empty or slot 0 is null
    std::optional<Game::Profile> userA;  // slot 0's record; empty when there is none

    // The most slots a file may be written with: far beyond the one the game writes, small
    // enough that a typo cannot make a huge file.
    static constexpr std::int32_t kMaxCount = 65536;

    [[nodiscard]] static SaveFileContent single(const Game::Profile& profile) {
        return {1, 1, profile};
    }

    // Why these values cannot be stored as a list, or nothing when they can: count within
    // 0..kMaxCount, and sameAsFirst 1..count with a record, 0 without one.
    [[nodiscard]] std::optional<std::string> problem() const;

    bool operator==(const SaveFileContent&) const = default;
};

}  // namespace wheelwise
