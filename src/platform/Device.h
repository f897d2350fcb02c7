// Facts about the device the game runs on, and the few device-wide settings the game changes:
// memory, language, the calendar year, the graphics quality level, quitting.
//
// Rules of use: main thread only. The overrides (`set...Override`) are for tests and for
// command-line runs that must not depend on the machine; `resetOverrides()` clears them all
// and puts the quality level back to its default. Reading the clock is allowed here (the year
// is a fact about the device, not game time).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Engine;

// The locale variables of a desktop session, in the order they are consulted.
struct LocaleEnvironment {
    std::string language;    // LANGUAGE, a ':'-separated list of preferences
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG

    [[nodiscard]] static LocaleEnvironment fromProcess();
};

class Device {
public:
    // Physical memory in megabytes (from SDL; in a browser the browser's rounded guess, 2048
    // where it gives none), or the override.
    [[nodiscard]] static int systemMemoryMB();
    static void setSystemMemoryOverride(std::optional<int> megabytes);

    // The device language as an ISO 639-1 code in lower case ("fr", "es", "pt"), or "" when it
    // is unknown or the locale is "C"/"POSIX". Desktop: from the locale environment; phones and
    // browsers: the first preferred locale SDL reports.
    [[nodiscard]] static std::string language();
    static void setLanguageOverride(std::optional<std::string> isoCode);
    // The locale rules on their own (for tests): LC_ALL, then LC_MESSAGES, then LANG name the
    // locale; "C" or "POSIX" means no language; otherwise the first entry of LANGUAGE wins
    // over the locale. "fr_FR.UTF-8" -> "fr", "pt_BR" -> "pt", "C" -> "".
    [[nodiscard]] static std::string languageFromEnvironment(const LocaleEnvironment& env);
    // "fr_FR.UTF-8@euro" -> "fr"; "" when the text does not start with a two-letter code.
    [[nodiscard]] static std::string languageCodeOf(std::string_view locale);
    // The language's English name ("French", "Spanish", "Portuguese", "English", ...), or
    // "Unknown" for an empty or unlisted code.
    [[nodiscard]] static std::string languageName(std::string_view isoCode);

    // The calendar year of the device clock (local time), or the override.
    [[nodiscard]] static int currentYear();
    static void setYearOverride(std::optional<int> year);

    // Graphics quality levels, 0 the lowest: "Low", "Medium", "High"; the default is High.
    // The drawing code reads the level; setting one outside 0..count-1 is clamped and logged.
    [[nodiscard]] static int qualityLevelCount() noexcept;
    [[nodiscard]] static int qualityLevel() noexcept;
    static void setQualityLevel(int level);
    [[nodiscard]] static std::string_view qualityLevelName(int level) noexcept;

    // Ends the game at the end of the current frame (not in a browser: a page cannot quit).
    static void quit(Engine& engine);

    // Screen orientation: turning with the device (Auto), or held in the landscape way it is
    // now (a phone turned either way round). On a desktop nothing turns; the choice is kept.
    enum class Orientation : std::uint8_t { Auto, Landscape, LandscapeFlipped };
    // Holds the screen in the landscape orientation it shows now (none when it is upright).
    static void lockLandscape();
    static void unlockOrientation();
    [[nodiscard]] static Orientation orientationLock() noexcept;

    // Back to the facts of the machine and the default quality level.
    static void resetOverrides();
};

}  // namespace platform
