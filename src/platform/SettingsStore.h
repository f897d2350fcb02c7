// The per-device key-value store of integers (the chosen language, for one). It lives in a
// small JSON file, by default "settings.json" in the data folder, read once when the store
// is made and written whole, atomically, after every change. A missing file is an empty
// store; a damaged one (not JSON, not an object of whole numbers, too large) is read as
// empty and an error line is logged, and the next change replaces it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
public:
    // Reads the store at this file path.
    explicit SettingsStore(std::string filePath);
    // The store in the data folder.
    [[nodiscard]] static SettingsStore inDataFolder();
    [[nodiscard]] static std::string defaultPath();

    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    [[nodiscard]] bool hasKey(std::string_view key) const;
    // Each change is written to the file at once. A failed write is logged; the value is
    // still kept for this run.
    void setInt(std::string_view key, std::int32_t value);
    void deleteKey(std::string_view key);
    void deleteAll();

    [[nodiscard]] const std::string& filePath() const noexcept { return path_; }

    // Larger files are taken as damaged: the store holds a handful of keys.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

private:
    void load();
    void save() const;

    std::string path_;
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace platform
