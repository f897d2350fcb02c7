// The language editor: rows loaded from a language file, edited, added and removed, and saved
// back; the file-name rule; the alerts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "localization/LanguageTable.h"
#include "localization/Localizer.h"
#include "localization/editor/AlertFactory.h"
#include "localization/editor/AlertInfo.h"
#include "localization/editor/ClueHolder.h"
#include "localization/editor/ClueItem.h"
#include "localization/editor/DataDictionary.h"
#include "localization/editor/LocalisedGen.h"
#include "localization/editor/SerializeJSON.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIText.h"
#include "platform/UITextInput.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, std::string>>;
using wheelwise::ClueHolder;
using wheelwise::ClueItem;
using wheelwise::LocalisedGen;
using wheelwise::SerializeJSON;

// Binary mode, since the tests compare saved files byte for byte. A file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file below a folder, relative to it.
std::set<std::string> filesBelow(const fs::path& folder) {
    std::set<std::string> out;
    // A recursive iterator throws on a folder that does not exist, so an absent folder is answered
    // here as holding no files.
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) out.insert(fs::relative(e.path(), folder).string());
    return out;
}

// The editor's screen as the scene lays it out: the file name field, the list with its template
// row, the alert panel; the editor's folder is `folder/Languages` of a scratch folder.
class Editor : public ::testing::Test {
protected:
    // The row template is written before the scene that refers to it, and the components are
    // looked up only after the scene has loaded and run a frame.
    Editor() {
        h.writeTemplate("Prefabs/Editor/Row", R"({"object": {"name": "Row", "components": [
            {"class": "UIRect"}, {"class": "ClueItem", "number": "@Row/Key", "data": "@Row/Text"}],
            "children": [{"name": "Key", "components": [{"class": "UIRect"}, {"class": "UITextInput"}]},
                         {"name": "Text", "components": [{"class": "UIRect"}, {"class": "UITextInput"}]}]}})");
        h.writeScene("Language Editor", R"({"objects": [
            {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
              {"name": "FileName", "components": [{"class": "UIRect"}, {"class": "UITextInput"}]},
              {"name": "Extra", "components": [{"class": "UIRect"}, {"class": "UITextInput", "text": "left over"}]},
              {"name": "List", "components": [{"class": "UIRect"},
                  {"class": "ClueHolder", "cluePrefab": "@Canvas/List/Rows/Row", "clueTemplate": "Prefabs/Editor/Row",
                   "rowHeight": 80}],
               "children": [{"name": "Rows", "components": [{"class": "UIRect"}],
                             "children": [{"template": "Prefabs/Editor/Row"}]}]},
              {"name": "Alert", "active": false, "components": [{"class": "UIRect"},
                  {"class": "AlertInfo", "msgLbl": "@Canvas/Alert/Message"}],
               "children": [{"name": "Message", "components": [{"class": "UIRect"}, {"class": "UIText"}]}]}]},
            {"name": "Editor", "components": [
              {"class": "LocalisedGen", "fileNameInp": "@Canvas/FileName", "mAcross": "@Canvas/List",
               "inputs": ["@Canvas/Extra"]},
              {"class": "SerializeJSON"},
              {"class": "AlertFactory", "alertDialog": "@Canvas/Alert"}]}]})");
        // An ASSERT cannot be used in a constructor, so a failed load is only recorded and the
        // pointers below may stay null. TheScreenStartsEmpty checks them.
        EXPECT_TRUE(h->loadSceneNow("Language Editor")) << h->lastError();
        h.frames(1);
        gen = find<LocalisedGen>("Editor");
        list = find<ClueHolder>("Canvas/List");
        files = SerializeJSON::Instance.get();
        folder = scratch.path() / "Languages";
        // Points the editor at the scratch folder, so that no test using this fixture saves into
        // real language files. The folder is not created here: tests that need files in it
        // beforehand make it themselves.
        if (files) files->directoryPath = folder.string();
    }

    // Gives null both when the object is not found and when it lacks the component. Hidden objects
    // count as not found, which alert() uses to tell whether the panel is showing. The helpers
    // below use the result unchecked, so their paths must exist in the scene above.
    template <class T>
    T* find(const std::string& path) {
        platform::Object* o = h->find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    void typeName(const std::string& name) {
        find<platform::UITextInput>("Canvas/FileName")->SetText(name);
    }
    [[nodiscard]] std::string alert() {
        platform::Object* panel = h->find("Canvas/Alert");
        if (!panel) return "(hidden)";
        return find<platform::UIText>("Canvas/Alert/Message")->text;
    }
    // Fills the list directly, without a file, so a test can set up rows that no load would give,
    // such as duplicate keys. The order given is the order saved.
    void setRows(const Rows& rows) {
        list->Clear();
        for (const auto& [k, t] : rows) list->AddClue(k, t);
    }
    // Reads the rows back in list order with duplicates kept, so comparisons check order as well
    // as content.
    [[nodiscard]] Rows rows() const {
        Rows out;
        for (ClueItem* row : list->clues()) out.push_back(row->GetData());
        return out;
    }
    // Loads the file named `name` and lets the removed rows go.
    void load(const std::string& name) {
        typeName(name);
        gen->LoadData();
        h.frames(1);
    }
    // The name is typed first because the editor takes it from the field, not from an argument.
    void save(const std::string& name) {
        typeName(name);
        gen->SaveLevelInfo();
    }

    // Declared first and therefore destroyed last. The three pointers below do not own anything:
    // they point into the scene of this engine and hold only while that scene is loaded.
    testing_support::HeadlessEngine h;
    testing_support::TempDir scratch;
    fs::path folder;
    LocalisedGen* gen = nullptr;
    ClueHolder* list = nullptr;
    SerializeJSON* files = nullptr;
};

