/*
 * Carries a language file between the editor's rows and SerializeJSON, with the name field
 * choosing the file both ways. Saving reads the rows into a DataDictionary and hands over its JSON
 * text; loading parses the text that comes back and gives the pairs to the ClueHolder. Problems
 * end the operation early with a log line, an alert or both.
 */
#include "localization/editor/LocalisedGen.h"

#include <nlohmann/json.hpp>

#include "localization/editor/AlertFactory.h"
#include "localization/editor/DataDictionary.h"
#include "localization/editor/SerializeJSON.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/UITextInput.h"

namespace wheelwise {

void LocalisedGen::start() {
    Init();
}

// Blanks the fields listed in `inputs`; the name field and the rows are handled by CleanData.
void LocalisedGen::Init() {
    for (const auto& input : inputs)
        if (platform::UITextInput* field = input.get()) field->SetText("");
}

std::string LocalisedGen::fileName() const {
    const platform::UITextInput* field = fileNameInp.get();
    return field ? field->text : std::string();
}

void LocalisedGen::SaveLevelInfo() {
    DataDictionary dictionary;
    if (ClueHolder* list = mAcross.get())
        for (ClueItem* row : list->clues()) {
            auto [key, text] = row->GetData();
            // A repeated key is logged and left out while the save goes on, so the upper row's
            // text is the one written.
            dictionary.AddData(key, text);
        }
    const std::string json = dictionary.toJson();
    const std::string name = fileName();
    // Checked after the rows are gathered, so repeated keys are logged even when the missing name
    // stops the save.
    if (name.empty()) {
        displayEditorAlert(engine(), "The filename is empty. \nPlease fill them too !!");
        return;
    }
    SerializeJSON* files = SerializeJSON::Instance.get();
    if (!files) {
        platform::Log::error("Language editor: no SerializeJSON in the scene; nothing saved");
        return;
    }
    files->SaveData(name, json);
}

void LocalisedGen::LoadData() {
    // The name is copied first because CleanData blanks its field, and put back because FillUIData
    // reads it from there. The old rows are gone before the file is read, so a failed load leaves
    // the list empty.
    const std::string name = fileName();
    CleanData();
    if (platform::UITextInput* field = fileNameInp.get()) field->SetText(name);
    FillUIData();
}

void LocalisedGen::CleanData() {
    if (ClueHolder* list = mAcross.get()) list->Clear();
    if (platform::UITextInput* field = fileNameInp.get()) field->SetText("");
    Init();
}

// Does not clear the list: run on its own, it adds the file's rows below those already shown.
// LoadData is the way to replace them.
void LocalisedGen::FillUIData() {
    const std::string name = fileName();
    if (name.empty()) {
        displayEditorAlert(engine(), "The LETTERS are empty. \nPlease fill them too !!");
        return;
    }
    SerializeJSON* files = SerializeJSON::Instance.get();
    if (!files) {
        platform::Log::error("Language editor: no SerializeJSON in the scene; nothing loaded");
        return;
    }
    std::optional<std::string> text = files->LoadData(name);
    if (!text) return;
    // The members in file order: the rows keep the file's order, and so does the next save.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    // Parsing runs with exceptions off, so broken JSON arrives here as a discarded value. The
    // second test catches valid JSON of another shape, such as [1, 2].
    if (doc.is_discarded() || !doc.is_object()) {
        platform::Log::error(files->jsonName + " is not a JSON object of texts; nothing loaded");
        displayEditorAlert(engine(), "<B>" + files->jsonName + "</B> is not a language file");
        return;
    }
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [key, value] : doc.items()) {
        // A number or nested object is skipped and the other members still load. Saves are built
        // from the rows alone, so saving under the same name writes the file without that member.
        if (!value.is_string()) {
            platform::Log::warning("Member '" + key + "' of " + files->jsonName +
                                   " is not a text; it is left out");
            continue;
        }
        rows.emplace_back(key, value.get<std::string>());
    }
    if (ClueHolder* list = mAcross.get()) list->PopulateData(rows);
    displayEditorAlert(engine(), name + " loaded successfully");
}

WHEELWISE_REGISTER(LocalisedGen) {
    f.field("fileNameInp", &LocalisedGen::fileNameInp);
    f.field("mAcross", &LocalisedGen::mAcross);
    f.field("inputs", &LocalisedGen::inputs);
    f.field("ipPrefab", &LocalisedGen::ipPrefab);
    f.field("tagInp", &LocalisedGen::tagInp);
    f.op("SaveLevelInfo", &LocalisedGen::SaveLevelInfo);
    f.op("LoadData", &LocalisedGen::LoadData);
    f.op("CleanData", &LocalisedGen::CleanData);
    f.op("FillUIData", &LocalisedGen::FillUIData);
}

}  // namespace wheelwise
