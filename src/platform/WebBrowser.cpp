/*
 * Passes an address to the opener only once WebAddress::check accepts it, and logs the outcome
 * either way.
 */
#include "platform/WebBrowser.h"

#include "platform/Log.h"
#include "platform/WebAddress.h"

namespace platform {

bool WebBrowser::open(std::string_view address, bool allowHttp) {
    if (std::string why = WebAddress::check(address, allowHttp); !why.empty()) {
        Log::warning("Refused to open a web address (" + why +
                     "): " + WebAddress::printable(address));
        return false;
    }
    const std::string url(address);
    // Stays as the logged reason when opener_ is null, since the condition below then skips the
    // call that could replace it.
    std::string error = "no opener";
    if (!opener_ || !opener_->open(url, error)) {
        Log::warning("Cannot open " + url + ": " + error);
        return false;
    }
    Log::info("Opening " + url);
    return true;
}

}  // namespace platform
