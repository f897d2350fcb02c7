// Writes whole files off the game's main thread, so that a save (two disk flushes, about a
// millisecond, far more on a busy phone) does not cost the frame that asks for it.
//
// One writer thread, started on the first write, does the writes one at a time with
// AtomicFile (temporary file, flush, rename, flush of the folder), in the order they were
// asked for. A write asked for while another of the same path still waits takes its place:
// at most one write is in flight, at most one waits per file, and the newest content is the
// one that lands. The game's components never see the thread: they call write() and, on the
// main thread, get the outcome through the `done` call, which runs from deliver() (the
// engine calls it at every frame start) or flush(), never on the writer thread.
//
// flush() waits for every write asked for. The engine flushes when it goes, so a save asked
// for at quit is on disk before the process exits; a write still waiting at exit (a program
// without an engine) is finished by the writer's own exit handler. A forked child starts
// with no writes of its parent's and a writer of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BackgroundWriter {
public:
    // The outcome of one write: nothing, or the error text (AtomicFile::write's).
    using Done = std::function<void(const std::optional<std::string>& error)>;

    // Queues bytes as the next whole content of path and returns at once (the bytes are
    // moved, not copied). A waiting write of the same path is replaced: its bytes are never
    // written, and its `done` gets the outcome of this one. If no thread can be started, the
    // write is done here and now.
    static void write(std::string path, std::vector<std::uint8_t> bytes, Done done = {});

    // Runs the `done` calls of the writes that have finished, on the calling thread.
    static void deliver();

    // Waits until no write waits or runs, then delivers. Call before reading back a file
    // that may be being written, and at quit.
    static void flush();

    // True while a write waits or runs.
    [[nodiscard]] static bool busy();
};

}  // namespace platform
