// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wheelwise {

struct Options {
    bool headless = false;
    std::string scene;      // start here instead of the first scene
    long long frames = -1;  // quit after this many frames (-1: no limit)
    double dt = 0;          // fixed frame time; 0: real time (1/60 when headless)
    std::string inputScript;
    std::string dataDir;
    std::string logFile;
    std::string screenshot;  // picture of the last frame
    int width = 1280, height = 720;
    bool fullscreen = false;
    unsigned seed = 1;
    bool help = false, version = false;
};

// Parses argv; on a bad command line returns nothing and sets `error`.
[[nodiscard]] std::optional<Options> parseCommandLine(const std::vector<std::string>& args,
                                                      std::string& error);
[[nodiscard]] const char* usageText();

}  // namespace wheelwise