// The scene gives the Extra field the text "left over", so finding it empty shows that the editor
// clears its listed inputs on starting.
TEST_F(Editor, TheScreenStartsEmpty) {
    ASSERT_NE(gen, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(list->clues().empty());
    EXPECT_FALSE(h->find("Canvas/List/Rows/Row")) << "the template row is hidden";
    EXPECT_EQ(find<platform::UITextInput>("Canvas/Extra")->text, "") << "extra fields emptied";
}

// The file-name rule, the same for saving and for loading: the name in lower case must be
// [a-z0-9_-]+.json inside the folder; anything else writes nothing, anywhere.
TEST_F(Editor, FileNamesWhenSaving) {
    struct Case {
        const char* typed;
        const char* writes;  // "" when refused
        const char* alertPart;
    };
    const Case cases[] = {
        {"abc.json", "abc.json", "saved at"},
        {"Capitals.JSON", "capitals.json", "saved at"},
        {"with-dash_2.json", "with-dash_2.json", "saved at"},
        {"noending", "", "must end in .json"},
        {"a/b.json", "", "must end in .json"},
        {"../up.json", "", "must end in .json"},
        {"..", "", "must end in .json"},
        {".hidden.json", "", "must end in .json"},
        {"my file.json", "", "must end in .json"},
        {".json", "", "must end in .json"},
        {"", "", "The filename is empty. \nPlease fill them too !!"},
    };
    // The same row serves every case, so only the typed name differs between them.
    setRows({{"zv_a", "A"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        // Starting each case from an empty scratch folder means the files found afterwards are its
        // own. Languages is removed as well, so an accepted save must create the folder itself.
        fs::remove_all(scratch.path());
        fs::create_directories(scratch.path());
        save(c.typed);
        EXPECT_NE(alert().find(c.alertPart), std::string::npos) << alert();
        // Looks at the first character: the terminator, as in "", marks a refused name.
        if (*c.writes) {
            EXPECT_EQ(filesBelow(scratch.path()),
                      std::set<std::string>{"Languages/" + std::string(c.writes)});
            EXPECT_NE(alert().find(files->path()), std::string::npos)
                << "the alert gives the full path";
        } else {
            EXPECT_TRUE(filesBelow(scratch.path()).empty()) << "nothing written";
            EXPECT_TRUE(filesBelow(scratch.path().parent_path() / "up.json").empty());
        }
    }
}

TEST_F(Editor, FileNamesWhenLoading) {
    fs::create_directories(folder);
    std::ofstream(folder / "capitals.json") << R"({"zv_a": "A"})";
    // A readable file really exists at the place "../up.json" leads to, so its refusal below comes
    // from the name and not from a missing file.
    std::ofstream(scratch.path() / "up.json") << R"({"zv_up": "outside"})";
    struct Case {
        const char* typed;
        std::size_t rows;
        const char* alertPart;
    };
    // The cases share one editor and run in order. The first two leave a row on screen, so the
    // zero expected for "capitals" also shows that an unsuccessful load clears the old rows. That
    // name gets the tip about the ending here, while saving a name without one gets the "must end
    // in .json" alert.
    const Case cases[] = {
        {"capitals.json", 1, "capitals.json loaded successfully"},
        {"Capitals.json", 1, "loaded successfully"},  // the same file as saving it gives
        {"capitals", 0, "File not found. \n Tip : Ensure you have added .json as an entension."},
        {"missing.json", 0, "File not found."},
        {"../up.json", 0, "must end in .json"},
        {"", 0, "The LETTERS are empty. \nPlease fill them too !!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        load(c.typed);
        EXPECT_EQ(rows().size(), c.rows);
        EXPECT_NE(alert().find(c.alertPart), std::string::npos) << alert();
    }
}

TEST_F(Editor, ALinkNamedLikeALanguageFileCannotLeadOut) {
    fs::create_directories(folder);
    const fs::path outside = scratch.path() / "outside.json";
    std::ofstream(outside) << R"({"zv_secret": "kept"})";
    // The name evil.json satisfies the file-name rule, so the link can be caught only by looking
    // at where it leads.
    fs::create_symlink(outside, folder / "evil.json");
    setRows({{"zv_a", "A"}});
    save("evil.json");
    // The target must keep its bytes: writing through the link would have replaced them with the
    // zv_a row.
    EXPECT_EQ(readFile(outside), R"({"zv_secret": "kept"})");
    EXPECT_NE(alert().find("leads outside"), std::string::npos) << alert();
    // Loading is refused as well. An empty list means that neither the outside text was read nor
    // the earlier zv_a row kept.
    load("evil.json");
    EXPECT_TRUE(rows().empty());
}

TEST_F(Editor, KeysAreSavedExactlyAsTypedAndADuplicateIsLoggedAndSkipped) {
    platform::LogCapture log;
    // Keys are compared exactly: "ABC" differs by case, " abc" by its space, and an empty key is
    // allowed. Only the third row repeats an earlier key, so the first text for "abc" wins and
    // four of the five rows are written.
    setRows(
        {{"abc", "first"}, {"ABC", "second"}, {"abc", "third"}, {" abc", "fourth"}, {"", "fifth"}});
    save("keys.json");
    EXPECT_EQ(readFile(folder / "keys.json"),
              "{\n  \"abc\": \"first\",\n  \"ABC\": \"second\",\n  \" abc\": \"fourth\",\n"
              "  \"\": \"fifth\"\n}\n");
    int keyErrors = 0;
    // Each comparison adds 0 or 1, which counts the matching log lines.
    for (const auto& l : log.lines()) keyErrors += l.text.starts_with("Key error ");
    EXPECT_EQ(keyErrors, 1) << "only the second \"abc\"";
}

TEST_F(Editor, LoadEditSaveReloadGivesTheSameRowsInOrder) {
    fs::create_directories(folder);
    // The keys are out of alphabetical order on purpose, so a sort anywhere on the way would show.
    // The quotes and the accented letter test escaping and encoding on the same trip.
    std::ofstream(folder / "words.json")
        << R"({"zv_z": "Zed", "zv_a": "Ay", "zv_m": "Em \"quoted\" café", "zv_b": "Bee"})";
    load("words.json");
    ASSERT_EQ(
        rows(),
        (Rows{{"zv_z", "Zed"}, {"zv_a", "Ay"}, {"zv_m", "Em \"quoted\" café"}, {"zv_b", "Bee"}}))
        << "the file's order, not sorted";
    // Positions count from 0, so the third row, zv_m, is named "2".
    EXPECT_EQ(list->clues()[2]->object().name(), "2") << "rows are named by their position";

    // A copy of the row pointers, so the indexes keep the positions from the load whatever happens
    // to the list: r[0] is zv_z and r[1] is zv_a.
    std::vector<ClueItem*> r = list->clues();
    r[1]->data->SetText("Ay, changed");
    list->RemoveClue(r[0]);  // a row in the middle of the file goes
    // Without arguments this appends a blank row at the end, which back() then reaches to be
    // filled in.
    list->AddClue();
    list->clues().back()->SetData("zv_new", "New");
    save("words.json");
    // Lets the removed row go before the next load fills the list again.
    h.frames(1);
    const Rows expected{{"zv_a", "Ay, changed"},
                        {"zv_m", "Em \"quoted\" café"},
                        {"zv_b", "Bee"},
                        {"zv_new", "New"}};
    load("words.json");
    EXPECT_EQ(rows(), expected);
    // Without an argument the last row is removed, taking the four loaded rows down to three.
    list->RemoveClue();  // the last row
    h.frames(1);
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(Editor, ARealLanguageFileSavedFromTheEditorShowsTheSameTextsInTheGame) {
    const fs::path original =
        fs::path(testing_support::projectContentDir()) / "Languages" / "french.json";
    fs::create_directories(folder);
    fs::copy_file(original, folder / "french.json");
    load("french.json");
    // Shows that the load really filled the list before the save is compared.
    EXPECT_GT(rows().size(), 100u);
    save("french.json");
    // Compares bytes, not parsed values, so a change in the indentation, order or escaping of the
    // editor's output fails here, as does a language file laid out differently by hand.
    EXPECT_EQ(readFile(folder / "french.json"), readFile(original))
        << "the editor writes the layout of the language files: an unchanged file stays the same";

    // The game reads the saved file as its French table.
    testing_support::HeadlessEngine game;
    // The second engine gets the saved copy in its own content folder, so the texts checked below
    // have been through the editor.
    game.content().write("Languages/french.json", readFile(folder / "french.json"));
    game.writeScene(
        "S",
        R"({"objects": [{"name": "L", "components": [{"class": "Localizer", "currentLanguage": 2}]}]})");
    ASSERT_TRUE(game->loadSceneNow("S"));
    std::string error;
    // The expected texts are parsed from the original file, so they do not depend on what the
    // editor wrote.
    auto table = wheelwise::LanguageTableReader::parse(readFile(original), "french.json", error);
    ASSERT_TRUE(table) << error;
    auto* localizer = wheelwise::Localizer::instance.get();
    ASSERT_NE(localizer, nullptr);
    for (const auto& [key, text] : *table)
        EXPECT_EQ(localizer->GetLocalizedValue(key, wheelwise::Localizer::FormatOptions::DEFAULT),
                  text)
            << key;
}

TEST_F(Editor, ASaveGoesThroughATemporaryFile) {
    fs::create_directories(folder);
    std::ofstream(folder / "f.json") << "{\"zv_old\": \"old\"}";
    setRows({{"zv_new", "new"}});
    typeName("f.json");
    // The hook runs after the temporary file is written and before it takes the place of f.json.
    // _Exit ends the process there without destructors or other cleanup, as a crash would.
    platform::AtomicFile::setBeforeRenameHook([] { std::_Exit(0); });
    // The save runs in a child process, so the exit does not end the test run. Should the hook
    // never be reached, the save would return normally and this check would fail, so it also
    // proves that the temporary file is used.
    EXPECT_EXIT(gen->SaveLevelInfo(), testing::ExitedWithCode(0), "");
    // The hook is static and would outlive this test: left set, it would end the process at the
    // next save.
    platform::AtomicFile::setBeforeRenameHook(nullptr);
    EXPECT_EQ(readFile(folder / "f.json"), "{\"zv_old\": \"old\"}")
        << "a crash mid-save keeps the old file whole";
}

TEST_F(Editor, AFailedWriteIsNotReportedAsSaved) {
    // The name itself is valid, so the save gets past the file-name rule and fails only at the
    // write, as a file cannot replace a folder.
    fs::create_directories(folder / "taken.json");  // a folder where the file would go
    setRows({{"zv_a", "A"}});
    platform::LogCapture log;
    save("taken.json");
    EXPECT_NE(alert().find("could not be saved"), std::string::npos) << alert();
    // The alert must not claim success alongside the failure.
    EXPECT_EQ(alert().find("saved at"), std::string::npos);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "Cannot save"));
}

TEST_F(Editor, ABadFileLoadsNothing) {
    fs::create_directories(folder);
    // The two files fail differently: text that is not JSON refuses the whole file, whereas a
    // number among the texts drops just that member and keeps the others in order.
    std::ofstream(folder / "broken.json") << "{\"zv_a\": ";
    std::ofstream(folder / "mixed.json") << R"({"zv_a": "A", "zv_n": 3, "zv_b": "B"})";
    load("broken.json");
    EXPECT_TRUE(rows().empty());
    EXPECT_NE(alert().find("is not a language file"), std::string::npos) << alert();
    load("mixed.json");
    EXPECT_EQ(rows(), (Rows{{"zv_a", "A"}, {"zv_b", "B"}}))
        << "members that are not texts are left out";
}

TEST_F(Editor, CleanDataEmptiesTheScreen) {
    setRows({{"zv_a", "A"}, {"zv_b", "B"}});
    typeName("x.json");
    find<platform::UITextInput>("Canvas/Extra")->SetText("typed");
    gen->CleanData();
    // The removed rows are counted only after a frame, as in load().
    h.frames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(find<platform::UITextInput>("Canvas/FileName")->text, "");
    EXPECT_EQ(find<platform::UITextInput>("Canvas/Extra")->text, "");
}

TEST(EditorFolder, TheSourceTreesLanguagesOrTheDataFolder) {
    // For the content folder of the source tree the editor works on the Languages folder inside
    // it. The canonical form is compared because the path it returns has been resolved.
    EXPECT_EQ(fs::path(SerializeJSON::editorFolder(WHEELWISE_SOURCE_CONTENT)),
              fs::weakly_canonical(fs::path(WHEELWISE_SOURCE_CONTENT) / "Languages"));
    // A content folder that is not the source tree's, so the editor has to turn to the data
    // folder.
    testing_support::TempDir data, content;
    platform::DataFolder::setOverride(data.str());
    EXPECT_EQ(SerializeJSON::editorFolder(content.str()),
              data.str() + "/Localisation/LocalizationSample/Resources/Languages");
    // The override is static and would otherwise carry over into later tests. The check above does
    // not stop the test when it fails, so this line is still reached.
    platform::DataFolder::setOverride("");
}

TEST(Alerts, APanelShowsItsMessageAndCallsBack) {
    testing_support::HeadlessEngine h;
    h.writeScene("A", R"({"objects": [
        {"name": "Panel", "active": false, "components": [{"class": "AlertInfo", "msgLbl": "@Panel/Label"}],
         "children": [{"name": "Label", "components": [{"class": "UIText"}]}]},
        {"name": "Alerts", "components": [{"class": "AlertFactory", "confirmation": "@Panel"}]}]})");
    ASSERT_TRUE(h->loadSceneNow("A"));
    auto* alerts = wheelwise::AlertFactory::instance(*h);
    ASSERT_NE(alerts, nullptr);
    // This factory has only a confirmation panel and no alertDialog, so the call must get by
    // without one.
    alerts->DisplayAlert("no alert panel: only logged");  // nothing to show it on
    std::vector<std::string> answers;
    // The callback holds answers by reference, so the vector has to live as long as the panel may
    // call back.
    alerts->DisplayConfirmation("Sure?", [&](const std::string& a) { answers.push_back(a); });
    platform::Object* panel = h->find("Panel");
    ASSERT_NE(panel, nullptr) << "shown";
    auto* info = panel->getComponent<wheelwise::AlertInfo>();
    EXPECT_EQ(panel->findChild("Label")->getComponent<platform::UIText>()->text, "Sure?");
    info->OnBtnPressed();
    info->OnBtnPressed();
    EXPECT_EQ(answers, (std::vector<std::string>{"Yeah", "Yeah"})) << "the panel stays open";
    EXPECT_TRUE(panel->activeSelf());
    // Going back hides the panel and lets go of the callback, so the press after it adds no third
    // answer.
    info->OnBackBtnPressed();
    EXPECT_FALSE(panel->activeSelf());
    info->OnBtnPressed();
    EXPECT_EQ(answers.size(), 2u) << "the callback was dropped";
}

}  // namespace

