// The game's own language files, checked against the content that uses them.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContentKeys.h"
#include "localization/LanguageTable.h"
#include "platform/AudioSystem.h"
#include "platform/FontCache.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using wheelwise::LanguageTable;

// These names serve both as file names under Languages and as the folder names of the voice clips,
// so they must match the files on disk exactly.
const char* const kLanguages[] = {"english", "french", "spanish", "portuguese"};

// Keys the game's code names itself (the delete-progress button of the parents' page).
const char* const kCodeKeys[] = {"zv_parentspage_deletesavedata", "zv_parentspage_savedeleted"};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file that fails to parse is reported here and replaced by an empty table, so the test carries
// on and its later checks run against no entries.
LanguageTable loadTable(const std::string& language) {
    fs::path p =
        fs::path(testing_support::projectContentDir()) / "Languages" / (language + ".json");
    std::string error;
    auto table = wheelwise::LanguageTableReader::parse(readFile(p), p.string(), error);
    EXPECT_TRUE(table) << p << ": " << error;
    return table.value_or(LanguageTable{});
}

// Code points of UTF-8 text (the files parsed, so the text is well formed).
std::set<char32_t> codePoints(const std::string& s) {
    std::set<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence: below 0x80 one byte, below 0xE0 two,
        // below 0xF0 three, otherwise four.
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For "é", bytes C3 A9, n is 2 and the
        // mask 0x1F leaves 3; the loop shifts that by 6 and adds 0x29, giving U+00E9.
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        // The size check keeps a sequence cut off at the end of the text from being read past it.
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp =
                (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.insert(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Loads all four tables afresh for each test, keyed by language name.
class LanguageFiles : public ::testing::Test {
protected:
    LanguageFiles() {
        for (const char* l : kLanguages) tables[l] = loadTable(l);
    }
    std::map<std::string, LanguageTable> tables;
};

TEST_F(LanguageFiles, EveryKeyTheContentUsesIsInAllFour) {
    loc_test::ContentScan scan = loc_test::scanContentKeys(testing_support::projectContentDir());
    EXPECT_TRUE(scan.unreadable.empty())
        << "not JSON: " << ::testing::PrintToString(scan.unreadable);
    // Keys named in code appear in no scene or template, so they are added by hand and go through
    // the same check as the scanned ones.
    for (const char* k : kCodeKeys) scan.uses.push_back({"(game code)", "parents' page", k});
    for (const auto& use : scan.uses)
        for (const char* l : kLanguages)
            EXPECT_TRUE(tables[l].contains(use.key))
                << "'" << use.key << "' (" << use.file << ": " << use.where << ") is missing from "
                << l << ".json";
}

// Compares in both directions: each English key must be in every table, and no table may hold a
// key that English lacks. Either half alone would let extra or missing keys through.
TEST_F(LanguageFiles, TheFourFilesHoldTheSameKeys) {
    const LanguageTable& english = tables["english"];
    // Guards against an English table that is empty or cut short, which would leave the first loop
    // with little or nothing to compare.
    EXPECT_GT(english.size(), 100u);
    for (const char* l : kLanguages) {
        for (const auto& [key, text] : english)
            EXPECT_TRUE(tables[l].contains(key)) << l << " lacks " << key;
        for (const auto& [key, text] : tables[l]) {
            EXPECT_TRUE(english.contains(key)) << l << " has " << key << ", which English lacks";
            EXPECT_FALSE(text.empty()) << l << ": " << key << " is empty";
            // A tab or line break inside a text fails the test, wherever in the text it stands.
            EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << l << ": " << key;
        }
    }
}

TEST_F(LanguageFiles, TextsAreTranslatedNotCopied) {
    // The language names are written in their own language in every table, and a few words are
    // the same in both languages.
    const std::set<std::pair<std::string, std::string>> same = {{"portuguese", "zv_agegate_ok"}};
    // English is left out because it is the reference. An exception covers one language and one
    // key: zv_agegate_ok may match the English in Portuguese, but must differ in French and
    // Spanish.
    for (const char* l : {"french", "spanish", "portuguese"})
        for (const auto& [key, text] : tables[l]) {
            if (key.starts_with("zv_language_") || same.contains({l, key})) continue;
            EXPECT_NE(text, tables["english"][key]) << l << ": " << key << " is the English text";
        }
    // The language names follow the opposite rule: each must read the same in all four tables.
    for (const auto& [key, text] : tables["english"]) {
        if (!key.starts_with("zv_language_")) continue;
        for (const char* l : kLanguages) {
            EXPECT_EQ(tables[l][key], text) << l << ": " << key;
        }
    }
}

TEST_F(LanguageFiles, TheRenderersFontHasEveryCharacter) {
    std::string fontPath;
    // Only the first candidate that exists is checked, so the result depends on the fonts
    // installed on the machine.
    for (const std::string& c : platform::FontCache::defaultFontCandidates(""))
        if (fs::exists(c)) {
            fontPath = c;
            break;
        }
    ASSERT_FALSE(fontPath.empty())
        << "no font installed (scripts/setup installs fonts-dejavu-core)";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The size does not matter here, since the test only asks whether glyphs exist.
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const char* l : kLanguages)
        for (const auto& [key, text] : tables[l])
            for (char32_t cp : codePoints(text))
                EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)), 0)
                    << fontPath << " lacks U+" << std::hex << static_cast<unsigned>(cp) << " (" << l
                    << ": " << key << ")";
    // The font has to be closed while the library is still initialised, so this comes before
    // TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

