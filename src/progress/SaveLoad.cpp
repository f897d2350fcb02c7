#include "progress/SaveLoad.h"

#include <cstdio>

#include "platform/BackgroundWriter.h"
#include "platform/BinaryFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "progress/ProfileSchema.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"

namespace wheelwise {
namespace {

using platform::Log;

constexpr std::int32_t kVehicleKinds = 8;  // dump truck 0 ... fire truck 7
constexpr int kMaxAsideNames = 1000;

}  // namespace

std::vector<std::shared_ptr<Game>> SaveLoad::savedGames;

std::string SaveLoad::savePath() {
    return platform::DataFolder::path() + "/savedGames.gd";
}

void SaveLoad::Save() {
    if (!Game::current) Game::current = std::make_shared<Game>();
    const std::string path = savePath();
    // savedGames is empty until this run has read the file or written it. A file that is
    // there but unread (a run started in a level, or a damaged file that could not be moved
    // aside) holds progress the record in memory does not: writing would lose it.
    if (savedGames.empty() && platform::BinaryFile::exists(path)) {
        Log::error("Game not saved: " + path +
                   " has not been read, and saving would write over it");
        return;
    }
    savedGames.assign(1, Game::current);
    if (auto error = platform::DataFolder::ensureExists()) {
        Log::error("Game could not be saved: " + *error);
        return;
    }
    // The record is copied into the bytes here; the disk work happens on the writer thread.
    platform::BackgroundWriter::write(
        path, SaveFileWriter::write(savedGames),
        [folder = platform::DataFolder::path()](const std::optional<std::string>& error) {
            if (error)
                Log::error("Game could not be saved: " + *error);
            else
                Log::info("Game saved to " + folder);
        });
}

void SaveLoad::Load() {
    // A save still on its way would land after this read, and the record read would be the
    // one before it.
    platform::BackgroundWriter::flush();
    const std::string path = savePath();
    platform::BinaryFileRead file = platform::BinaryFile::read(path, kMaxFileBytes);
    if (file.status == platform::BinaryFileRead::Status::Missing) {
        Log::info("No Saved data found. Creating...");
        // Read, as far as there is anything to read (a link to nothing counts as no file).
        if (!Game::current) Game::current = std::make_shared<Game>();
        savedGames.assign(1, Game::current);
        Save();
        return;
    }
    if (file.status != platform::BinaryFileRead::Status::Ok) return setAside(path, file.error);
    SaveFileRead stored = SaveFileReader::read(file.bytes);
    if (!stored) return setAside(path, stored.error);
    if (stored.content->count == 0) return setAside(path, "the list is empty");
    if (!stored.content->userA) return setAside(path, "the list's first slot is empty");

    auto game = std::make_shared<Game>();
    game->userA = *stored.content->userA;
    if (clampForPlay(game->userA))
        Log::warning("Saved data held values out of range; they read as 0");
    Game::current = game;
    savedGames.assign(1, game);
    Log::info("Successfully Loaded Saved Data");
}

void SaveLoad::setAside(const std::string& path, const std::string& why) {
    std::string aside;
    for (int n = 1; n <= kMaxAsideNames && aside.empty(); ++n) {
        std::string name = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!platform::BinaryFile::exists(name)) aside = name;
    }
    Game::current = std::make_shared<Game>();
    savedGames.clear();
    if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
        // The file stays where it is, unread, so Save refuses to write over it: progress is
        // not saved in this run, but the only copy of the old progress is not lost either.
        Log::error("Saved data could not be read (" + why +
                   ") nor moved aside; it is kept as it is, and this run starts with a blank "
                   "record that is not saved");
        return;
    }
    Log::error("Saved data could not be read (" + why + "); moved it to " + aside +
               " and started with a blank record");
    Save();
}

bool SaveLoad::clampForPlay(Game::Profile& profile) {
    bool changed = false;
    auto atLeastZero = [&](std::int32_t& v) {
        if (v < 0) {
            v = 0;
            changed = true;
        }
    };
    for (const ProfileField& field : ProfileSchema::fields()) {
        if (field.kind == ProfileField::Kind::Int32) {
            atLeastZero(profile.*field.intField);
        } else if (field.kind == ProfileField::Kind::Site) {
            SiteValues values = field.readSite(profile);
            for (auto& v : values) atLeastZero(v);
            field.writeSite(profile, values);
        }
    }
    if (profile.currentVehicle >= kVehicleKinds) {
        profile.currentVehicle = 0;
        changed = true;
    }
    return changed;
}

}  // namespace wheelwise
