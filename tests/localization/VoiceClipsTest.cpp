// The voice clips in the four languages, checked against the texts they were made from, without
// the synthesiser: tools/voices/clips.json (written by make-voices) records what each clip says
// and a hash of its bytes; the texts come from the language files, tools/voices/lines.txt and
// tools/voices/voices.json by the script's own rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The order matters: the text columns of lines.txt follow the key in this same order, so readLines
// takes column 1 as english and column 4 as portuguese. Each name is also the stem of the language
// file, the key into voices.json and clips.json and, except for english, the folder of the clips.
const char* const kLanguages[] = {"english", "french", "spanish", "portuguese"};

fs::path root() {
    return fs::path(WHEELWISE_TEST_DIR) / "..";
}

// Binary mode keeps the bytes untouched, which the clip hashes depend on. A file that cannot be
// opened reads as an empty string, so callers notice it by a failed parse or a hash that differs.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parses with exceptions off: a missing or broken file is recorded as a failure and becomes an
// empty object, so the lookups with defaults that follow still work and the test goes on to report
// the rest.
json readJson(const fs::path& p) {
    json j = json::parse(readFile(p), nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << p << " is not JSON";
    return j.is_discarded() ? json::object() : j;
}

// A spoken line of lines.txt: its key and the columns that say something else than the text.
struct Line {
    std::string key;
    std::map<std::string, std::string> say;  // by language
};

// Cuts spaces and tabs at both ends. For " a b\t" the first kept character is at 1 and the last at
// 3, so 3 characters, "a b", remain. A blank string has no kept character and gives an empty one.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<Line> readLines() {
    std::ifstream in(root() / "tools" / "voices" / "lines.txt");
    // This failure does not stop the function: an unopened file simply gives no lines.
    EXPECT_TRUE(in) << "tools/voices/lines.txt";
    std::vector<Line> out;
    for (std::string raw; std::getline(in, raw);) {
        // The emptiness test has to come first, as front() needs a character. A line that gets
        // past it holds some text, so columns[0] below exists.
        if (trimmed(raw).empty() || trimmed(raw).front() == '#') continue;
        std::vector<std::string> columns;
        std::stringstream cells(raw);
        for (std::string c; std::getline(cells, c, '\t');) columns.push_back(c);
        Line line{trimmed(columns[0]), {}};
        // Column i belongs to kLanguages[i - 1]. A blank column stores nothing, which lets
        // spoken() fall back to the language file: "key", an empty column and "bonjour" leave only
        // say["french"]. Columns past the fourth are ignored.
        for (std::size_t i = 1; i < columns.size() && i <= std::size(kLanguages); ++i)
            if (!trimmed(columns[i]).empty()) line.say[kLanguages[i - 1]] = trimmed(columns[i]);
        out.push_back(std::move(line));
    }
    return out;
}

