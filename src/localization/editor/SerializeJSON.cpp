/*
 * Turns a typed name into a path inside one folder and moves whole texts between that file and the
 * caller, reporting each outcome of a save and each failed load to the user. start() must have set
 * directoryPath before SaveData or LoadData is called. Both take the same path: checkFileName
 * lowers and judges the name, folderReadyFor makes the folder and resolves links, and only then is
 * jsonName set, which path() needs to name the file. A name turned down on the way leaves jsonName
 * as it was.
 */
#include "localization/editor/SerializeJSON.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "localization/editor/AlertFactory.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryFile.h"
#include "platform/ComponentRegistry.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<SerializeJSON> SerializeJSON::Instance;

namespace {

namespace fs = std::filesystem;

// 4u << 20 is 4,194,304 bytes (4 MiB); the limit is given to the read, so a larger file ends in an
// alert instead of a text.
constexpr std::size_t kMaxFileBytes = 4u << 20;  // a language file is a few tens of KB
constexpr std::string_view kEnding = ".json";

// Fills the first {0}, then the first {1} of the result, so a "{1}" inside `a` would be replaced
// as well. A checked file name cannot hold braces, which keeps the save message whole.
std::string formatted(std::string text, const std::string& a, const std::string& b = {}) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

// Has no place for dots or slashes, so a name that passes can be neither a path nor "..". Capitals
// fail too, which is why checkFileName lowers the name first.
bool plainName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

}  // namespace

// "EN.json" becomes "en.json" and is Ok, "en" is NoJsonEnding, and "../en.json" and "a.b.json" are
// Refused. `name` is filled whatever the answer.
SerializeJSON::NameCheck SerializeJSON::checkFileName(std::string_view typed, std::string& name) {
    name.assign(typed);
    // Lowers ASCII letters only, whatever the locale; bytes of accented letters stay as they are
    // and are refused by plainName.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (name.empty()) return NameCheck::Empty;
    // The size must be greater than the ending's, not equal: ".json" alone fails here and then
    // fails plainName for its dot, so it is Refused.
    if (name.size() > kEnding.size() && name.ends_with(kEnding) &&
        plainName(std::string_view(name).substr(0, name.size() - kEnding.size())))
        return NameCheck::Ok;
    return plainName(name) ? NameCheck::NoJsonEnding : NameCheck::Refused;
}

std::string SerializeJSON::editorFolder(const std::string& contentDir) {
    std::error_code ec1, ec2;
    // Both paths are resolved so that two spellings of one folder compare equal. The error-code
    // overloads report a failure instead of throwing, and a failure on either side chooses the
    // data folder.
    const fs::path content = fs::weakly_canonical(contentDir, ec1);
    const fs::path source = fs::weakly_canonical(WHEELWISE_SOURCE_CONTENT, ec2);
    if (!ec1 && !ec2 && content == source) return (content / "Languages").string();
    // Joined as text because kFolderInDataPath begins with a slash: the path operator / would take
    // it as absolute and drop the data folder on POSIX systems.
    return platform::DataFolder::path() + std::string(kFolderInDataPath);
}

std::string SerializeJSON::path() const {
    return (fs::path(directoryPath) / jsonName).string();
}

void SerializeJSON::awake() {
    Instance = this;
}

void SerializeJSON::start() {
    directoryPath = editorFolder(engine().config().contentDir);
    platform::Log::info("Language editor folder: " + directoryPath);
}

void SerializeJSON::onDestroy() {
    // A later component may have put itself into Instance in its own awake; that one must stay
    // reachable when this one goes.
    if (Instance.get() == this) Instance.reset();
}

