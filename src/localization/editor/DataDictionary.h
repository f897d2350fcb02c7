// The rows of the language editor as one language file's content: key -> text, in the order the
// rows were added. Keys are kept exactly as typed (case and blanks count, as in the game's
// lookups); a key that is already there is not added again, and the log says so.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wheelwise {

class DataDictionary {
public:
    // In the order added.
    std::vector<std::pair<std::string, std::string>> DataStorage;

    // Adds key -> value; false (and the log line "Key error " with the reason) when the key
    // is already there. Cost: one look through the keys added so far.
    bool AddData(const std::string& key, const std::string& value);

    // The content as a language file: one JSON object of string members in order, indented
    // by two spaces, with a final newline (the layout of content/Languages/*.json).
    [[nodiscard]] std::string toJson() const;
};

}  // namespace wheelwise
