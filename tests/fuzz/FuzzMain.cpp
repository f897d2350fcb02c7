// libFuzzer's entry: build with clang and -fsanitize=fuzzer (the fuzz preset).
#include "FuzzSaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return wheelwise::fuzzSaveFile(data, size);
}
