// Opens web addresses from a browser build: in a new tab of the page's browser, with no way
// back to the game's page (noopener, noreferrer). WebBrowser has checked the address first
// (https, or http where allowed, with a host), so no script address ever gets here.
//
// Browsers open tabs only shortly after a touch or a click; the game acts on a touch in the
// next animation frame, well within that time.
#pragma once

#include "platform/UrlOpener.h"

namespace platform {

class BrowserUrlOpener : public UrlOpener {
public:
    bool open(const std::string& address, std::string& error) override;
};

}  // namespace platform
