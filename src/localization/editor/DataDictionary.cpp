/*
 * Collects key and text pairs, refusing repeats, and writes them as JSON in the same order.
 */
#include "localization/editor/DataDictionary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace wheelwise {

bool DataDictionary::AddData(const std::string& key, const std::string& value) {
    // The first value wins: adding "ok" with "Yes" and then "ok" with "Oui" keeps "Yes".
    const bool taken = std::any_of(DataStorage.begin(), DataStorage.end(),
                                   [&](const auto& e) { return e.first == key; });
    if (taken) {
        platform::Log::error("Key error An item with the same key has already been added. Key: " +
                             key);
        return false;
    }
    DataStorage.emplace_back(key, value);
    return true;
}

std::string DataDictionary::toJson() const {
    // ordered_json keeps insertion order where plain json would sort the keys. Starting from
    // object() makes an empty dictionary come out as {} instead of null.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : DataStorage) j[key] = value;
    // Invalid UTF-8 typed into a field is written as U+FFFD rather than failing the save.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace wheelwise
