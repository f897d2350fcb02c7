/*
 * Turns the registrations collected at start-up into class descriptions on the first successful
 * look-up. pending() and built() run in parallel, index i meaning the same class in both, so their
 * order must not change. find() calls buildAll(), which runs the describe functions, and those can
 * come back here through inherit().
 */
#include "ComponentRegistry.h"

#include <algorithm>

namespace platform {
namespace {

struct Built {
    std::vector<std::unique_ptr<ClassInfo>> infos;  // same order as pending()
    std::vector<char> state;                        // 0 not built, 1 building, 2 built
};

Built& built() {
    static Built b;
    return b;
}

}  // namespace

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const Operation* ClassInfo::operation(std::string_view n) const {
    // The last one wins, so a class can replace an inherited operation.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

std::vector<ComponentRegistry::Pending>& ComponentRegistry::pending() {
    static std::vector<Pending> p;
    return p;
}

// An unregistered name gives nullptr without building anything; of two equal names the first
// registered is found.
const ClassInfo* ComponentRegistry::find(std::string_view name) {
    auto& p = pending();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].name == name) {
            buildAll();
            return built().infos[i].get();
        }
    return nullptr;
}

const ClassInfo* ComponentRegistry::find(const std::type_info& type) {
    auto& p = pending();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (*p[i].type == type) {
            buildAll();
            return built().infos[i].get();
        }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> out;
    for (auto& p : pending()) out.push_back(p.name);
    std::sort(out.begin(), out.end());
    return out;
}

void ComponentRegistry::buildAll() {
    Built& b = built();
    auto& p = pending();
    // Also holds while the last class is being built: states 2, 2, 1 return at once.
    if (b.infos.size() == p.size() &&
        std::all_of(b.state.begin(), b.state.end(), [](char s) { return s != 0; }))
        return;
    b.infos.resize(p.size());
    b.state.resize(p.size(), 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (b.state[i] != 0) continue;  // built, or being built (a base asked for itself)
        // Set before build runs: inherit() re-enters buildAll(), which would otherwise start this
        // class again without end.
        b.state[i] = 1;
        auto info = std::make_unique<ClassInfo>();
        info->name = p[i].name;
        info->type = p[i].type;
        ClassInfo* raw = info.get();
        // infos owns it from here; raw stays valid because a resize moves the pointer, not the
        // ClassInfo.
        b.infos[i] = std::move(info);
        p[i].build(*raw);
        b.state[i] = 2;
    }
}

}  // namespace platform