// The make-voices rule: a column wins; otherwise the text with the language's word
// replacements, each plain and case-sensitive, in order.
std::string spoken(std::string text, const Line& line, const std::string& language,
                   const json& voice) {
    if (auto it = line.say.find(language); it != line.say.end()) return it->second;
    // Each entry is a pair of the word and its replacement. A later pair works on the result of
    // the earlier ones, so the order in voices.json can change the outcome.
    for (const json& pair : voice.value("say", json::array())) {
        const std::string from = pair.at(0), to = pair.at(1);
        // The search resumes after the inserted text, so a replacement containing its own word is
        // not replaced again: "a" to "aa" turns "ba" into "baa" and stops there.
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// FNV-1a in 64 bits: xor first, then multiply, with the unsigned product wrapping around. Reading
// the bytes as unsigned char matters, since a sign-extended byte of 0x80 or more would change the
// upper bits too. The result must equal the hash strings in clips.json, so neither the arithmetic
// nor the format may change alone.
std::string fnv1a64(const std::string& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char b : bytes) h = (h ^ b) * 0x100000001B3ull;
    // Sixteen hex digits and the terminator. The zero padding keeps the length fixed when the hash
    // starts with zeros.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// English clips lie directly in the Voice folder, the other languages each in a subfolder of it.
fs::path clipPath(const std::string& language, const std::string& key) {
    fs::path voice = fs::path(testing_support::projectContentDir()) / "Audio" / "Voice";
    return language == "english" ? voice / (key + ".ogg") : voice / language / (key + ".ogg");
}

TEST(VoiceClips, EachClipSaysTheTextOfItsLanguageFile) {
    const std::vector<Line> lines = readLines();
    const json voices = readJson(root() / "tools" / "voices" / "voices.json");
    const json made = readJson(root() / "tools" / "voices" / "clips.json");
    // Without this a short or unread lines.txt would let the loops below pass with little or
    // nothing compared.
    ASSERT_GT(lines.size(), 50u);
    // Problems are gathered over all languages and reported together at the end, so one run shows
    // everything that has to be made again.
    std::vector<std::string> stale;
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const json table = readJson(fs::path(testing_support::projectContentDir()) / "Languages" /
                                    (std::string(language) + ".json"));
        const json& voice = voices.value(language, json::object());
        const json& record = made["languages"].value(language, json::object());
        const json settings = {{"voice", voice.value("voice", "")},
                               {"speed", voice.value("speed", 0)},
                               {"pitch", voice.value("pitch", 0)}};
        // A language without a record gives null here, which differs from the settings object and
        // so fails.
        EXPECT_EQ(record.value("settings", json()), settings)
            << "the voice settings changed since the clips were made";
        const json& clips = record.value("clips", json::object());
        for (const Line& line : lines) {
            if (!table.contains(line.key)) {
                stale.push_back(std::string(language) + ": " + line.key + " has no text");
                continue;
            }
            const std::string say = spoken(table[line.key], line, language, voice);
            // The checks go from the record to its text to the bytes, and each line gets at most
            // one report per language. The clip itself is read only once the recorded text agrees.
            if (!clips.contains(line.key)) {
                stale.push_back(std::string(language) + ": " + line.key + " has no clip");
            } else if (clips[line.key].value("say", "") != say) {
                stale.push_back(std::string(language) + ": " + line.key + " says '" +
                                clips[line.key].value("say", "") + "', not '" + say + "'");
            } else if (fnv1a64(readFile(clipPath(language, line.key))) !=
                       clips[line.key].value("hash", "")) {
                // A missing clip ends up here as well: it reads as no bytes, and their hash is not
                // that of a real clip.
                stale.push_back(std::string(language) + ": " + line.key +
                                ": the clip is missing or not the one made");
            }
        }
    }
    EXPECT_TRUE(stale.empty()) << "run tools/voices/make-voices and commit what it writes:\n"
                               << ::testing::PrintToString(stale);
}

TEST(VoiceClips, NoClipIsLeftOverFromALineNoLongerSpoken) {
    std::set<std::string> keys;
    for (const Line& line : readLines()) keys.insert(line.key);
    std::vector<std::string> strays;
    for (const char* language : kLanguages) {
        // The key is a placeholder, as only the folder of the path is used.
        const fs::path folder = clipPath(language, "x").parent_path();
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The walk is not recursive. In the English folder this skips the subfolders of the
            // other languages, which get their own turn.
            if (!entry.is_regular_file()) continue;
            const fs::path p = entry.path();
            // Anything other than an .ogg file counts as a stray too, whatever its name.
            if (p.extension() != ".ogg" || !keys.contains(p.stem().string()))
                strays.push_back(fs::relative(p, testing_support::projectContentDir()).string());
        }
    }
    EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

// Every voice clip a scene or template names is a listed line, so it has its clip in every
// language; a clip named from elsewhere would stay English for every child.
TEST(VoiceClips, EveryVoiceTheContentNamesIsASpokenLine) {
    std::set<std::string> keys;
    for (const Line& line : readLines()) keys.insert(line.key);
    const fs::path content = testing_support::projectContentDir();
    const std::string prefix = "Audio/Voice/";
    std::vector<std::string> unlisted;
    int named = 0;
    // A std::function, because the lambda has to call itself through the captured reference. Only
    // values are visited; the member names of an object are not looked at.
    std::function<void(const json&, const std::string&)> walk = [&](const json& j,
                                                                    const std::string& file) {
        if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            if (!s.starts_with(prefix)) return;
            ++named;
            const std::string rest = s.substr(prefix.size());
            // "Audio/Voice/hello.ogg" leaves "hello.ogg" and the key "hello". Without a dot the
            // whole rest becomes the key, and the .ogg test below refuses it. A slash is refused
            // too, as a path into a language's folder would tie the content to that language.
            const std::string key = rest.substr(0, rest.rfind('.'));
            if (rest.find('/') != std::string::npos || !rest.ends_with(".ogg") ||
                !keys.contains(key))
                unlisted.push_back(file + ": " + s);
        } else if (j.is_structured()) {
            for (const json& v : j) walk(v, file);
        }
    };
    for (const char* folder : {"scenes", "Prefabs"}) {
        if (!fs::exists(content / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(content / folder))
            if (entry.path().extension() == ".json")
                walk(readJson(entry.path()), fs::relative(entry.path(), content).string());
    }
    // Guards against a walk that finds no folders or no clip names, which would leave the unlisted
    // list empty and pass.
    EXPECT_GT(named, 20);
    EXPECT_TRUE(unlisted.empty()) << "name Audio/Voice/<key>.ogg of a key in "
                                     "tools/voices/lines.txt:\n"
                                  << ::testing::PrintToString(unlisted);
}

}  // namespace
