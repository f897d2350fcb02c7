// The more-apps catalogue, as the panel reads a download: strict JSON, then this app's
// records. The promises the panel relies on: at most 24 records, each appID once, every
// address one the game would fetch or open, and a failure notice whenever none is left; and
// an address that passes the web-address rule is a plain https one.
#include <set>
#include <string>
#include <string_view>

#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "parental/MoreAppsCatalogue.h"
#include "platform/StrictJson.h"
#include "platform/WebAddress.h"

namespace wheelwise {

int fuzzCatalogue(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input as an address, too: whatever passes the rule is a plain https one.
    if (platform::WebAddress::check(text, false).empty()) {
        fuzzRequire(text.size() >= 9 && (text[4] == 's' || text[4] == 'S'),
                    "a passed address not https");
        for (unsigned char c : text)
            fuzzRequire(c > 0x20 && c < 0x7f, "a passed address with a blank");
    }
    std::string error;
    auto doc = platform::StrictJson::parse(text, 256 * 1024, 16, error);
    fuzzRequire(doc.has_value() || !error.empty(), "refused JSON without a reason");
    if (!doc) return 0;
    for (bool allowHttp : {false, true}) {
        const MoreAppsCatalogueRead read = MoreAppsCatalogue::read(*doc, "wheelwise", allowHttp);
        fuzzRequire(read.records.size() <= MoreAppsCatalogue::kMaxRecords, "too many records");
        fuzzRequire(!read.error.empty() || !read.records.empty(),
                    "nothing to show, and no failure");
        std::set<std::string> ids;
        for (const MoreAppsRecord& r : read.records) {
            fuzzRequire(ids.insert(r.appID).second, "an appID twice");
            for (const std::string* a : {&r.imageURL, &r.storeURL, &r.trailerURL})
                fuzzRequire(platform::WebAddress::check(*a, allowHttp).empty(),
                            "an address the game refuses");
        }
        for (const MoreAppsSkip& s : read.skipped)
            fuzzRequire(!s.reason.empty(), "a skip without a reason");
    }
    return 0;
}

}  // namespace wheelwise
