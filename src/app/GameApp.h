// Runs the game: finds the content, builds the engine and its modules, loads the first scene
// and runs frames until the player quits (or, headless, the frame count or script ends).
#pragma once

#include "app/CommandLine.h"

namespace wheelwise {

// Returns the process exit code: 0, or 1 when the game could not start or a scene was bad.
int runGame(const Options& options, const char* argv0);

}  // namespace wheelwise
