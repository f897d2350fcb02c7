// The engine's way out to the device's browser. Every address is checked by WebAddress's rule
// (https, or http where the caller allows it; a host; no control characters, spaces or shell
// characters) before the opener sees it; anything else is logged and refused.
//   engine.module<WebBrowser>()->open(address, allowHttp)
// Log lines: "Opening <address>", "Refused to open a web address (<why>): <address>" and
// "Cannot open <address>: <why>" (addresses written with WebAddress::printable).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/EngineModule.h"
#include "platform/UrlOpener.h"

namespace platform {

class WebBrowser : public EngineModule {
public:
    explicit WebBrowser(std::unique_ptr<UrlOpener> opener) : opener_(std::move(opener)) {}

    // True when the address was handed to the opener.
    bool open(std::string_view address, bool allowHttp);
    void frameEnd() override {
        if (opener_) opener_->tidy();
    }

    [[nodiscard]] UrlOpener* opener() noexcept { return opener_.get(); }

private:
    std::unique_ptr<UrlOpener> opener_;
};

}  // namespace platform
