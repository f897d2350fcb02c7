#include "platform/BackgroundWriter.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/AtomicFile.h"

namespace platform {
namespace {

struct Job {
    std::string path;
    std::vector<std::uint8_t> bytes;
    // The caller's, and those of the writes this one replaced: each learns the outcome of
    // the write that made the file hold what it asked for or newer.
    std::vector<BackgroundWriter::Done> done;
};

struct Finished {
    std::vector<BackgroundWriter::Done> done;
    std::optional<std::string> error;
};

struct WriterState {
    std::mutex mutex;
    std::condition_variable work;  // the writer waits for a job
    std::condition_variable idle;  // flush waits for the last job to end
    std::deque<Job> queue;
    bool writing = false;
    bool stopping = false;
    std::vector<Finished> finished;
    // On the heap and never deleted in a forked child, where the thread does not exist and
    // the object must neither be joined nor destroyed.
    std::thread* thread = nullptr;
};

WriterState* current = nullptr;

void runWriter(WriterState& s) {
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.work.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.writing = true;
        lock.unlock();
        std::optional<std::string> error = AtomicFile::write(job.path, job.bytes);
        lock.lock();
        s.writing = false;
        s.finished.push_back({std::move(job.done), std::move(error)});
        if (s.queue.empty()) s.idle.notify_all();
    }
}

// At exit (static destruction): finish what was asked, then end the thread. The `done`
// calls are dropped, as whatever they report to may be gone by now.
struct ExitHandler {
    ~ExitHandler() {
        WriterState* s = current;
        if (!s || !s->thread) return;
        {
            std::lock_guard lock(s->mutex);
            s->stopping = true;
        }
        s->work.notify_all();
        s->thread->join();
        delete s->thread;
        s->thread = nullptr;
    }
};

// fork() copies the memory but not the writer thread: the child gets a fresh state (the
// parent's is abandoned, its mutex perhaps held) and starts its own thread when it writes.
void beforeFork() {
    current->mutex.lock();
}
void afterForkInParent() {
    current->mutex.unlock();
}
void afterForkInChild() {
    current = new WriterState();
}

WriterState& state() {
    static const bool once = [] {
        current = new WriterState();
        ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
        return true;
    }();
    (void)once;
    return *current;
}

}  // namespace

void BackgroundWriter::write(std::string path, std::vector<std::uint8_t> bytes, Done done) {
    WriterState& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.thread && !s.stopping) {
            static ExitHandler exitHandler;  // made once, before the first thread
            try {
                s.thread = new std::thread(runWriter, std::ref(s));
            } catch (const std::system_error&) {
                // No thread to be had: write here, as the game did before there was a writer.
            }
        }
        if (s.thread) {
            for (Job& waiting : s.queue) {
                if (waiting.path == path) {
                    waiting.bytes = std::move(bytes);
                    if (done) waiting.done.push_back(std::move(done));
                    return;
                }
            }
            Job job{std::move(path), std::move(bytes), {}};
            if (done) job.done.push_back(std::move(done));
            s.queue.push_back(std::move(job));
            s.work.notify_one();
            return;
        }
    }
    std::optional<std::string> error = AtomicFile::write(path, bytes);
    if (done) done(error);
}

void BackgroundWriter::deliver() {
    WriterState& s = state();
    std::vector<Finished> finished;
    {
        std::lock_guard lock(s.mutex);
        finished.swap(s.finished);
    }
    for (Finished& f : finished)
        for (Done& done : f.done) done(f.error);
}

void BackgroundWriter::flush() {
    WriterState& s = state();
    {
        std::unique_lock lock(s.mutex);
        s.idle.wait(lock, [&] { return s.queue.empty() && !s.writing; });
    }
    deliver();
}

bool BackgroundWriter::busy() {
    WriterState& s = state();
    std::lock_guard lock(s.mutex);
    return !s.queue.empty() || s.writing;
}

}  // namespace platform
