// Reads a file of the shared fixtures (or any file) whole, for tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nrbf_test {

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string fixturePath(const std::string& name) {
    return std::string(WHEELWISE_SHARED_DIR) + "/fixtures/nrbf/" + name;
}

}  // namespace nrbf_test