namespace {

// The scene the studio runs: it loads a real language file into its rows, and nothing a player
// can reach leads to it.
TEST(LanguageEditorScene, LoadsTheGamesLanguageFileAndIsOutsideThePlayFlow) {
    // Uses an engine of its own on the project's real content, as the scratch content of the other
    // tests has no shipped scene to check.
    platform::EngineConfig cfg;
    cfg.contentDir = testing_support::projectContentDir();
    cfg.headless = true;
    platform::Engine engine(cfg);
    ASSERT_TRUE(engine.loadSceneNow("Language Editor")) << engine.lastError();
    engine.runFrame(1.0 / 60);
    auto* gen = engine.findObjectOfType<wheelwise::LocalisedGen>();
    auto* list = engine.findObjectOfType<wheelwise::ClueHolder>();
    ASSERT_TRUE(gen && list && gen->fileNameInp);
    EXPECT_EQ(fs::path(SerializeJSON::Instance->DataPath()),
              fs::weakly_canonical(fs::path(testing_support::projectContentDir()) / "Languages"))
        << "run from the source tree, the editor edits the project's language files";
    gen->fileNameInp->SetText("english.json");
    gen->LoadData();  // reading only: nothing is written to the project
    std::string error;
    auto table = wheelwise::LanguageTableReader::parse(
        readFile(fs::path(testing_support::projectContentDir()) / "Languages" / "english.json"),
        "english.json", error);
    ASSERT_TRUE(table) << error;
    // One row for each entry of the table the game's own reader gets from the same file: fewer
    // would mean that the editor dropped texts.
    EXPECT_EQ(list->clues().size(), table->size());

    std::vector<std::string> leads;
    const fs::path content = testing_support::projectContentDir();
    for (const auto& e : fs::recursive_directory_iterator(content)) {
        // The scene's own file may hold its name, so it is left out of the search.
        if (e.path().extension() != ".json" || e.path().filename() == "Language Editor.json")
            continue;
        // A plain text search, so the scene's name anywhere in a content .json file counts as a
        // lead, whichever field holds it.
        if (readFile(e.path()).find("Language Editor") != std::string::npos)
            leads.push_back(fs::relative(e.path(), content).string());
    }
    EXPECT_TRUE(leads.empty()) << ::testing::PrintToString(leads);
}

}  // namespace
