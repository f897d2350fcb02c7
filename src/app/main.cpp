/*
 * Turns the arguments into options, answers help and version without starting the game, and
 * otherwise returns the run's exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = wheelwise::parseCommandLine(args, error);
    if (!options) {
        // Usage goes to stderr with code 2 here, to stdout with 0 when asked for.
        std::fprintf(stderr, "wheelwise: %s\n%s", error.c_str(), wheelwise::usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(wheelwise::usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("wheelwise %s\n", WHEELWISE_VERSION);
        return 0;
    }
    return wheelwise::runGame(*options, argv[0]);
}
