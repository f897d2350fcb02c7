// Which store's version of the maker's pages the game links to, and the game's one way of
// opening a web page: through the engine's WebBrowser (only checked https addresses, and http
// where the settings allow it; anything else is logged and refused).
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace wheelwise {

class Platform {
public:
    // The Amazon store's version of the maker's more-apps page. Nothing sets it: false.
    [[nodiscard]] static bool IsAmazon() noexcept { return isAmazon; }

    // The maker's more-apps page for this store: "/moreapps/amazon.html" or
    // "/moreapps/google.html" on the maker's site.
    [[nodiscard]] static std::string makerMoreAppsPage();

    // Opens the address in the device's browser. False (logged) when it was refused, or the
    // run has no WebBrowser.
    static bool OpenURL(platform::Engine& engine, std::string_view address);

private:
    static bool isAmazon;
};

}  // namespace wheelwise
