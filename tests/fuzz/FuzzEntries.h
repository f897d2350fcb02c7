// The fuzz entries, one per reader of data from outside the program: each takes the bytes
// of one file (or download) and feeds them to the game's own reading code, as the game
// would, then uses what was read. Shared by the libFuzzer programs (FuzzMain.cpp, one
// program per entry) and the replay test of every build. Besides "no crash, no leak, no
// hang", an entry aborts on a broken promise of the reader (a refusal without a reason, a
// value read that does not survive a round trip).
#pragma once

#include <cstddef>
#include <cstdint>

namespace wheelwise {

int fuzzSaveFile(const std::uint8_t* data, std::size_t size);      // savedGames.gd
int fuzzSceneFile(const std::uint8_t* data, std::size_t size);     // scenes/*.json, played
int fuzzTemplateFile(const std::uint8_t* data, std::size_t size);  // a template, placed and played
int fuzzLanguageFile(const std::uint8_t* data, std::size_t size);  // Languages/*.json
int fuzzSettingsFile(const std::uint8_t* data, std::size_t size);  // settings.json
int fuzzInputScript(const std::uint8_t* data, std::size_t size);   // --input FILE
int fuzzPicture(const std::uint8_t* data, std::size_t size);       // PNG / JPEG, for the renderer
int fuzzCatalogue(const std::uint8_t* data, std::size_t size);     // moreApps.json, downloaded

}  // namespace wheelwise
