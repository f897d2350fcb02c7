// What hands a checked web address to the device (WebBrowser checks it first): the desktop's
// opener (SystemUrlOpener), a browser build's own, or a test's recorder.
#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address was handed over; otherwise false and `error` says why.
    virtual bool open(const std::string& address, std::string& error) = 0;
    // Once a frame: tidies up after openers that were started (no waiting).
    virtual void tidy() {}
};

}  // namespace platform
