// A broken promise of a reader is a crash, so the fuzzer reports the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace wheelwise {

inline void fuzzRequire(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace wheelwise
