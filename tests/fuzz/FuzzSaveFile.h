// The fuzz entry for the save file reader, shared by the libFuzzer program and the replay
// test of the normal build. Besides "no crash, no leak, no hang", it checks that whatever
// reads as a save file writes and reads back to the same values, as JSON too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wheelwise {

int fuzzSaveFile(const std::uint8_t* data, std::size_t size);

}  // namespace wheelwise
