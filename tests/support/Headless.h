// Test helpers: an engine over a temporary content folder, scene files from text, and
// running the clock forward by game time.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Engine.h"

namespace testing_support {

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    [[nodiscard]] std::string str() const { return path_.string(); }
    // Writes a file below the folder (making folders as needed) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// An engine whose content folder is a temporary folder the test fills.
class HeadlessEngine {
public:
    HeadlessEngine();
    platform::Engine& operator*() noexcept { return *engine_; }
    platform::Engine* operator->() noexcept { return engine_.get(); }
    platform::Engine& engine() noexcept { return *engine_; }
    TempDir& content() noexcept { return dir_; }

    void writeScene(const std::string& name, const std::string& json) const;
    void writeTemplate(const std::string& name, const std::string& json) const;
    // Runs frames of `dt` until `seconds` of frame time have passed.
    void runFor(double seconds, double dt = 1.0 / 60.0);
    void frames(int n, double dt = 1.0 / 60.0);

private:
    TempDir dir_;
    std::unique_ptr<platform::Engine> engine_;
};

// The project's own content folder (scenes and templates of the game).
[[nodiscard]] std::string projectContentDir();
[[nodiscard]] std::string sharedDir();

}  // namespace testing_support
