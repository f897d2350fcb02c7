/*
 * Checks the parsed catalogue and sorts its records into kept and skipped. MoreAppsCatalogue::read
 * finds the app's array and passes each record to readRecord, which reads the texts through
 * textField and then tests the appID and the addresses. Both helpers return the reason for a
 * refusal as text, and an empty text means success.
 */
#include "parental/MoreAppsCatalogue.h"

#include <nlohmann/json.hpp>

#include "platform/WebAddress.h"

namespace wheelwise {
namespace {

// An empty id passes here as well; textField has refused it before this is called.
bool goodAppId(const std::string& id) {
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The text field `name` of a record, or why it cannot be used.
std::string textField(const nlohmann::json& record, const char* name, std::string& out) {
    auto it = record.find(name);
    if (it == record.end()) return std::string("no \"") + name + "\"";
    if (!it->is_string()) return std::string("\"") + name + "\" is not a text";
    out = it->get<std::string>();
    if (out.empty()) return std::string("\"") + name + "\" is empty";
    return {};
}

std::string readRecord(const nlohmann::json& r, bool allowHttp, MoreAppsRecord& out) {
    if (!r.is_object()) return "not an object";
    const std::pair<const char*, std::string*> fields[] = {{"appID", &out.appID},
                                                           {"imageURL", &out.imageURL},
                                                           {"androidStorePageURL", &out.storeURL},
                                                           {"trailerURL", &out.trailerURL}};
    // All four texts are read before their content is tested, so a missing field is reported ahead
    // of a bad address. Only the first reason found is returned.
    for (const auto& [name, field] : fields)
        if (std::string why = textField(r, name, *field); !why.empty()) return why;
    if (out.appID.size() > MoreAppsCatalogue::kMaxAppIdLength)
        return "\"appID\" is longer than " + std::to_string(MoreAppsCatalogue::kMaxAppIdLength) +
               " characters";
    if (!goodAppId(out.appID))
        return "\"appID\" has characters other than letters, digits, '.', '_' and '-'";
    for (const auto& [name, field] : fields) {
        if (field == &out.appID) continue;
        if (std::string why = platform::WebAddress::check(*field, allowHttp); !why.empty())
            return std::string("\"") + name + "\" is not an address the game opens (" + why + ")";
    }
    return {};
}

}  // namespace

MoreAppsCatalogueRead MoreAppsCatalogue::read(const nlohmann::json& document,
                                              std::string_view appKey, bool allowHttp) {
    MoreAppsCatalogueRead result;
    if (!document.is_object()) {
        result.error = "the catalogue is not a JSON object";
        return result;
    }
    auto member = document.find(std::string(appKey));
    if (member == document.end()) {
        result.error = "the catalogue has no member \"" + std::string(appKey) + "\"";
        return result;
    }
    if (!member->is_array()) {
        result.error = "the catalogue's \"" + std::string(appKey) + "\" is not an array";
        return result;
    }
    const nlohmann::json& records = *member;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The limit counts places in the array, skipped records included. With 30 records, the
        // 25th adds a single skip for "records 25 to 30" and ends the loop.
        if (i == kMaxRecords) {
            result.skipped.push_back({i + 1, "records " + std::to_string(i + 1) + " to " +
                                                 std::to_string(records.size()) + ": more than " +
                                                 std::to_string(kMaxRecords) + " records"});
            break;
        }
        MoreAppsRecord record;
        std::string why = readRecord(records[i], allowHttp, record);
        // Compared with the kept records only: an appID whose first record was skipped may still
        // come in with a later one.
        if (why.empty())
            for (std::size_t k = 0; k < result.records.size(); ++k)
                if (result.records[k].appID == record.appID)
                    why = "the same \"appID\" as an earlier record";
        if (!why.empty()) {
            result.skipped.push_back({i + 1, why});
            continue;
        }
        record.record = i + 1;
        result.records.push_back(std::move(record));
    }
    // An empty array ends here too. The skipped list is returned along with the error, so the
    // caller can still log each reason.
    if (result.records.empty()) result.error = "the catalogue has no app to show";
    return result;
}

}  // namespace wheelwise
