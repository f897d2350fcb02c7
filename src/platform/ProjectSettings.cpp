/*
 * Reads the project's JSON document into memory and answers lookups from it. Loading replaces the
 * held document only after the whole file has parsed as an object, so a failed load leaves the
 * earlier one in place.
 */
#include "ProjectSettings.h"

#include "BinaryFile.h"

namespace platform {

bool ProjectSettings::load(const std::string& contentDir, std::string& error) {
    const std::string path = contentDir + "/project.json";
    // A handful of settings; anything near this size is not the project's file.
    BinaryFileRead file = BinaryFile::read(path, 1024 * 1024);
    if (file.status != BinaryFileRead::Status::Ok) {
        error = path + ": cannot read the project settings" +
                (file.error.empty() ? "" : " (" + file.error + ")");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, tested below.
    nlohmann::json doc =
        nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    doc_ = std::move(doc);
    return true;
}

// The reference points into doc_ or at the shared empty object, so don't keep it across load or
// setDocument.
const nlohmann::json& ProjectSettings::section(const std::string& name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = doc_.find(name);
    return it != doc_.end() && it->is_object() ? *it : empty;
}

std::string ProjectSettings::text(const char* key, const char* fallback) const {
    auto it = doc_.find(key);
    return it != doc_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

}  // namespace platform
