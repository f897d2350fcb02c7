// A test component that writes every moment it gets into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace core_test {

// A static inside an inline function is one vector for the whole program, built on first use;
// emptying it is left to the callers.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public platform::Component {
public:
    // Read each time an entry is written, so a change affects later entries only.
    std::string label = "r";
    platform::Ref<platform::Object> other;
    platform::Ref<Recorder> peer;
    int count = 0;
    float speed = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onParticleCollision(platform::Object&) override { note("particle"); }
    void Ping() { note("ping"); }
    // Leaves no journal entry; its effect shows in count alone.
    void Add(int n) { count += n; }

private:
    void note(const char* what) { journal().push_back(label + ":" + what); }
};

}  // namespace core_test
