/*
 * Answers questions about the machine and holds the device-wide settings, all through one shared
 * DeviceState. The getters for memory, language and year return an override when one is set and
 * otherwise ask SDL, the environment or the clock on each call, so nothing is cached. Language
 * detection reduces whatever the platform reports to a two-letter code through languageCodeOf().
 * Quality and orientation are plain stored values; the orientation calls also pass a hint to SDL.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/Engine.h"
#include "platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kQualityNames{"Low", "Medium", "High"};
constexpr int kDefaultQuality = 2;

// An empty optional means "ask the machine". The initialisers here are also what resetOverrides()
// returns to, so a new field needs a sensible default.
struct DeviceState {
    std::optional<int> memoryMB;
    std::optional<std::string> language;
    std::optional<int> year;
    int quality = kDefaultQuality;
    Device::Orientation orientation = Device::Orientation::Auto;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Matches "C.UTF-8" by its prefix but not "ca_ES". An empty locale does not match either, so
// LANGUAGE still counts when no locale is set.
bool isNoLanguageLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
           locale.starts_with("C@");
}

#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32) || defined(__EMSCRIPTEN__)
std::string preferredLocaleFromSdl() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string code =
        locales[0].language ? Device::languageCodeOf(locales[0].language) : std::string();
    // The list is freed as a whole, so the code has to be copied out of it before this.
    SDL_free(locales);
    return code;
}
#endif

#ifdef __EMSCRIPTEN__
// A page sees no memory figure but the browser's rounded guess (navigator.deviceMemory, in
// GB, in some browsers only); where there is none, a tablet's ordinary 2 GB.
// clang-format off
EM_JS(int, browserMemoryMB, (), {
    var gb = (typeof navigator !== 'undefined' && navigator.deviceMemory) ? navigator.deviceMemory : 2;
    return Math.round(gb * 1024);
});
// clang-format on
#endif

}  // namespace

LocaleEnvironment LocaleEnvironment::fromProcess() {
    // The values follow the field order of LocaleEnvironment; reordering either side alone would
    // swap variables silently.
    return {envOrEmpty("LANGUAGE"), envOrEmpty("LC_ALL"), envOrEmpty("LC_MESSAGES"),
            envOrEmpty("LANG")};
}

int Device::systemMemoryMB() {
    if (state().memoryMB) return *state().memoryMB;
#ifdef __EMSCRIPTEN__
    return browserMemoryMB();
#else
    return SDL_GetSystemRAM();
#endif
}

void Device::setSystemMemoryOverride(std::optional<int> megabytes) {
    state().memoryMB = megabytes;
}

// Counts the leading letters and accepts exactly two, followed by the end or a separator: "EN-us"
// gives "en", while "fil_PH" (three letters) and "fr1" give "". The casts to unsigned char are
// needed because the character functions are undefined for negative values.
std::string Device::languageCodeOf(std::string_view locale) {
    std::size_t n = 0;
    while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n]))) ++n;
    if (n != 2) return {};
    if (n < locale.size() && locale[n] != '_' && locale[n] != '-' && locale[n] != '.' &&
        locale[n] != '@')
        return {};
    std::string code;
    for (std::size_t i = 0; i < n; ++i)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    return code;
}

std::string Device::languageFromEnvironment(const LocaleEnvironment& env) {
    // Only the first variable that is not empty counts, even if no code can be read from it.
    const std::string& locale = !env.lcAll.empty()        ? env.lcAll
                                : !env.lcMessages.empty() ? env.lcMessages
                                                          : env.lang;
    // As gettext does: a "C" locale means untranslated, whatever LANGUAGE says.
    if (isNoLanguageLocale(locale)) return {};
    std::string_view prefs = env.language;
    // Takes the first entry that yields a code, skipping empty and unreadable ones:
    // "fil::pt_BR:en" gives "pt".
    while (!prefs.empty()) {
        std::size_t colon = prefs.find(':');
        std::string_view first = prefs.substr(0, colon);
        if (!first.empty()) {
            if (std::string code = languageCodeOf(first); !code.empty()) return code;
        }
        // The last entry has no colon. Without this break, npos + 1 would wrap to 0, nothing would
        // be removed and the loop would never end.
        if (colon == std::string_view::npos) break;
        prefs.remove_prefix(colon + 1);
    }
    // Reached when LANGUAGE gave nothing; an empty locale gives "" here too.
    return languageCodeOf(locale);
}

std::string Device::language() {
    if (state().language) return *state().language;
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32) || defined(__EMSCRIPTEN__)
    return preferredLocaleFromSdl();
#else
    return languageFromEnvironment(LocaleEnvironment::fromProcess());
#endif
}

void Device::setLanguageOverride(std::optional<std::string> isoCode) {
    state().language = std::move(isoCode);
}

std::string Device::languageName(std::string_view isoCode) {
    struct Entry {
        std::string_view code, name;
    };
    static constexpr Entry kNames[] = {
        {"en", "English"},  {"fr", "French"},  {"es", "Spanish"}, {"pt", "Portuguese"},
        {"de", "German"},   {"it", "Italian"}, {"nl", "Dutch"},   {"ru", "Russian"},
        {"ja", "Japanese"}, {"zh", "Chinese"}, {"ko", "Korean"},  {"ar", "Arabic"},
        {"pl", "Polish"},   {"sv", "Swedish"}, {"tr", "Turkish"},
    };
    // The match is exact, so codes must be in lower case: "FR" gives "Unknown".
    for (const Entry& e : kNames)
        if (e.code == isoCode) return std::string(e.name);
    return "Unknown";
}

int Device::currentYear() {
    if (state().year) return *state().year;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (!localtime_r(&now, &local)) return 1970;
    // tm_year counts from 1900, so 125 means 2025.
    return local.tm_year + 1900;
}

void Device::setYearOverride(std::optional<int> year) {
    state().year = year;
}

int Device::qualityLevelCount() noexcept {
    return static_cast<int>(kQualityNames.size());
}

int Device::qualityLevel() noexcept {
    return state().quality;
}

void Device::setQualityLevel(int level) {
    const int last = qualityLevelCount() - 1;
    if (level < 0 || level > last) {
        Log::warning("Quality level " + std::to_string(level) +
                     " does not exist; using the nearest one");
        // Level -3 becomes 0 and level 7 becomes 2, so the stored level is always a valid index
        // into the names.
        level = level < 0 ? 0 : last;
    }
    state().quality = level;
}

std::string_view Device::qualityLevelName(int level) noexcept {
    // Unlike setQualityLevel(), a level out of range is not clamped here but gives an empty name.
    if (level < 0 || level >= qualityLevelCount()) return {};
    return kQualityNames[static_cast<std::size_t>(level)];
}

void Device::quit(Engine& engine) {
#ifdef __EMSCRIPTEN__
    // A web page cannot close itself; the browser's own back button or tab leaves it.
    (void)engine;
    Log::info("A web page cannot quit: the game goes on");
#else
    engine.requestQuit();
#endif
}

void Device::lockLandscape() {
    // SDL reads the hint when the display next turns (phones); with no display it is kept
    // for when one opens.
    Orientation o = Orientation::Landscape;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const SDL_DisplayOrientation d = SDL_GetDisplayOrientation(0);
        // An upright screen leaves the earlier lock and hint as they were. An unknown orientation,
        // as on many desktops, goes on as plain Landscape.
        if (d == SDL_ORIENTATION_PORTRAIT || d == SDL_ORIENTATION_PORTRAIT_FLIPPED) return;
        if (d == SDL_ORIENTATION_LANDSCAPE_FLIPPED) o = Orientation::LandscapeFlipped;
    }
    // The stored value and the hint are set together, so that orientationLock() reports what SDL
    // was asked for.
    state().orientation = o;
    SDL_SetHint(SDL_HINT_ORIENTATIONS,
                o == Orientation::LandscapeFlipped ? "LandscapeRight" : "LandscapeLeft");
}

void Device::unlockOrientation() {
    state().orientation = Orientation::Auto;
    // The game is made for landscape: "automatic" turns between its two ways round.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

Device::Orientation Device::orientationLock() noexcept {
    return state().orientation;
}

void Device::resetOverrides() {
    state() = DeviceState{};
}

}  // namespace platform
