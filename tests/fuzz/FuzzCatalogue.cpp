// The more-apps catalogue (moreApps.json, downloaded): parsed as the download is parsed
// (strict JSON, size and nesting bounded), then read into the panel's records, with and
// without plain http allowed. Every record kept must hold what the panel relies on.
#include <set>
#include <string>

#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "parental/FileDownloader.h"
#include "parental/MoreApps.h"
#include "parental/MoreAppsCatalogue.h"
#include "platform/WebAddress.h"

namespace wheelwise {

int fuzzCatalogue(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto doc = FileDownloader::parseStrict({reinterpret_cast<const char*>(data), size}, error);
    fuzzRequire(doc || !error.empty(), "a refused catalogue without a reason");
    if (!doc) return 0;
    for (bool allowHttp : {false, true}) {
        MoreAppsCatalogueRead read = MoreAppsCatalogue::read(*doc, MoreApps::APP_KEY, allowHttp);
        fuzzRequire(read.records.size() <= MoreAppsCatalogue::kMaxRecords, "too many records");
        fuzzRequire(!read.records.empty() || !read.error.empty(), "no record and no reason");
        std::set<std::string> ids;
        for (const MoreAppsRecord& r : read.records) {
            fuzzRequire(!r.appID.empty() && r.appID.size() <= MoreAppsCatalogue::kMaxAppIdLength,
                        "an app id out of bounds was kept");
            fuzzRequire(ids.insert(r.appID).second, "an app id kept twice");
            for (const std::string* address : {&r.imageURL, &r.storeURL, &r.trailerURL})
                fuzzRequire(platform::WebAddress::check(*address, allowHttp).empty(),
                            "an address the game would refuse was kept");
        }
        for (const MoreAppsSkip& skip : read.skipped)
            fuzzRequire(!skip.reason.empty(), "a record skipped without a reason");
    }
    return 0;
}

}  // namespace wheelwise
