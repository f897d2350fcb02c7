#include "parental/FileDownloader.h"

#include <SDL.h>

#include <span>

#include "parental/ParentalSettings.h"
#include "platform/Engine.h"
#include "platform/HttpGet.h"
#include "platform/HttpSystem.h"
#include "platform/Log.h"
#include "platform/PictureDecoder.h"
#include "platform/Renderer.h"
#include "platform/StrictJson.h"
#include "platform/WebAddress.h"

namespace wheelwise {

int FileDownloader::imagesRunning_ = 0;

namespace {

platform::HttpLimits limitsWith(std::size_t cap) {
    const ParentalSettings& s = ParentalSettings::current();
    platform::HttpLimits l;
    l.connectTimeoutSeconds = s.connectTimeoutSeconds;
    l.totalTimeoutSeconds = s.totalTimeoutSeconds;
    l.maxBodyBytes = cap;
    l.allowHttp = s.allowHttp;
    return l;
}

// Counts a running picture download for as long as it lives.
struct ImageSlot {
    int& count;
    explicit ImageSlot(int& c) : count(c) { ++count; }
    ~ImageSlot() { --count; }
    ImageSlot(const ImageSlot&) = delete;
    ImageSlot& operator=(const ImageSlot&) = delete;
};

}  // namespace

platform::HttpLimits FileDownloader::catalogueLimits() {
    return limitsWith(kMaxCatalogueBytes);
}

platform::HttpLimits FileDownloader::imageLimits() {
    return limitsWith(kMaxImageBytes);
}

std::optional<nlohmann::json> FileDownloader::parseStrict(std::string_view text,
                                                          std::string& error) {
    return platform::StrictJson::parse(text, kMaxCatalogueBytes, kMaxJsonDepth, error);
}

std::string FileDownloader::checkPicture(const platform::HttpRequest& request, int& width,
                                         int& height) {
    width = height = 0;
    if (!request.succeeded()) return request.error();
    const std::string& type = request.contentType();
    if (type != "image/png" && type != "image/jpeg" && type != "image/jpg")
        return "the server sent " + (type.empty() ? std::string("no content type") : type) +
               ", not a PNG or JPEG picture";
    const std::string& body = request.body();
    std::string error;
    auto header = platform::PictureDecoder::readHeader(
        {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, error);
    if (!header) return error;
    width = static_cast<int>(std::min<std::uint32_t>(header->width, 1u << 30));
    height = static_cast<int>(std::min<std::uint32_t>(header->height, 1u << 30));
    if (header->width == 0 || header->height == 0 || header->width > kMaxPictureSide ||
        header->height > kMaxPictureSide)
        return "a picture of " + std::to_string(header->width) + " x " +
               std::to_string(header->height) + " pixels (at most " +
               std::to_string(kMaxPictureSide) + " a side)";
    return {};
}

platform::Sequence FileDownloader::DownloadJSON(
    platform::Engine& engine, std::string aURL,
    std::function<void(const nlohmann::json&)> aCallback, std::function<void()> aFailedCallback) {
    platform::HttpSystem* http = engine.module<platform::HttpSystem>();
    if (!http) {
        platform::Log::warning("No network in this run: the catalogue cannot be downloaded");
        if (aFailedCallback) aFailedCallback();
        co_return;
    }
    platform::HttpGet get = http->client().get(aURL, catalogueLimits());
    co_await platform::until([&get] { return get.done(); });
    std::string error;
    std::optional<nlohmann::json> doc;
    if (get->succeeded())
        doc = parseStrict(get->body(), error);
    else
        error = get->error();
    if (!doc) {
        platform::Log::warning("The catalogue " + platform::WebAddress::printable(aURL) +
                               " cannot be used: " + error);
        if (aFailedCallback) aFailedCallback();
        co_return;
    }
    if (aCallback) aCallback(*doc);
}

platform::Sequence FileDownloader::DownloadImage(platform::Engine& engine, std::string aURL,
                                                 std::string aKey, std::string pictureName,
                                                 std::function<void(const ImageData&)> aCallback) {
    while (imagesRunning_ >= kMaxParallelImages)
        co_await platform::until([] { return imagesRunning_ < kMaxParallelImages; });
    ImageData data;
    data.key = aKey;
    data.sprite = std::string(kPlaceholderPicture);
    {
        ImageSlot slot(imagesRunning_);
        if (platform::HttpSystem* http = engine.module<platform::HttpSystem>()) {
            platform::HttpGet get = http->client().get(aURL, imageLimits());
            co_await platform::until([&get] { return get.done(); });
            data.problem = checkPicture(get.request(), data.width, data.height);
            if (data.problem.empty()) {
                const std::string& body = get->body();
                if (platform::Renderer* renderer = engine.module<platform::Renderer>()) {
                    if (renderer->addPicture(pictureName, body.data(), body.size()))
                        data.sprite = pictureName;
                    else
                        data.problem = "the picture does not decode";
                } else {
                    // No drawing in this run: decode it all the same, to know it is good.
                    std::string error;
                    SDL_Surface* pixels = platform::PictureDecoder::decode(
                        {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, error);
                    if (pixels) {
                        SDL_FreeSurface(pixels);
                        data.sprite = pictureName;
                    } else {
                        data.problem = error;
                    }
                }
            }
        } else {
            data.problem = "no network in this run";
        }
    }
    data.placeholder = !data.problem.empty();
    if (data.placeholder)
        platform::Log::warning("The picture of '" + aKey + "' (" +
                               platform::WebAddress::printable(aURL) +
                               ") is replaced by the placeholder: " + data.problem);
    if (aCallback) aCallback(data);
}

}  // namespace wheelwise
