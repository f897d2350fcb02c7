#include "platform/web/BrowserUrlOpener.h"

#include <emscripten.h>

namespace platform {
namespace {

// 0 when the browser refused to run window.open at all; a tab opened with noopener gives no
// handle back, so a blocked pop-up cannot be told from an opened one.
// clang-format off
EM_JS(int, wwOpenInNewTab, (const char* address), {
    try {
        window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

bool BrowserUrlOpener::open(const std::string& address, std::string& error) {
    if (wwOpenInNewTab(address.c_str()) == 0) {
        error = "the browser would not open a tab";
        return false;
    }
    return true;
}

}  // namespace platform
