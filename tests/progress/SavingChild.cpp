// The program the kill test runs: it reads the progress file as the game does, then saves
// a changed record over and over through SaveLoad (so through the background writer), with
// an engine running frames as the game's main loop does, until it is killed.
//
//   saving_child DATA_DIR          saves for ever; every few saves it waits for the saves
//                                  to land and prints "landed N": from then on the file
//                                  must hold N or more in dtLvl2
//   saving_child DATA_DIR quit N   N saves without waiting, then ends as the game does at
//                                  quit: the last one must be on disk once it has exited
//
// It prints "loaded N" (dtLvl2 as read) first. Exit code 3 when the file could not be read.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"

using namespace wheelwise;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: saving_child DATA_DIR [quit N]\n");
        return 2;
    }
    platform::DataFolder::setOverride(argv[1]);
    platform::LogCapture log;
    platform::Engine engine;
    SaveLoad::Load();
    if (!log.has("Successfully Loaded Saved Data") && !log.has("No Saved data found. Creating..."))
        return 3;
    std::int32_t n = Game::current->userA.dtLvl2;
    std::printf("loaded %d\n", n);
    std::fflush(stdout);

    if (argc == 4) {
        const long saves = std::strtol(argv[3], nullptr, 10);
        for (long i = 0; i < saves; ++i) {
            Game::current->userA.dtLvl2 = ++n;
            SaveLoad::Save();
            engine.runFrame(1.0 / 60.0);
        }
        return 0;  // the engine goes, and with it the saves still on their way
    }

    std::minstd_rand random(static_cast<unsigned>(n) + 1);
    for (;;) {
        const int saves = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < saves; ++i) {
            Game::current->userA.dtLvl2 = ++n;
            SaveLoad::Save();
            engine.runFrame(1.0 / 60.0);
            log.clear();
        }
        platform::BackgroundWriter::flush();
        std::printf("landed %d\n", n);
        std::fflush(stdout);
    }
}
