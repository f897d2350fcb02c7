/*
 * Reads content files in steps that each can refuse: the path is checked as text, the file is read
 * within a size limit, and its real location is compared with the content folder. readInside()
 * runs these steps for both loaders and reports one of three outcomes, which load() uses to decide
 * whether another extension is worth trying. exists() makes the same path and location checks
 * without reading.
 */
#include "platform/TextResources.h"

#include <filesystem>
#include <system_error>

#include "platform/BinaryFile.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The file must still be inside the content folder once symbolic links are resolved: a
// link in the content tree must not expose the rest of the disk.
bool staysInside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and accepts a tail that
    // does not. An error counts as outside.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path realFile = fs::weakly_canonical(file, ec);
    if (ec) return false;
    auto r = realRoot.begin(), f = realFile.begin();
    // Compares whole path components, not characters, so "/data/content2/x" is not taken to be
    // inside "/data/content".
    for (; r != realRoot.end(); ++r, ++f) {
        if (r->empty()) continue;  // a trailing separator
        if (f == realFile.end() || *r != *f) return false;
    }
    return true;
}

// Missing lets load() go on to the next name; Refused ends its search.
enum class Found { Ok, Missing, Refused };

// `out` is filled only when the result is Ok. `logMissing` is off while load() is guessing names,
// so that failed guesses leave no lines in the log.
Found readInside(const std::string& contentDir, std::string_view path, std::size_t maxBytes,
                 std::vector<std::uint8_t>& out, bool logMissing) {
    if (!TextResources::isSafePath(path)) {
        Log::error("Resource path '" + std::string(path) +
                   "' is not a plain path inside the content folder");
        return Found::Refused;
    }
    const fs::path root(contentDir);
    const fs::path file = root / fs::path(std::string(path));
    BinaryFileRead read = BinaryFile::read(file.string(), maxBytes);
    if (read.status == BinaryFileRead::Status::Missing) {
        if (logMissing)
            Log::warning("Resource '" + std::string(path) + "' not found in " + contentDir);
        return Found::Missing;
    }
    if (read.status != BinaryFileRead::Status::Ok) {
        Log::error("Resource '" + std::string(path) + "' cannot be read: " + read.error);
        return Found::Refused;
    }
    // The text check cannot see links, so the bytes are handed over only after the resolved path
    // has passed.
    if (!staysInside(root, file)) {
        Log::error("Resource '" + std::string(path) + "' leads outside the content folder");
        return Found::Refused;
    }
    out = std::move(read.bytes);
    return Found::Ok;
}

}  // namespace

bool TextResources::exists(const std::string& contentDir, std::string_view path) {
    if (!isSafePath(path)) return false;
    std::error_code ec;
    const fs::path root(contentDir);
    const fs::path file = root / fs::path(std::string(path));
    return fs::is_regular_file(file, ec) && staysInside(root, file);
}

bool TextResources::isSafePath(std::string_view path) noexcept {
    if (path.empty() || path.front() == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // "C:..." on Windows
    std::size_t start = 0;
    // The `<=` gives a path ending in '/' one last, empty part, so "a/" is refused. Only whole
    // parts are compared with "..", so "a..b" passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == '\0') return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> TextResources::loadBytes(const std::string& contentDir,
                                                                  std::string_view path,
                                                                  std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (readInside(contentDir, path, maxBytes, bytes, true) != Found::Ok) return std::nullopt;
    return bytes;
}

std::optional<std::string> TextResources::load(const std::string& contentDir, std::string_view path,
                                               std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    Found found = readInside(contentDir, path, maxBytes, bytes, false);
    // Anything after a dot in the last part counts as an extension: "table.v2" is tried only under
    // its exact name.
    const bool bareName = fs::path(std::string(path)).extension().empty();
    if (found == Found::Missing && bareName) {
        for (const char* ext : {".json", ".txt"}) {
            found = readInside(contentDir, std::string(path) + ext, maxBytes, bytes, false);
            // A refused ".json" stops the search too; the ".txt" beside it does not silently take
            // its place.
            if (found != Found::Missing) break;
        }
    }
    if (found == Found::Missing)
        Log::warning("Text resource '" + std::string(path) + "' not found in " + contentDir);
    if (found != Found::Ok) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace platform
