#include "OggVorbisLength.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kPageHeader = 27;  // up to and with the segment count

std::uint64_t little(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// A page header at `at` that fits in the file: its serial number, granule position and where
// its data starts.
struct Page {
    std::uint32_t serial = 0;
    std::int64_t granule = 0;
    std::size_t data = 0, dataSize = 0;
};

bool pageAt(const std::vector<std::uint8_t>& b, std::size_t at, Page& page) {
    if (at + kPageHeader > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0)
        return false;
    const std::size_t segments = b[at + 26];
    if (at + kPageHeader + segments > b.size()) return false;
    std::size_t size = 0;
    for (std::size_t i = 0; i < segments; ++i) size += b[at + kPageHeader + i];
    page.granule = static_cast<std::int64_t>(little(&b[at + 6], 8));
    page.serial = static_cast<std::uint32_t>(little(&b[at + 14], 4));
    page.data = at + kPageHeader + segments;
    page.dataSize = size;
    return page.data + size <= b.size();
}

}  // namespace

bool OggVorbisLength::isOgg(const std::vector<std::uint8_t>& bytes) noexcept {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

double OggVorbisLength::read(const std::vector<std::uint8_t>& b, std::string& error) {
    Page first;
    if (!pageAt(b, 0, first)) {
        error = "not an Ogg stream";
        return -1;
    }
    // The identification header: packet type 1, "vorbis", version 0, channels, rate.
    constexpr std::size_t kIdentification = 1 + 6 + 4 + 1 + 4;
    const std::uint8_t* id = &b[first.data];
    if (first.dataSize < kIdentification || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 ||
        little(id + 7, 4) != 0) {
        error = "not an Ogg Vorbis stream";
        return -1;
    }
    const auto rate = static_cast<double>(little(id + 12, 4));
    if (rate <= 0) {
        error = "the Vorbis header gives no sample rate";
        return -1;
    }
    // The stream's last audio page with a position, found from the end (pages are at most 64 KB,
    // so the search stops early in a real file; a damaged one is searched to the start).
    for (std::size_t at = b.size() >= kPageHeader ? b.size() - kPageHeader : 0;; --at) {
        Page page;
        if (b[at] == 'O' && pageAt(b, at, page) && page.serial == first.serial &&
            page.granule > 0)  // header pages have position 0
            return static_cast<double>(page.granule) / rate;
        if (at == 0) break;
    }
    error = "no Ogg page gives the stream's length";
    return -1;
}

}  // namespace platform
