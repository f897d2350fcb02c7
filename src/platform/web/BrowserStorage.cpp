/*
 * Keeps a folder of the in-memory file system in step with the browser's stored copy. mount()
 * remembers the folder and the callback, then starts an asynchronous read that ends in
 * wheelwise_storage_ready. Later writes reach persist() through afterWrite(), and the page-side
 * state object merges overlapping requests.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "platform/Log.h"

namespace platform {
namespace {

std::string& mountedFolder() {
    static std::string folder;
    return folder;
}

BrowserStorage::Ready& readyCall() {
    static BrowserStorage::Ready ready = nullptr;
    return ready;
}

// clang-format off
EM_JS(void, wwStorageMount, (const char* folder), {
    var path = UTF8ToString(folder);
    var state = Module['wheelwiseStorage'] = {busy : false, again : false, copies : 0};
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.warn('wheelwise: no browser storage: ' + e);
        _wheelwise_storage_ready(0);
        return;
    }
    FS.syncfs(true, function(err) {
        if (err) console.warn('wheelwise: the saved data could not be read: ' + err);
        _wheelwise_storage_ready(err ? 0 : 1);
    });
});
// clang-format on

// clang-format off
EM_JS(void, wwStoragePersist, (), {
    var state = Module['wheelwiseStorage'];
    if (!state) return;
    if (state.busy) {
        // However many requests arrive during a copy, they lead to a single further copy.
        state.again = true;
        return;
    }
    var copy = function() {
        state.busy = true;
        // Cleared before the sync starts, so a request made while it runs is noticed when it ends.
        state.again = false;
        FS.syncfs(false, function(err) {
            if (err) console.warn('wheelwise: the saved data could not be stored: ' + err);
            state.busy = false;
            state.copies++;
            if (state.again) copy();
        });
    };
    copy();
});
// clang-format on

}  // namespace

void BrowserStorage::mount(const std::string& folder, Ready ready) {
    mountedFolder() = folder;
    // Stored before the mount call, because a failed mount reports through this callback before
    // wwStorageMount returns.
    readyCall() = ready;
    wwStorageMount(folder.c_str());
}

void BrowserStorage::persist() {
    wwStoragePersist();
}

void BrowserStorage::afterWrite(const std::string& path) {
    const std::string& folder = mountedFolder();
    // The separator check keeps lookalike names out: for the folder /data, /data/a matches but
    // /database/a does not.
    if (!folder.empty() && path.size() > folder.size() &&
        path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/')
        persist();
}

}  // namespace platform

// Called from the page once the storage has been read.
extern "C" EMSCRIPTEN_KEEPALIVE void wheelwise_storage_ready(int restored) {
    if (!restored) platform::Log::warning("Browser storage: starting with an empty data folder");
    if (platform::BrowserStorage::Ready ready = platform::readyCall()) ready(restored != 0);
}
