// Reads the maker's catalogue of apps (moreApps.json, already parsed) into the records the
// more-apps panel shows. The top level is an object with one member per app of the maker;
// this app reads only its own member (APP_KEY), an array of records, each an object with the
// text fields "appID", "imageURL", "androidStorePageURL" and "trailerURL" (other fields are
// ignored). Records are kept in the file's order.
//
// A record is skipped, with the reason, when it is not an object, lacks a field, has a field
// that is not a text, is empty or too long, has an appID of other characters than letters,
// digits, '.', '_' and '-', has an address the game would not fetch or open (WebAddress), or
// repeats an earlier record's appID; records past kMaxRecords are skipped together. The panel
// shows its failure notice instead of entries (`error` set) when the document is not an
// object, has no member for this app, the member is not an array, or no record is left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wheelwise {

struct MoreAppsRecord {
    std::string appID, imageURL, storeURL, trailerURL;
    std::size_t record = 0;  // where it stood in the array, 1 for the first
};

struct MoreAppsSkip {
    std::size_t record = 0;  // 1 for the first record of the array
    std::string reason;
};

struct MoreAppsCatalogueRead {
    std::vector<MoreAppsRecord> records;
    std::vector<MoreAppsSkip> skipped;
    std::string error;  // not empty: the panel shows its failure notice
};

class MoreAppsCatalogue {
public:
    static constexpr std::size_t kMaxRecords = 24;
    static constexpr std::size_t kMaxAppIdLength = 100;

    [[nodiscard]] static MoreAppsCatalogueRead read(const nlohmann::json& document,
                                                    std::string_view appKey, bool allowHttp);
};

}  // namespace wheelwise
