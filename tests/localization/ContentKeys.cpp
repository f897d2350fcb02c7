/*
 * Walks a content folder and gathers the language keys its JSON files use, each with the place it
 * was found, so that tests can check them against the language tables. scanContentKeys parses each
 * file and hands its objects to scanObject, which recurses through the children and builds up the
 * object path. Components and overrides both end in addUse, the one place that decides whether
 * there is a key to record. A single ContentScan is passed down by reference and collects the
 * results.
 */
#include "ContentKeys.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace loc_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The field that holds a key, by component class; "" for classes without one.
std::string keyField(const std::string& cls) {
    if (cls == "NewTextBoxMessage") return "enterText";
    if (cls == "LocText" || cls == "LocTextTMP" || cls == "BaseLocText") return "key";
    return "";
}

void addUse(ContentScan& scan, const std::string& file, const std::string& where,
            const std::string& cls, const json& fields) {
    std::string field = keyField(cls);
    if (field.empty() || !fields.is_object()) return;
    auto it = fields.find(field);
    // A template may leave the key empty for its instances to set; an empty key is no key.
    if (it == fields.end() || !it->is_string() || it->get<std::string>().empty()) return;
    scan.uses.push_back({file, where + " " + cls + "." + field, it->get<std::string>()});
}

// An object without a name appears as "Object" in the path, so a use in it can still be reported.
void scanObject(ContentScan& scan, const std::string& file, const json& obj,
                const std::string& parent) {
    if (!obj.is_object()) return;
    std::string name = obj.value("name", std::string("Object"));
    std::string path = parent.empty() ? name : parent + "/" + name;
    if (auto comps = obj.find("components"); comps != obj.end() && comps->is_array())
        for (const json& c : *comps)
            if (c.is_object() && c.contains("class") && c["class"].is_string())
                addUse(scan, file, path, c["class"].get<std::string>(), c);
    // "set": {"Class": {...}, "child/path:Class": {...}}
    if (auto set = obj.find("set"); set != obj.end() && set->is_object())
        for (auto it = set->begin(); it != set->end(); ++it) {
            const std::string& target = it.key();
            // The last colon parts path from class: on an object at "Crate",
            // "Say:NewTextBoxMessage" gives the class NewTextBoxMessage at "Crate/Say", while a
            // plain "LocText" stays at "Crate".
            std::size_t colon = target.rfind(':');
            std::string cls = colon == std::string::npos ? target : target.substr(colon + 1);
            std::string at =
                colon == std::string::npos ? path : path + "/" + target.substr(0, colon);
            addUse(scan, file, at, cls, it.value());
        }
    if (auto kids = obj.find("children"); kids != obj.end() && kids->is_array())
        for (const json& k : *kids) scanObject(scan, file, k, path);
}

}  // namespace

ContentScan scanContentKeys(const std::string& contentDir) {
    ContentScan scan;
    const fs::path root(contentDir);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // generic_string puts forward slashes on every platform, which the prefix test below and
        // the reported names depend on.
        std::string rel = fs::relative(it->path(), root).generic_string();
        if (rel.starts_with("Languages/")) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off a broken file comes back as a discarded value, so it is
        // listed and the walk goes on.
        json doc = json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) {
            scan.unreadable.push_back(rel);
            continue;
        }
        // Scenes keep a list under "objects" and templates a single object under "object"; both
        // start with no parent, so paths begin at the object's own name.
        if (auto objs = doc.find("objects");
            doc.is_object() && objs != doc.end() && objs->is_array())
            for (const json& o : *objs) scanObject(scan, rel, o, "");
        if (auto obj = doc.find("object"); doc.is_object() && obj != doc.end())
            scanObject(scan, rel, *obj, "");
    }
    return scan;
}

}  // namespace loc_test
