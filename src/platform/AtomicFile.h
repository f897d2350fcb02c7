// Replaces a file's content so that a reader (or the next run after a crash or power cut)
// finds either the old content whole or the new content whole, never a cut file: the bytes
// go to a temporary file beside the target, are flushed to the disk, and the temporary file
// is renamed over the target; then the folder itself is flushed so the rename sticks.
// Costs one fsync of the file and one of the folder: milliseconds on flash storage, which is
// why the game saves through BackgroundWriter, off its main thread. Safe to call from any
// thread; two writes of the same path must not run at once (they share the temporary file).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

class AtomicFile {
public:
    // Writes bytes as the whole content of path. Returns an error text, or nothing on
    // success. On failure the file at path is as it was, and the temporary file is removed.
    [[nodiscard]] static std::optional<std::string> write(const std::string& path,
                                                          std::span<const std::uint8_t> bytes);

    // The temporary file's name: path + ".tmp". A crash leaves at most this one file behind;
    // the next write removes it (a link there too, never what the link points to) and makes
    // its own afresh (O_EXCL | O_NOFOLLOW).
    [[nodiscard]] static std::string temporaryPath(const std::string& path) {
        return path + ".tmp";
    }

    // Tests only: called when the temporary file is complete and flushed, just before the
    // rename, which is where a crash would hurt most. Empty (nullptr) in the game.
    using BeforeRenameHook = void (*)();
    static void setBeforeRenameHook(BeforeRenameHook hook) noexcept;

    // Called with the path after every write that landed, on the thread that wrote it. A
    // browser build copies its data folder to the browser's storage here; empty (nullptr) on
    // the desktop.
    using AfterWriteHook = void (*)(const std::string& path);
    static void setAfterWriteHook(AfterWriteHook hook) noexcept;
};

}  // namespace platform