// Every line of the voice list has its text and a clip that plays in each of the four
// languages; the gaps (where the English clip would play instead) are listed.
TEST_F(LanguageFiles, EveryVoiceLineHasItsClipInEachLanguage) {
    std::ifstream list(fs::path(WHEELWISE_TEST_DIR) / ".." / "tools" / "voices" / "lines.txt");
    ASSERT_TRUE(list) << "tools/voices/lines.txt";
    // Read clips straight from the project's content folder.
    platform::EngineConfig cfg;
    // The folder has to be set before the engine is built from this configuration.
    cfg.contentDir = testing_support::projectContentDir();
    platform::Engine engine(cfg);
    auto& audio = engine.addModule<platform::AudioSystem>(engine, platform::AudioOutput::Headless);
    int lines = 0;
    std::vector<std::string> gaps;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#') continue;
        // The key is everything before the first tab. A line without a tab is taken whole, because
        // find then returns npos and substr runs to the end.
        std::string key = line.substr(0, line.find('\t'));
        ++lines;
        for (const char* l : kLanguages) {
            EXPECT_TRUE(tables[l].contains(key)) << key << " (" << l << ")";
            // English clips lie directly in Audio/Voice and the others in a folder named after the
            // language, so a French line is looked up as Audio/Voice/french/ plus its key and
            // ".ogg".
            const std::string folder = std::string(l) == "english"
                                           ? "Audio/Voice/"
                                           : "Audio/Voice/" + std::string(l) + "/";
            platform::AudioClipRef clip = audio.loadClip(folder + key + ".ogg");
            if (!clip) {
                // Gaps are collected instead of failing one by one, so the final message lists
                // them together.
                gaps.push_back(folder + key + ".ogg");
                continue;
            }
            // The lower bound catches clips that load but hold next to nothing.
            EXPECT_GT(clip->length(), 0.3f) << l << ": " << key;
            EXPECT_LT(clip->length(), 8.0f)
                << l << ": " << key << ": a line for a small child is short";
        }
    }
    // A list that is empty or nearly so would pass the loop without checking much, hence the
    // minimum.
    EXPECT_GT(lines, 50);
    EXPECT_TRUE(gaps.empty()) << "no clip (run tools/voices/make-voices):\n"
                              << ::testing::PrintToString(gaps);
}

// The check itself finds keys wherever scenes and templates put them.
TEST(ContentKeyScan, FindsKeysOnComponentsChildrenAndTemplateOverrides) {
    // The four expected keys cover one route each: zv_a a component, zv_b a child's component,
    // zv_c an override with a path, zv_d an override on the object itself. UIHintVolume also has
    // an enterText field, but its class is not one that holds keys, so its text must not turn up.
    testing_support::TempDir dir;
    dir.write("scenes/Site.json", R"({"objects": [
        {"name": "Job", "components": [{"class": "NewTextBoxMessage", "enterText": "zv_a"}],
         "children": [{"name": "Label", "components": [{"class": "UIText"}, {"class": "LocTextTMP", "key": "zv_b"}]}]},
        {"name": "Crate", "template": "Prefabs/Crate", "set": {"Say:NewTextBoxMessage": {"enterText": "zv_c"}, "LocText": {"key": "zv_d"}}},
        {"name": "Other", "components": [{"class": "UIHintVolume", "enterText": "shown as written"}]}
    ]})");
    // The template leaves its key empty for the instance above to fill in, so nothing may be
    // recorded for it.
    dir.write("Prefabs/Crate.json", R"({"object": {"name": "Crate", "children": [
        {"name": "Say", "components": [{"class": "NewTextBoxMessage", "enterText": ""}]}]}})");
    dir.write("Languages/english.json", R"({"zv_z": {"class": "LocText", "key": "not content"}})");
    dir.write("scenes/Broken.json", "{");
    loc_test::ContentScan scan = loc_test::scanContentKeys(dir.str());
    // Directory iteration has no fixed order, so the keys are compared as a set.
    std::set<std::string> keys;
    for (const auto& u : scan.uses) keys.insert(u.key);
    EXPECT_EQ(keys, (std::set<std::string>{"zv_a", "zv_b", "zv_c", "zv_d"}));
    EXPECT_EQ(scan.unreadable, std::vector<std::string>{"scenes/Broken.json"});
}

}  // namespace
