// Files packaged with the game under the content folder, read whole by a relative path:
// language tables ("Languages/english.json"), and the bytes of sounds for the audio module.
// Paths are data, so they are checked: relative, '/'-separated, no "." or ".." parts, no
// backslashes, and the file must stay inside the content folder after links are followed.
// A missing, unsafe or oversized file gives no value and one log line; never an exception.
// Cost: one file read per call; nothing is cached here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextResources {
public:
    // Text files larger than this are refused (a language table is a few tens of KB).
    static constexpr std::size_t kMaxTextBytes = 4u << 20;

    // The text of contentDir/path. A path without an extension that names no file also tries
    // ".json" and then ".txt", so "Languages/english" finds "Languages/english.json".
    [[nodiscard]] static std::optional<std::string> load(const std::string& contentDir,
                                                         std::string_view path,
                                                         std::size_t maxBytes = kMaxTextBytes);

    // The bytes of contentDir/path (exact name, no extension guessing), for binary resources.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> loadBytes(
        const std::string& contentDir, std::string_view path, std::size_t maxBytes);

    // True when contentDir/path is a safe path (below) naming a regular file. Logs nothing: for
    // optional files.
    [[nodiscard]] static bool exists(const std::string& contentDir, std::string_view path);

    // True for a relative path that cannot leave the folder it is read from.
    [[nodiscard]] static bool isSafePath(std::string_view path) noexcept;
};

}  // namespace platform
