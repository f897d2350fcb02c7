// The catalogue's downloads, as timed sequences run by the caller's component (stopping the
// sequence, or switching its object off, aborts its download):
//
// DownloadJSON: an HTTP GET of the catalogue, at most kMaxCatalogueBytes, with the settings'
// time-outs; a failure, any status but 2xx, or a body that is not strict JSON (no comments, no
// trailing commas, valid UTF-8, nested at most kMaxJsonDepth deep) calls the failure callback,
// with one log line; otherwise the callback gets the document.
//
// DownloadImage: an HTTP GET of an app's picture, at most kMaxImageBytes, which must come back
// 2xx as image/png or image/jpeg and be a PNG or JPEG whose header claims at most
// kMaxPictureSide pixels a side (checked before it is decoded). It becomes a picture named
// `pictureName` for the renderer. On any failure the callback still comes, with the placeholder
// picture (so a panel waiting for its pictures never waits forever). At most kMaxParallelImages
// pictures download at once; the others wait their turn.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/HttpRequest.h"
#include "platform/Sequence.h"

namespace platform {
class Engine;
}

namespace wheelwise {

class FileDownloader {
public:
    struct ImageData {
        std::string key;
        std::string sprite;  // the picture's name for UIImage.picture
        bool placeholder = true;
        std::string problem;  // why the placeholder stands in
        int width = 0, height = 0;
    };

    static constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
    static constexpr std::size_t kMaxImageBytes = 2 * 1024 * 1024;
    static constexpr int kMaxJsonDepth = 16;
    static constexpr int kMaxParallelImages = 4;
    static constexpr std::uint32_t kMaxPictureSide = 1024;
    static constexpr std::string_view kPlaceholderPicture = "Pictures/UI/app_placeholder.png";

    // The limits of each kind of download, with the settings' time-outs and http rule.
    [[nodiscard]] static platform::HttpLimits catalogueLimits();
    [[nodiscard]] static platform::HttpLimits imageLimits();

    // Strict JSON within the depth limit; nothing (and `error`) otherwise.
    [[nodiscard]] static std::optional<nlohmann::json> parseStrict(std::string_view text,
                                                                   std::string& error);
    // Why a finished picture download cannot be used ("" when it can); the size its header
    // claims goes to width and height.
    [[nodiscard]] static std::string checkPicture(const platform::HttpRequest& request, int& width,
                                                  int& height);

    static platform::Sequence DownloadJSON(platform::Engine& engine, std::string aURL,
                                           std::function<void(const nlohmann::json&)> aCallback,
                                           std::function<void()> aFailedCallback);
    static platform::Sequence DownloadImage(platform::Engine& engine, std::string aURL,
                                            std::string aKey, std::string pictureName,
                                            std::function<void(const ImageData&)> aCallback);

    // Picture downloads running now (all callers together).
    [[nodiscard]] static int imagesRunning() noexcept { return imagesRunning_; }

private:
    static int imagesRunning_;
};

}  // namespace wheelwise
