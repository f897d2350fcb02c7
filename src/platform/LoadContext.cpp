/*
 * Tracks which object, component and field is being loaded, so that errors can name the place, and
 * finds objects by "@" path. Work put off with defer runs in runFixups, under the place it was
 * deferred from.
 */
#include "LoadContext.h"

#include "Object.h"

namespace platform {

// Only the first problem is kept, with the place current at the call.
bool LoadContext::fail(std::string_view problem) {
    if (error_.empty()) error_ = where() + ": " + std::string(problem);
    return false;
}

std::string LoadContext::where() const {
    std::string w = file_;
    if (!objectPath.empty()) w += ": object '" + objectPath + "'";
    if (!componentName.empty()) w += ": component '" + componentName + "'";
    if (!fieldName.empty()) w += ": field '" + fieldName + "'";
    return w;
}

Object* LoadContext::resolve(std::string_view ref) {
    if (ref.empty() || ref.front() != '@') {
        fail("a reference must start with '@', got '" + std::string(ref) + "'");
        return nullptr;
    }
    ref.remove_prefix(1);
    std::string_view first = ref.substr(0, ref.find('/'));
    // "@Door/Hinge/Pin" splits into root "Door" and child path "Hinge/Pin"; "@Door" leaves the
    // rest empty and means the root itself. If roots share a name, the first one that has the
    // child wins.
    std::string_view rest = first.size() < ref.size() ? ref.substr(first.size() + 1) : "";
    Object* found = nullptr;
    for (Object* r : roots) {
        if (!r || r->name() != first) continue;
        Object* o = rest.empty() ? r : r->findChild(rest);
        if (o) {
            found = o;
            break;
        }
    }
    if (!found) fail("no object '" + std::string(ref) + "' in this file");
    return found;
}

void LoadContext::defer(std::function<bool(LoadContext&)> fixup) {
    fixups_.push_back({objectPath, componentName, fieldName, std::move(fixup)});
}

bool LoadContext::runFixups() {
    // Fix-ups may add more (a list of references): run until none are left.
    for (std::size_t i = 0; i < fixups_.size(); ++i) {
        // Copied, because a fix-up that calls defer may reallocate the vector while it runs.
        Fixup f = fixups_[i];
        objectPath = f.objectPath;
        componentName = f.componentName;
        fieldName = f.fieldName;
        if (!f.run(*this)) return false;
    }
    fixups_.clear();
    objectPath.clear();
    componentName.clear();
    fieldName.clear();
    return !failed();
}

}  // namespace platform
