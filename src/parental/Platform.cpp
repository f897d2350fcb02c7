/*
 * Builds the address of the maker's page for the store and hands addresses to the engine's
 * WebBrowser module. The settings are read at each call, so a change to them counts from the next
 * call on.
 */
#include "parental/Platform.h"

#include "parental/ParentalSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/WebBrowser.h"

namespace wheelwise {

bool Platform::isAmazon = false;

std::string Platform::makerMoreAppsPage() {
    return ParentalSettings::current().makerSite +
           (IsAmazon() ? "/moreapps/amazon.html" : "/moreapps/google.html");
}

bool Platform::OpenURL(platform::Engine& engine, std::string_view address) {
    platform::WebBrowser* browser = engine.module<platform::WebBrowser>();
    if (!browser) {
        platform::Log::warning("No web browser in this run");
        return false;
    }
    return browser->open(address, ParentalSettings::current().allowHttp);
}

}  // namespace wheelwise