bool SerializeJSON::folderReadyFor(const std::string& name) {
    std::error_code ec;
    // The return value is no use here, as it is false for a folder that already exists; only `ec`
    // tells of a failure.
    fs::create_directories(directoryPath, ec);
    if (ec || !fs::is_directory(directoryPath)) {
        platform::Log::error("Cannot make the folder " + directoryPath + ": " + ec.message());
        displayEditorAlert(engine(), "Cannot make the folder \n <B>" + directoryPath + "</B>");
        return false;
    }
    // A link named like a language file must not lead out of the folder.
    const fs::path folder = fs::weakly_canonical(directoryPath, ec);
    // weakly_canonical accepts a last part that does not exist yet, so the first save of a new
    // file gets through.
    const fs::path file = fs::weakly_canonical(fs::path(directoryPath) / name, ec);
    // The parent must be the folder itself. If en.json is a link to sub/en.json, the resolved
    // parent is the sub folder and the name is refused, though it lies below the folder.
    if (ec || file.parent_path() != folder) {
        platform::Log::error("File name " + name + " leads outside " + directoryPath);
        displayEditorAlert(engine(), "<B>" + name + "</B> leads outside the folder \n <B>" +
                                         directoryPath + "</B>");
        return false;
    }
    return true;
}

bool SerializeJSON::SaveData(const std::string& fileName, const std::string& jsonData) {
    std::string name;
    switch (checkFileName(fileName, name)) {
        case NameCheck::Empty:
            displayEditorAlert(engine(), "Please enter the filename to save the level");
            platform::Log::error("No file name entered");
            return false;
        // Unlike loading, saving stops at a missing ending, before the folder is made or looked
        // at.
        case NameCheck::NoJsonEnding:
        case NameCheck::Refused:
            displayEditorAlert(engine(),
                               "A file name may hold only a-z, 0-9, - and _ and must end in "
                               ".json: \n <B>" +
                                   fileName + "</B>");
            platform::Log::error("Bad file name '" + fileName + "'; nothing saved");
            return false;
        case NameCheck::Ok:
            break;
    }
    if (!folderReadyFor(name)) return false;
    // Must come before path(), which joins whatever jsonName holds.
    jsonName = name;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jsonData.data());
    if (auto error = platform::AtomicFile::write(path(), std::span(bytes, jsonData.size()))) {
        platform::Log::error("Cannot save " + path() + ": " + *error);
        displayEditorAlert(engine(), "<B>" + name + "</B> could not be saved: \n " + *error);
        return false;
    }
    displayEditorAlert(engine(), formatted("<B>{0}</B> saved at \n <B>{1}</B>", name, path()));
    return true;
}

std::optional<std::string> SerializeJSON::LoadData(const std::string& fileName) {
    std::string name;
    switch (checkFileName(fileName, name)) {
        case NameCheck::Empty:
            displayEditorAlert(engine(), "Please enter the filename to load the data");
            platform::Log::error("No file name entered");
            return std::nullopt;
        case NameCheck::Refused:
            displayEditorAlert(engine(),
                               "A file name may hold only a-z, 0-9, - and _ and must end in "
                               ".json: \n <B>" +
                                   fileName + "</B>");
            platform::Log::error("Bad file name '" + fileName + "'; nothing loaded");
            return std::nullopt;
        // A missing ending goes on, so that the user gets the tip about adding .json rather than
        // the rule of allowed characters.
        case NameCheck::NoJsonEnding:
        case NameCheck::Ok:
            break;
    }
    if (!folderReadyFor(name)) return std::nullopt;
    jsonName = name;
    // A name without the ending is never opened, even if such a file exists; a blank result takes
    // the place of the read.
    platform::BinaryFileRead read = name.ends_with(kEnding)
                                        ? platform::BinaryFile::read(path(), kMaxFileBytes)
                                        : platform::BinaryFileRead{};
    if (read.status == platform::BinaryFileRead::Status::Ok)
        return std::string(read.bytes.begin(), read.bytes.end());
    // Only a failure that brings an error text is shown as a read error; one with an empty text
    // falls through to the not-found alert.
    if (read.status == platform::BinaryFileRead::Status::TooLarge ||
        (read.status == platform::BinaryFileRead::Status::Failed && !read.error.empty())) {
        platform::Log::error("Cannot read " + path() + ": " + read.error);
        displayEditorAlert(engine(), "<B>" + name + "</B> cannot be read: \n " + read.error);
        return std::nullopt;
    }
    displayEditorAlert(engine(),
                       "File not found. \n Tip : Ensure you have added .json as an entension.");
    platform::Log::error(name + " file not found");
    return std::nullopt;
}

WHEELWISE_REGISTER(SerializeJSON) {}

}  // namespace wheelwise
