// The per-app folder where the game keeps what must outlive a run: the progress file and
// the settings store. $XDG_DATA_HOME/wheelwise when that variable holds an absolute path
// (as the XDG base directory rules ask), else ~/.local/share/wheelwise. An override (the
// game's --data-dir option, and tests) replaces both.
#pragma once

#include <optional>
#include <string>

namespace platform {

class DataFolder {
public:
    // The folder's path, without a trailing slash. It may not exist yet: see ensureExists().
    [[nodiscard]] static std::string path();

    // Use this folder instead; an empty path returns to the default.
    static void setOverride(std::string folder);

    // Creates the folder and its parents when missing. Returns an error text, or nothing.
    [[nodiscard]] static std::optional<std::string> ensureExists();
};

}  // namespace platform
