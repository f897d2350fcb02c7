// The settings of the grown-ups' corner, in one place: the age gate's minimum age, earliest
// birth year and pause, every web address the game may open or fetch, and the catalogue's
// time-outs. They are read from the "parental" section of content/project.json at start
// (GameRun, wheelwise-catalogue); a value missing there keeps its default, a bad one (wrong
// type, out of range, an address that WebAddress refuses) is logged and keeps its default.
//
// Global access: current() is what the game uses; load() and set() replace it (set() for
// tests), reset() puts the defaults back.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace wheelwise {

struct ParentalSettings {
    int passingAge = 18;       // the gate's minimum age in years
    int cutoffYear = 1900;     // the earliest birth year the gate accepts
    float verifyDelay = 0.8f;  // seconds between the check key and the gate's answer

    // Paths are added to the maker's site: "/contact-us", "/privacy-policy/",
    // "/moreapps/google.html" (or amazon.html).
    std::string makerSite = "https://www.wheelwise-game.example";
    std::string certifierPage = "https://www.wheelwise-game.example/privacy-certificate/";
    std::string socialPage = "https://www.wheelwise-game.example/community/";
    // The server of the more-apps catalogue, "/moreapps/moreApps.json" on it.
    std::string catalogueServer = "https://www.wheelwise-game.example";

    double connectTimeoutSeconds = 5;  // the catalogue and its pictures
    double totalTimeoutSeconds = 15;
    // Plain http addresses as well as https, fetched and opened (a test server on the
    // loopback); off in the shipped game.
    bool allowHttp = false;

    [[nodiscard]] static const ParentalSettings& current();
    static void set(const ParentalSettings& settings);
    static void reset();

    // The defaults with the section's values over them; bad values are logged and skipped.
    [[nodiscard]] static ParentalSettings fromSection(const nlohmann::json& section);
    // current() from the project's section.
    static void load(const nlohmann::json& section) { set(fromSection(section)); }
};

}  // namespace wheelwise
