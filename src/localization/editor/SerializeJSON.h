// The language editor's file access: reads and writes language files in the editor's folder,
// the studio's working copy of the language files:
// - run from the source tree (the content folder is the source tree's): its content/Languages,
//   so what the editor saves is what the game loads and what git shows;
// - otherwise: <data folder>/Localisation/LocalizationSample/Resources/Languages.
// The folder is made when missing.
//
// File names: what was typed, in lower case (for loading and for saving alike), must be
// letters a-z, digits, '-' and '_' followed by ".json", and must stay inside the folder once
// links are resolved. Anything else gets an alert and nothing is read or written. A save
// writes a temporary file and renames it over the old one, so a crash never leaves half a
// file. Every failure shows an alert (AlertFactory) and logs an error line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class SerializeJSON : public platform::Component {
public:
    static platform::Ref<SerializeJSON> Instance;

    std::string directoryPath;  // the editor's folder, set when first updated
    std::string jsonName;       // the file name last used

    static constexpr std::string_view kFolderInDataPath =
        "/Localisation/LocalizationSample/Resources/Languages";

    [[nodiscard]] const std::string& DataPath() const noexcept { return directoryPath; }
    // The folder and jsonName joined.
    [[nodiscard]] std::string path() const;

    // Writes jsonData as the file (the name as typed). True when it was written.
    bool SaveData(const std::string& fileName, const std::string& jsonData);
    // The file's text, or nothing (with an alert) when the name is refused or there is no
    // such file.
    [[nodiscard]] std::optional<std::string> LoadData(const std::string& fileName);

    enum class NameCheck { Ok, Empty, NoJsonEnding, Refused };
    // The one rule of file names for loading and saving: `name` gets the typed name in lower
    // case; Ok when that is [a-z0-9_-]+.json.
    [[nodiscard]] static NameCheck checkFileName(std::string_view typed, std::string& name);
    // The editor's folder for a game whose content folder is contentDir.
    [[nodiscard]] static std::string editorFolder(const std::string& contentDir);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The folder exists and folder/name stays inside it once resolved; alerts otherwise.
    bool folderReadyFor(const std::string& name);
};

}  // namespace wheelwise
