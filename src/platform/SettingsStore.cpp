/*
 * Keeps 32-bit integers by key in memory and mirrors them to a JSON file. The constructor loads
 * the file; from then on reads are answered from the map alone and the file is not read again.
 * Setting a value or deleting everything ends in a save of the whole map, while deleting one key
 * does so only if the key was there. Trouble with the file goes to the log, not to the caller.
 */
#include "platform/SettingsStore.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/BinaryFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {
    load();
}

std::string SettingsStore::defaultPath() {
    return DataFolder::path() + "/settings.json";
}

SettingsStore SettingsStore::inDataFolder() {
    return SettingsStore(defaultPath());
}

void SettingsStore::load() {
    BinaryFileRead file = BinaryFile::read(path_, kMaxFileBytes);
    if (file.status == BinaryFileRead::Status::Missing) return;
    // Clears the map as well as logging, because entries ahead of a bad one are already copied:
    // {"a": 1, "b": 2.5} must leave nothing, not just a.
    auto damaged = [&](const std::string& why) {
        values_.clear();
        Log::error("Settings file " + path_ + " could not be read (" + why +
                   "); using no settings");
    };
    if (file.status != BinaryFileRead::Status::Ok) return damaged(file.error);
    // No exceptions: a parse error gives a "discarded" value.
    nlohmann::json doc =
        nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return damaged("not a JSON object");
    for (const auto& [key, value] : doc.items()) {
        // True for signed and unsigned integers alike. 1.0, true and null fail here, as does a
        // whole number too long for 64 bits, which the parser turns into a floating-point value.
        if (!value.is_number_integer())
            return damaged("the value of \"" + key + "\" is not a whole number");
        // Unsigned values above INT64_MAX would not fit get<int64_t>().
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return damaged("the value of \"" + key + "\" is out of range");
        }
        auto n = value.get<std::int64_t>();
        // Non-negative numbers were limited above, so this is for negative ones: 3000000000 is
        // stopped there, -3000000000 here.
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
            return damaged("the value of \"" + key + "\" is out of range");
        }
        values_[key] = static_cast<std::int32_t>(n);
    }
}

void SettingsStore::save() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // Keys came from the game's code or from a file that parsed; replace rather than throw
    // should one hold invalid UTF-8.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ignored;
    // An error here is not logged by itself; what gets logged is the error the write below
    // returns.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (auto error = AtomicFile::write(path_, bytes))
        Log::error("Settings could not be saved: " + *error);
}

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// A std::string is built only for a new key. Setting the value already held still writes the file.
void SettingsStore::setInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    save();
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

// Leaves a file with an empty object in it rather than removing the file.
void SettingsStore::deleteAll() {
    values_.clear();
    save();
}

}  // namespace platform
