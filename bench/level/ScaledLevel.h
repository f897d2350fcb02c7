// A copy of the game's content folder with Level 1 made k times bigger: "Level 1 x2" holds
// the level's objects twice, "Level 1 x4" four times. Each extra copy of a root object gets a
// name of its own ("Observatory x2") and stands 500 units further right, and every reference
// of the copy ("@Observatory/Sign") names the copy's own objects, so each copy is a whole
// working level of its own. The one localizer of the game is not copied.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

class ScaledLevel {
public:
    // Copies `contentDir` into a temporary folder (removed with this object).
    explicit ScaledLevel(const std::string& contentDir);
    ~ScaledLevel();
    ScaledLevel(const ScaledLevel&) = delete;
    ScaledLevel& operator=(const ScaledLevel&) = delete;

    // Writes "scenes/Level 1 xK.json" into the copy and returns its scene name ("Level 1" for
    // k = 1). "" with the reason in `error` when the level cannot be read.
    std::string make(int k, std::string& error);
    [[nodiscard]] std::string contentDir() const { return dir_.string(); }

    static constexpr float kSpacing = 500;  // world units between the copies

private:
    std::filesystem::path source_, dir_;
};

}  // namespace bench
