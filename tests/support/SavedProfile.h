// The progress record as a test's data folder holds it on disk: what the game saved, once the
// background writer has finished. Empty when there is no file, it does not read, or it holds
// no record.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/BackgroundWriter.h"
#include "progress/Game.h"
#include "progress/SaveFileReader.h"

namespace testing_support {

inline std::optional<wheelwise::Game::Profile> savedProfile(const std::string& folder) {
    platform::BackgroundWriter::flush();
    std::ifstream in(folder + "/savedGames.gd", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto read = wheelwise::SaveFileReader::read(bytes);
    if (!read) return std::nullopt;
    return read.content->userA;
}

}  // namespace testing_support
