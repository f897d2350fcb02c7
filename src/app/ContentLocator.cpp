/*
 * Collects candidate folders in order of preference and returns the first that holds project.json,
 * so an earlier place wins over a later one.
 */
#include "app/ContentLocator.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace wheelwise {

std::string findContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("WHEELWISE_CONTENT"); env && *env)
        candidates.emplace_back(env);
    std::error_code ec;
    // With an error code instead of an exception, a system without /proc falls back to the command
    // line's path.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(executablePath, ec);
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        candidates.push_back(dir / "content");
        // For /opt/game/bin/wheelwise this is /opt/game/share/wheelwise/content.
        candidates.push_back(dir.parent_path() / "share" / "wheelwise" / "content");
    }
    candidates.emplace_back(WHEELWISE_INSTALLED_CONTENT);
    candidates.emplace_back(WHEELWISE_SOURCE_CONTENT);
    for (const fs::path& c : candidates)
        if (fs::exists(c / "project.json", ec)) return c.string();
    return {};
}

}  // namespace wheelwise
