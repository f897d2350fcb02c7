/*
 * Builds the JSON text by hand and reads such text back through nlohmann::json. Writing walks the
 * schema table and joins strings, which fixes layout and member order. Reading checks from the
 * outside in: syntax, doubled members, the exact member set, the type and range of the values, and
 * last the rules of SaveFileContent::problem(). The first failure ends the read with its message,
 * and content is set only after the checks have passed.
 */
#include "progress/SaveFileJson.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "progress/ProfileSchema.h"

namespace wheelwise {
namespace {

using nlohmann::json;

// Does no JSON escaping; the names that write() puts out come from the schema and hold only
// letters and digits.
std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// A whole number that fits an Int32, or nothing.
std::optional<std::int32_t> int32Of(const json& value) {
    // The test is on the parsed type, so 5.0 is refused although it is whole.
    if (!value.is_number_integer()) return std::nullopt;
    // The library stores a literal without a minus sign as unsigned and one with it as signed, so
    // the two need separate range tests. Read as int64, 18446744073709551615 would turn into -1
    // and pass.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(n);
}

// An object with exactly these member names (in any order).
template <typename Names>
std::optional<std::string> exactMembers(const json& object, const Names& names,
                                        std::string_view what) {
    if (!object.is_object()) return std::string(what) + " must be an object";
    for (const auto& name : names) {
        if (!object.contains(std::string(name)))
            return std::string(what) + " has no " + inQuotes(name);
    }
    // The names are known to be present by now and a parsed object holds a key once, so a
    // different size can only mean extra members.
    if (object.size() != std::size(names))
        return std::string(what) + " has members it should not have";
    return std::nullopt;
}

// Returns the problem, or nullopt on success. It fills profile as it goes and may leave it partly
// filled on failure; read() then drops it.
std::optional<std::string> readProfile(const json& userA, Game::Profile& profile) {
    std::vector<std::string_view> names;
    for (const ProfileField& field : ProfileSchema::fields()) names.push_back(field.name);
    // Without this check the at() calls below would throw for a missing name.
    if (auto problem = exactMembers(userA, names, "userA")) return problem;
    for (const ProfileField& field : ProfileSchema::fields()) {
        const json& value = userA.at(std::string(field.name));
        // The path used in messages: a bad h in the museum record is reported as userA.museum.h.
        const std::string where = "userA." + std::string(field.name);
        switch (field.kind) {
            case ProfileField::Kind::Site: {
                if (auto problem = exactMembers(value, ProfileSchema::kSiteMembers, where))
                    return problem;
                SiteValues values{};
                for (std::size_t i = 0; i < values.size(); ++i) {
                    auto n = int32Of(value.at(std::string(ProfileSchema::kSiteMembers[i])));
                    if (!n)
                        return where + "." + std::string(ProfileSchema::kSiteMembers[i]) +
                               " must be a 32-bit whole number";
                    values[i] = *n;
                }
                field.writeSite(profile, values);
                break;
            }
            case ProfileField::Kind::Int32: {
                auto n = int32Of(value);
                if (!n) return where + " must be a 32-bit whole number";
                profile.*field.intField = *n;
                break;
            }
            case ProfileField::Kind::Boolean:
                if (!value.is_boolean()) return where + " must be true or false";
                profile.*field.boolField = value.get<bool>();
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SaveFileJson::write(const SaveFileContent& content) {
    std::string out = "{\n";
    out += "  \"count\": " + std::to_string(content.count) + ",\n";
    out += "  \"sameAsFirst\": " + std::to_string(content.sameAsFirst) + ",\n";
    // Without a record, null takes the place of the object and the text is closed here.
    if (!content.userA) return out + "  \"userA\": null\n}\n";
    out += "  \"userA\": {\n";
    const Game::Profile& profile = *content.userA;
    auto fields = ProfileSchema::fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const ProfileField& field = fields[f];
        out += "    " + inQuotes(field.name) + ": ";
        switch (field.kind) {
            case ProfileField::Kind::Site: {
                SiteValues values = field.readSite(profile);
                out += "{";
                for (std::size_t i = 0; i < values.size(); ++i) {
                    if (i) out += ", ";
                    out +=
                        inQuotes(ProfileSchema::kSiteMembers[i]) + ": " + std::to_string(values[i]);
                }
                out += "}";
                break;
            }
            case ProfileField::Kind::Int32:
                out += std::to_string(profile.*field.intField);
                break;
            case ProfileField::Kind::Boolean:
                out += profile.*field.boolField ? "true" : "false";
                break;
        }
        // Picks the separator by position: a comma after fields 0 to 39 and none after field 40,
        // since JSON allows no trailing comma.
        out += f + 1 < fields.size() ? ",\n" : "\n";
    }
    return out + "  }\n}\n";
}

SaveFileJsonRead SaveFileJson::read(std::string_view text) {
    SaveFileJsonRead result;
    // A member named twice would silently take its last value; refuse it instead.
    std::vector<std::set<std::string>> keysSeen;
    std::string duplicate;
    // keysSeen works as a stack with one key set per open object, so dt may occur in observatory
    // and again in school, but not twice in either. Repeats have to be caught during parsing,
    // because the finished object keeps a single entry per name.
    json::parser_callback_t noDuplicates = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) keysSeen.emplace_back();
        if (event == json::parse_event_t::object_end && !keysSeen.empty()) keysSeen.pop_back();
        if (event == json::parse_event_t::key && !keysSeen.empty() &&
            !keysSeen.back().insert(parsed.get<std::string>()).second && duplicate.empty()) {
            duplicate = parsed.get<std::string>();
        }
        // Keeps the value and lets parsing go on after a repeat, so broken syntax further on is
        // still the error that gets reported.
        return true;
    };
    // The last argument turns exceptions off: a syntax error yields a discarded value, tested
    // below, instead of a throw.
    json doc = json::parse(text.begin(), text.end(), noDuplicates, false);
    if (doc.is_discarded()) {
        result.error = "the input is not JSON";
        return result;
    }
    if (!duplicate.empty()) {
        result.error = "the member " + inQuotes(duplicate) + " appears twice";
        return result;
    }
    constexpr std::string_view top[] = {"count", "sameAsFirst", "userA"};
    if (auto problem = exactMembers(doc, top, "the record")) {
        result.error = *problem;
        return result;
    }
    SaveFileContent content;
    auto count = int32Of(doc.at("count"));
    auto same = int32Of(doc.at("sameAsFirst"));
    if (!count || !same) {
        result.error = "count and sameAsFirst must be 32-bit whole numbers";
        return result;
    }
    content.count = *count;
    content.sameAsFirst = *same;
    if (const json& userA = doc.at("userA"); !userA.is_null()) {
        Game::Profile profile;
        if (auto problem = readProfile(userA, profile)) {
            result.error = *problem;
            return result;
        }
        content.userA = profile;
    }
    // This needs all three values, so it comes last: count 2 with sameAsFirst 3 passes the tests
    // above and is refused here.
    if (auto problem = content.problem()) {
        result.error = *problem;
        return result;
    }
    result.content = content;
    return result;
}

}  // namespace wheelwise
