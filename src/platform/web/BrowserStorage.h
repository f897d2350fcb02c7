// The data folder of a browser build, kept in the browser's own storage: a folder of
// emscripten's in-memory file system with IndexedDB behind it (IDBFS). It is filled from the
// browser's copy before the game starts, and copied back after every file write that lands
// (AtomicFile's after-write hook), so a closed tab loses nothing that was saved. The files are
// the desktop's own (the progress file, the settings store), byte for byte.
//
// Copies run in the background of the page; one asked for while another is on its way runs
// when that one ends, so the last write is always copied. The page can watch them:
// Module.wheelwiseStorage.busy (a copy on its way) and .copies (how many have ended).
//
// Main thread only.
#pragma once

#include <string>

namespace platform {

class BrowserStorage {
public:
    using Ready = void (*)(bool restored);

    // Mounts the storage at `folder` (made if missing) and fills it from the browser's copy;
    // `ready` runs once that is done, with false when the copy could not be read (the game
    // then starts with an empty folder, and its writes still try to reach the browser).
    static void mount(const std::string& folder, Ready ready);

    // Copies the folder to the browser's storage.
    static void persist();

    // The hook for AtomicFile::setAfterWriteHook: persists when `path` is inside the mounted
    // folder.
    static void afterWrite(const std::string& path);
};

}  // namespace platform
