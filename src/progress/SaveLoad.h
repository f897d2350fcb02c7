// Reads and writes the progress file, "savedGames.gd" in the data folder: a list holding
// the one current record (Game::current), as a .NET List<Game> is stored in MS-NRBF.
//
// Save turns the record into the file's bytes at once and hands them to the engine's
// background writer, which replaces the file atomically (a crash mid-save leaves the old
// file whole) without holding up the frame; the newest save is always the one that lands,
// and the engine finishes a save asked for at quit before the program ends. Load first
// waits for any save still on its way, then takes slot 0 of the stored list as the new
// current record; a file that exists but cannot be read (damaged, cut short, an empty list,
// another root, not a regular file) is moved aside to a name that says so
// ("savedGames.gd.damaged", then "...damaged-2" and on), an error line is logged, and the
// game goes on with a blank record, saved at once: a damaged file is never overwritten, so
// support can still look at it (wheelwise-save show).
//
// No record is written over a file this run has not read: until Load has run (or a save
// has been made where there was no file), Save refuses and logs an error while a file is
// there. The same holds when a damaged file could not be moved aside (every name taken).
//
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Game.h"

namespace wheelwise {

class SaveLoad {
public:
    // The list written to and read from the file; once either has happened its only
    // element is Game::current.
    static std::vector<std::shared_ptr<Game>> savedGames;

    // The settings store key under which the chosen language is kept.
    static constexpr std::string_view LanguageSelected = "LanguageSelected";

    // Writes the current record (off the main thread); once it is on disk, the next frame
    // logs "Game saved to " and the data folder. A failure is logged as an error and leaves
    // the previous file as it was. Costs the caller the record's bytes (a few microseconds).
    static void Save();

    // Replaces the current record with the stored one, or creates the file from the current
    // record when there is none ("No Saved data found. Creating..."). Values that would
    // break a level start read as 0: a currentVehicle outside 0..7, any counter below 0.
    static void Load();

    [[nodiscard]] static std::string savePath();

    // A real file is about 2.3 KB; anything past this is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

private:
    static void setAside(const std::string& path, const std::string& why);
    static bool clampForPlay(Game::Profile& profile);
};

}  // namespace wheelwise
