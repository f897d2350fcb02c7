// The engine's HTTP module: owns the HttpClient of the run and polls it at the start of every
// frame, before any component looks, so a download's outcome is seen in the frame it came in.
// Polling costs nothing while no transfer runs. Components reach it through
// engine.module<HttpSystem>(); without the module a run has no network.
#pragma once

#include <memory>
#include <string>

#include "platform/EngineModule.h"
#include "platform/HttpClient.h"

namespace platform {

class HttpSystem : public EngineModule {
public:
    explicit HttpSystem(std::shared_ptr<HttpBackend> backend = nullptr,
                        const std::string& userAgent = "wheelwise")
        : client_(std::move(backend), userAgent) {}

    [[nodiscard]] HttpClient& client() noexcept { return client_; }
    void frameStart() override { client_.poll(); }

private:
    HttpClient client_;
};

}  // namespace platform
