/*
 * Runs downloads as sequences that start a request, wait for it, have its result judged by a
 * helper and hand that to the caller. DownloadJSON and DownloadImage only pass their arguments on
 * to kSequences; catalogueFrom and pictureFrom do the judging once the request is done. Pictures
 * also queue for a place counted in imagesRunning_, which all callers share, and give it back
 * before their callback runs.
 */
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

// A plain int without a lock, so the picture sequences must all be resumed on one thread. It
// changes only through ImageSlot, which keeps each count up matched by one count down.
int FileDownloader::imagesRunning_ = 0;

namespace {

platform::HttpLimits limitsWith(std::size_t cap) {
    // Read at each call, so changed settings apply from the next download on.
    const ParentalSettings& s = ParentalSettings::current();
    platform::HttpLimits l;
    l.connectTimeoutSeconds = s.connectTimeoutSeconds;
    l.totalTimeoutSeconds = s.totalTimeoutSeconds;
    l.maxBodyBytes = cap;
    l.allowHttp = s.allowHttp;
    return l;
}

// Counts a running picture download for as long as it lives (or until released).
struct ImageSlot {
    int& count;
    bool held = true;
    explicit ImageSlot(int& c) : count(c) { ++count; }
    // Stopping a sequence destroys its locals, so this also gives the place back when a picture is
    // abandoned halfway. Without it, four abandoned downloads would block the queue for good.
    ~ImageSlot() { release(); }
    void release() {
        // `held` makes a second call harmless: the destructor still runs after an early release
        // and must not count down again.
        if (held) --count;
        held = false;
    }
    // A copy would count down a second time for a single count up.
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
    // Cleared first, so a caller reads 0 x 0 when the check ends before a header was read.
    width = height = 0;
    if (!request.succeeded()) return request.error();
    const std::string& type = request.contentType();
    // "image/jpg" is not a registered type, but some servers send it for JPEG pictures.
    if (type != "image/png" && type != "image/jpeg" && type != "image/jpg")
        return "the server sent " + (type.empty() ? std::string("no content type") : type) +
               ", not a PNG or JPEG picture";
    const std::string& body = request.body();
    std::string error;
    // Reads the claimed size without unpacking pixels. At 4 bytes a pixel, 1024 x 1024 needs 4
    // MiB, while a small file claiming 30000 x 30000 would ask for about 3.6 GB.
    auto header = platform::PictureDecoder::readHeader(
        {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, error);
    if (!header) return error;
    // The header's sizes are 32-bit unsigned, and one such as 4294967295 would not fit an int. The
    // cap of 1u << 30 (1,073,741,824) does fit, and the message below still shows the true number.
    width = static_cast<int>(std::min<std::uint32_t>(header->width, 1u << 30));
    height = static_cast<int>(std::min<std::uint32_t>(header->height, 1u << 30));
    // A side of exactly 1024 is accepted, 1025 is not. The sizes are already stored by now, so a
    // refused picture still reports what it claimed.
    if (header->width == 0 || header->height == 0 || header->width > kMaxPictureSide ||
        header->height > kMaxPictureSide)
        return "a picture of " + std::to_string(header->width) + " x " +
               std::to_string(header->height) + " pixels (at most " +
               std::to_string(kMaxPictureSide) + " a side)";
    return {};
}

namespace {

// What a finished catalogue download gives: the document, or nothing and one log line.
std::optional<nlohmann::json> catalogueFrom(const platform::HttpGet& get, const std::string& url) {
    std::string error;
    std::optional<nlohmann::json> doc;
    // valid() has to be asked first: startGet gives an empty handle when the engine has no
    // HttpSystem, and there is then no request to look into.
    if (get.valid() && get->succeeded())
        doc = FileDownloader::parseStrict(get->body(), error);
    else
        error = get.valid() ? get->error() : "no network in this run";
    if (!doc)
        platform::Log::warning("The catalogue " + platform::WebAddress::printable(url) +
                               " cannot be used: " + error);
    return doc;
}

// What a finished picture download gives: the picture made for the renderer, or the
// placeholder and why (logged).
FileDownloader::ImageData pictureFrom(platform::Engine& engine, const platform::HttpGet& get,
                                      const std::string& url, const std::string& key,
                                      const std::string& pictureName) {
    FileDownloader::ImageData data;
    data.key = key;
    // Starts out as the placeholder; only a picture that passed every check and decoded replaces
    // the name, so each failure below needs to set just `problem`.
    data.sprite = std::string(FileDownloader::kPlaceholderPicture);
    if (!get.valid())
        data.problem = "no network in this run";
    else
        data.problem = FileDownloader::checkPicture(get.request(), data.width, data.height);
    if (data.problem.empty()) {
        const std::string& body = get->body();
        if (platform::Renderer* renderer = engine.module<platform::Renderer>()) {
            // The header check does not prove that the pixel data is whole, so decoding can still
            // fail here.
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
                // Only whether it decodes matters, so the surface is freed at once. The sprite
                // still gets pictureName, and the callback sees the same result as in a run that
                // draws.
                SDL_FreeSurface(pixels);
                data.sprite = pictureName;
            } else {
                data.problem = error;
            }
        }
    }
    // Derived from `problem` alone, so the flag and the reason cannot disagree.
    data.placeholder = !data.problem.empty();
    if (data.placeholder)
        platform::Log::warning("The picture of '" + key + "' (" +
                               platform::WebAddress::printable(url) +
                               ") is replaced by the placeholder: " + data.problem);
    return data;
}

platform::HttpGet startGet(platform::Engine& engine, const std::string& url,
                           const platform::HttpLimits& limits) {
    platform::HttpSystem* http = engine.module<platform::HttpSystem>();
    return http ? http->client().get(url, limits) : platform::HttpGet{};
}

// The sequences only start, wait and hand over; the work is in the helpers above. They are
// members of one constant object, not free functions: clang 14 with the fuzzer's and the
// undefined-behaviour sanitizer's instrumentation cannot compile a coroutine that is not a
// member function ("Cannot represent a difference across sections").
struct DownloadSequences {
    // The texts and callbacks are taken by value because they must live in the sequence, which
    // goes on after the caller's own variables are gone. The engine is only referred to and must
    // outlive the sequence.
    platform::Sequence catalogue(platform::Engine& engine, std::string url,
                                 std::function<void(const nlohmann::json&)> callback,
                                 std::function<void()> failedCallback) const;
    // `running` is a reference that is used after waits, so it must refer to something lasting;
    // DownloadImage passes the static counter.
    platform::Sequence picture(platform::Engine& engine, std::string url, std::string key,
                               std::string pictureName,
                               std::function<void(const FileDownloader::ImageData&)> callback,
                               int& running) const;
};
// A member coroutine keeps using its object, so this one has to last as long as its sequences do;
// at namespace scope it lasts until the program ends.
const DownloadSequences kSequences;

platform::Sequence DownloadSequences::catalogue(platform::Engine& engine, std::string url,
                                                std::function<void(const nlohmann::json&)> callback,
                                                std::function<void()> failedCallback) const {
    platform::HttpGet get = startGet(engine, url, FileDownloader::catalogueLimits());
    // The condition refers to the local `get`, which stays in place while the sequence waits.
    co_await platform::until([&get] { return get.done(); });
    std::optional<nlohmann::json> doc = catalogueFrom(get, url);
    if (!doc) {
        if (failedCallback) failedCallback();
    } else if (callback) {
        // The document belongs to this sequence, so a callback that wants to keep it must copy it.
        callback(*doc);
    }
}

platform::Sequence DownloadSequences::picture(
    platform::Engine& engine, std::string url, std::string key, std::string pictureName,
    std::function<void(const FileDownloader::ImageData&)> callback, int& running) const {
    // Its turn comes when fewer than the most are downloading as it is resumed (others woken in
    // the same frame may have taken the free places).
    while (running >= FileDownloader::kMaxParallelImages)
        co_await platform::until(
            [&running] { return running < FileDownloader::kMaxParallelImages; });
    // Nothing waits between the last test and this line, so the limit holds. With 3 running and
    // three sequences woken together, the first makes it 4 and the other two find no place and
    // wait again.
    ImageSlot slot(running);
    platform::HttpGet get = startGet(engine, url, FileDownloader::imageLimits());
    co_await platform::until([&get] { return get.done(); });
    const FileDownloader::ImageData data = pictureFrom(engine, get, url, key, pictureName);
    // Given back before the callback, so a download started from there already finds the place
    // free, and a slow callback does not hold up the queue.
    slot.release();
    if (callback) callback(data);
}

}  // namespace

platform::Sequence FileDownloader::DownloadJSON(
    platform::Engine& engine, std::string aURL,
    std::function<void(const nlohmann::json&)> aCallback, std::function<void()> aFailedCallback) {
    return kSequences.catalogue(engine, std::move(aURL), std::move(aCallback),
                                std::move(aFailedCallback));
}

// The counter is private to this class, so it is handed over by reference for the helper to test
// and change.
platform::Sequence FileDownloader::DownloadImage(platform::Engine& engine, std::string aURL,
                                                 std::string aKey, std::string pictureName,
                                                 std::function<void(const ImageData&)> aCallback) {
    return kSequences.picture(engine, std::move(aURL), std::move(aKey), std::move(pictureName),
                              std::move(aCallback), imagesRunning_);
}

}  // namespace wheelwise
