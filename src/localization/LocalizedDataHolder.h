// The key list for development tools: the keys of the English table, read once on first use.
// Not used by the game itself. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "localization/LanguageTable.h"

namespace wheelwise {

class LocalizedDataHolder {
public:
    static LanguageTable localizedText;
    static std::vector<std::string> _keys;

    // The keys of the English table under contentDir (in the table's order), read when both
    // the list and the table are empty. A missing or bad file leaves both empty (and logs).
    static const std::vector<std::string>& GetKeys(const std::string& contentDir);
    // Forgets what was read and reads it again.
    static const std::vector<std::string>& Refresh(const std::string& contentDir);
};

}  // namespace wheelwise
