// Picture files for tests, as bytes: real ones encoded by SDL_image, and hostile ones whose
// header claims a size the file does not hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// A w x h picture of one colour, encoded as PNG (or JPEG); empty if SDL_image cannot.
[[nodiscard]] Bytes encodedPicture(int w, int h, bool jpeg = false);
// About a hundred bytes: a valid PNG header claiming width x height, a little data, the end.
[[nodiscard]] Bytes pngClaiming(std::uint32_t width, std::uint32_t height);
// Appends v as four bytes, most significant first (as PNG lengths are written).
void put32(Bytes& b, std::uint32_t v);
[[nodiscard]] std::string asText(const Bytes& b);

}  // namespace testing_support
