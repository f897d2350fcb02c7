// libFuzzer's entry: build with clang and -fsanitize=fuzzer (the fuzz preset). Each fuzz
// program is this file with WHEELWISE_FUZZ_ENTRY naming its entry (FuzzEntries.h).
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return wheelwise::WHEELWISE_FUZZ_ENTRY(data, size);
}
