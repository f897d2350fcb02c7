/*
 * Works out the data folder afresh on each call, from the override, then XDG_DATA_HOME, then the
 * home folder. ensureExists() creates whatever path() names at that moment, so an override must be
 * set before it.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kAppFolder = "wheelwise";

// Empty means no override.
std::string& overridePath() {
    static std::string path;
    return path;
}

// "/srv/data//" becomes "/srv/data"; a lone "/" is kept.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (a service, a bare container): the password database still knows it.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return entry->pw_dir;
    }
    // The last resort is the current folder, giving "./.local/share/wheelwise".
    return ".";
}

}  // namespace

std::string DataFolder::path() {
    if (!overridePath().empty()) return overridePath();
    // A relative value is ignored, as if unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return withoutTrailingSlashes(xdg) + "/" + kAppFolder;
    }
    return withoutTrailingSlashes(homeFolder()) + "/.local/share/" + kAppFolder;
}

void DataFolder::setOverride(std::string folder) {
    overridePath() = withoutTrailingSlashes(std::move(folder));
}

std::optional<std::string> DataFolder::ensureExists() {
    const std::string folder = path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create the data folder " + folder + ": " + error.message();
    // Covers a path already taken by something else, should the creation report no error.
    if (!std::filesystem::is_directory(folder, error))
        return "the data folder " + folder + " is not a folder";
    return std::nullopt;
}

}  // namespace platform
