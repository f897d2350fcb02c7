/*
 * Makes bigger versions of Level 1 by repeating its root objects side by side, in a temporary copy
 * of the content folder, so the source content stays untouched. The constructor copies the folder,
 * make writes a new scene file into it and returns the scene's name, and the destructor deletes it
 * all. A scene can therefore be loaded only from the copied folder and while this object lives.
 */
#include "ScaledLevel.h"

#include <unistd.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace bench {
namespace {

using nlohmann::json;

// Names the copy's own roots in every reference ("@Root/child" -> "@Root x2/child").
void renameReferences(json& j, const std::set<std::string>& roots, const std::string& suffix) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() < 2 || s[0] != '@') return;
        const std::size_t slash = s.find('/');
        // For "@Root/child" the slash is at 5, so four characters from 1 give "Root"; without a
        // slash the rest of the string is the name.
        const std::string root = s.substr(1, slash == std::string::npos ? s.npos : slash - 1);
        // A reference to anything but a root of the level stays as it is.
        if (!roots.count(root)) return;
        j = "@" + root + suffix + (slash == std::string::npos ? "" : s.substr(slash));
        return;
    }
    if (j.is_array() || j.is_object())
        for (auto& v : j) renameReferences(v, roots, suffix);
}

bool readJson(const std::filesystem::path& p, json& out) {
    std::ifstream in(p);
    out = json::parse(in, nullptr, false);
    return !out.is_discarded();
}

}  // namespace

ScaledLevel::ScaledLevel(const std::string& contentDir) : source_(contentDir) {
    dir_ = std::filesystem::temp_directory_path() /
           ("wheelwise-scaled-level-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since copy fails on files
    // that already exist. The name holds only the process id, so a second object in one process
    // would wipe the first one's folder.
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(source_, dir_, std::filesystem::copy_options::recursive);
}

ScaledLevel::~ScaledLevel() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string ScaledLevel::make(int k, std::string& error) {
    if (k <= 1) return "Level 1";
    json level;
    if (!readJson(dir_ / "scenes" / "Level 1.json", level) || !level["objects"].is_array()) {
        error = "cannot read Level 1";
        return "";
    }
    // Every root's name, a template root's from its template.
    json& objects = level["objects"];
    // All names are gathered before any copying, because a reference can point to a root that
    // comes later in the list.
    std::set<std::string> names;
    for (json& o : objects) {
        if (!o.contains("name") && o.contains("template")) {
            json t;
            if (readJson(dir_ / (o["template"].get<std::string>() + ".json"), t))
                o["name"] = t["object"].value("name", "Object");
        }
        names.insert(o.value("name", "Object"));
    }
    // Taken after the loop above, so the originals also carry the names filled in from their
    // templates.
    json out = level;
    for (int copy = 2; copy <= k; ++copy) {
        const std::string suffix = " x" + std::to_string(copy);
        for (const json& original : objects) {
            if (original.value("name", "") == "Localizer") continue;
            json o = original;
            renameReferences(o, names, suffix);
            o["name"] = o.value("name", "Object") + suffix;
            json pos = o.value("position", json::array({0, 0}));
            // Copy 2 moves right by one kSpacing, copy 3 by two; the height stays the same.
            pos[0] = pos[0].get<float>() + kSpacing * static_cast<float>(copy - 1);
            o["position"] = pos;
            out["objects"].push_back(std::move(o));
        }
    }
    const std::string name = "Level 1 x" + std::to_string(k);
    std::ofstream f(dir_ / "scenes" / (name + ".json"));
    f << out.dump();
    if (!f) {
        error = "cannot write " + name;
        return "";
    }
    return name;
}

}  // namespace bench
