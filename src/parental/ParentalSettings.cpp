/*
 * Holds the one settings object in use and builds new ones from JSON. fromSection starts from the
 * defaults, not from the settings in use, and a field is written only when its value passes the
 * test, so one bad value does not spoil the others. Nothing takes effect until set() copies the
 * result into slot().
 */
#include "parental/ParentalSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/WebAddress.h"

namespace wheelwise {
namespace {

// Made at the first call, so it can be used while other statics are still being set up.
ParentalSettings& slot() {
    static ParentalSettings s;
    return s;
}

void bad(const std::string& key, const std::string& why) {
    platform::Log::error("project.json parental." + key + ": " + why + "; the default stays");
}

void readInt(const nlohmann::json& s, const char* key, int low, int high, int& out) {
    auto it = s.find(key);
    if (it == s.end()) return;
    // Tested as a JSON number before the conversion to int, so a number too large for int is
    // refused instead of cut to fit. The value must be written as an integer: 18 passes, 18.0 does
    // not.
    if (!it->is_number_integer() || *it < low || *it > high) {
        bad(key, "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return;
    }
    out = it->get<int>();
}

template <class T>
void readSeconds(const nlohmann::json& s, const char* key, double low, double high, T& out) {
    auto it = s.find(key);
    if (it == s.end()) return;
    // The range test is negated as a whole so that a NaN, which fails every comparison, would be
    // refused too.
    if (!it->is_number() || !(it->get<double>() >= low && it->get<double>() <= high)) {
        bad(key,
            "not a number of seconds from " + std::to_string(low) + " to " + std::to_string(high));
        return;
    }
    out = static_cast<T>(it->get<double>());
}

}  // namespace

// Gives a reference to the shared object itself, so a caller that keeps it sees the values change
// at the next set() or reset().
const ParentalSettings& ParentalSettings::current() {
    return slot();
}

void ParentalSettings::set(const ParentalSettings& settings) {
    slot() = settings;
}

void ParentalSettings::reset() {
    slot() = ParentalSettings{};
}

ParentalSettings ParentalSettings::fromSection(const nlohmann::json& section) {
    ParentalSettings p;
    // A null section gives the plain defaults and no log line.
    if (section.is_null()) return p;
    if (!section.is_object()) {
        bad("", "not an object");
        return p;
    }
    readInt(section, "passingAge", 1, 120, p.passingAge);
    readInt(section, "cutoffYear", 1800, 3000, p.cutoffYear);
    readSeconds(section, "verifyDelay", 0.0, 10.0, p.verifyDelay);
    readSeconds(section, "connectTimeout", 0.05, 120.0, p.connectTimeoutSeconds);
    readSeconds(section, "totalTimeout", 0.05, 600.0, p.totalTimeoutSeconds);
    if (auto it = section.find("allowHttp"); it != section.end()) {
        if (it->is_boolean())
            p.allowHttp = it->get<bool>();
        else
            bad("allowHttp", "not true or false");
    }
    // Read after allowHttp: whether an http address is good depends on it.
    const std::pair<const char*, std::string*> addresses[] = {
        {"makerSite", &p.makerSite},
        {"certifierPage", &p.certifierPage},
        {"socialPage", &p.socialPage},
        {"catalogueServer", &p.catalogueServer}};
    for (const auto& [key, field] : addresses) {
        auto it = section.find(key);
        if (it == section.end()) continue;
        if (!it->is_string()) {
            bad(key, "not a text");
            continue;
        }
        const std::string value = it->get<std::string>();
        if (std::string why = platform::WebAddress::check(value, p.allowHttp); !why.empty()) {
            bad(key, why);
            continue;
        }
        *field = value;
    }
    // The site and the server are joined to paths that start with '/'.
    for (std::string* site : {&p.makerSite, &p.catalogueServer})
        while (!site->empty() && site->back() == '/') site->pop_back();
    return p;
}

}  // namespace wheelwise
