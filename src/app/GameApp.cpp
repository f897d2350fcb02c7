/*
 * Drives one GameRun to its end; a failed start never reaches finish.
 */
#include "app/GameApp.h"

#include "app/GameRun.h"

namespace wheelwise {

int runGame(const Options& options, const char* argv0) {
    GameRun run;
    if (!run.start(options, argv0)) return run.exitCode();
    while (run.frame()) run.pace();
    return run.finish();
}

}  // namespace wheelwise
