/*
 * Reads animation controllers from JSON and shares them between animators. load() looks in a cache
 * keyed by path and, if the file is new or changed, parses it and stores the result. parse() runs
 * the readers in a fixed order, parameters, clips, states, then transitions, because each turns
 * names into indices of lists filled before it. The readers stop at the first mistake and pass a
 * message up through `error`, so an animator gets either a fully checked controller or none, and
 * can use the stored indices without testing them again.
 */
#include "platform/AnimatorController.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/JsonNumber.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace platform {
namespace {

using nlohmann::json;

// Makes a misspelt key an error instead of a setting silently ignored. `j` must already be known
// to be an object, since the iterators of other JSON values have no key().
bool onlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& what,
              std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) {
            error = what + ": unknown key '" + it.key() + "'";
            return false;
        }
    }
    return true;
}

bool readParameters(const json& list, AnimatorController& c, std::string& error) {
    // The comma form used throughout sets the message and returns false in one statement.
    if (!list.is_array()) return (error = "\"parameters\" must be a list"), false;
    for (const auto& p : list) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type"))
            return (error =
                        "a parameter is {\"name\": ..., \"type\": "
                        "\"trigger\"|\"bool\"|\"float\"|\"int\"}"),
                   false;
        AnimatorParameter param;
        param.name = p["name"].get<std::string>();
        const std::string what = "parameter '" + param.name + "'";
        if (!onlyKeys(p, {"name", "type", "default"}, what, error)) return false;
        const json& type = p["type"];
        // Comparing the JSON value directly also covers a type that is not a string: it equals
        // none of the names and ends in the error below.
        if (type == "trigger")
            param.type = ParameterType::Trigger;
        else if (type == "bool")
            param.type = ParameterType::Bool;
        else if (type == "float")
            param.type = ParameterType::Float;
        else if (type == "int")
            param.type = ParameterType::Int;
        else
            return (error = what + ": type must be trigger, bool, float or int"), false;
        if (auto d = p.find("default"); d != p.end()) {
            const bool flag =
                param.type == ParameterType::Bool || param.type == ParameterType::Trigger;
            float number = 0;
            // Flags take true or false only, so a default of 1 for a bool is refused; numbers must
            // be readable by jsonFloat().
            if (flag ? !d->is_boolean() : !jsonFloat(*d, number))
                return (error = what + ": the default must be " +
                                (flag ? "true or false" : "a number")),
                       false;
            if (flag)
                param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
            else
                param.defaultValue = param.type == ParameterType::Int ? std::trunc(number) : number;
        }
        // Lookups return the first match, so a second parameter of the same name could never be
        // reached.
        if (c.parameterIndex(param.name) >= 0) return (error = what + " is listed twice"), false;
        c.parameters.push_back(std::move(param));
    }
    return true;
}

// Clips are keyed by name in a JSON object, which holds each key once, so no check for duplicates
// is needed here.
bool readClips(const json& clips, AnimatorController& c, std::string& error) {
    if (!clips.is_object()) return (error = "\"clips\" must be an object of named clips"), false;
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        AnimationClip clip;
        // A clip's message is passed on unchanged, and one bad clip rejects the whole controller.
        if (!AnimationClip::parse(it.key(), it.value(), clip, error)) return false;
        c.clips.push_back(std::move(clip));
    }
    return true;
}

int clipIndex(const AnimatorController& c, std::string_view name) {
    for (std::size_t i = 0; i < c.clips.size(); ++i)
        if (c.clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Needs the parameters and clips to be read already, since states refer to both by index. An empty
// list is refused because an animator must have a state to start in.
bool readStates(const json& list, AnimatorController& c, std::string& error) {
    if (!list.is_array() || list.empty())
        return (error = "\"states\" must be a list of at least one state"), false;
    for (const auto& s : list) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            return (error = "a state needs a \"name\""), false;
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        const std::string what = "state '" + state.name + "'";
        if (!onlyKeys(s, {"name", "clip", "speed", "speedParameter", "loop"}, what, error))
            return false;
        // readTransitions() takes "Any" as the wildcard before it looks for states, so a state of
        // that name could not be used as a source.
        if (state.name == "Any")
            return (error = "\"Any\" is reserved for transitions from every state"), false;
        if (c.stateIndex(state.name) >= 0) return (error = what + " is listed twice"), false;
        if (auto clip = s.find("clip"); clip != s.end()) {
            // The assignment inside the test stores the index and checks it at once; a value that
            // is not a string is reported in the same way as an unknown clip.
            if (!clip->is_string() || (state.clip = clipIndex(c, clip->get<std::string>())) < 0)
                return (error = what + ": no clip named " + clip->dump()), false;
        }
        if (auto speed = s.find("speed"); speed != s.end()) {
            if (!jsonFloat(*speed, state.speed) || state.speed < 0)
                return (error = what + ": \"speed\" must be a number of 0 or more"), false;
        }
        if (auto sp = s.find("speedParameter"); sp != s.end()) {
            // A value that is not a string becomes -1 and so shares the error for an unknown name.
            // Only floats are accepted; an int or a flag cannot scale the speed.
            state.speedParameter = sp->is_string() ? c.parameterIndex(sp->get<std::string>()) : -1;
            if (state.speedParameter < 0 ||
                c.parameters[static_cast<std::size_t>(state.speedParameter)].type !=
                    ParameterType::Float)
                return (error = what + ": \"speedParameter\" must name a float parameter"), false;
        }
        if (auto loop = s.find("loop"); loop != s.end()) {
            if (!loop->is_boolean())
                return (error = what + ": \"loop\" must be true or false"), false;
            state.loop = loop->get<bool>();
        }
        c.states.push_back(std::move(state));
    }
    return true;
}

// Turns one condition into a parameter index, a mode and, for numbers, a threshold. Which tests
// are allowed depends on the parameter's type, so the parameter is looked up first.
bool readCondition(const json& j, const AnimatorController& c, TransitionCondition& out,
                   std::string& error) {
    if (!j.is_object() || !j.contains("parameter") || !j["parameter"].is_string())
        return (error = "a condition needs a \"parameter\""), false;
    const std::string name = j["parameter"].get<std::string>();
    out.parameter = c.parameterIndex(name);
    if (out.parameter < 0) return (error = "condition on unknown parameter '" + name + "'"), false;
    const std::string what = "condition on '" + name + "'";
    if (!onlyKeys(j, {"parameter", "equals", "notEquals", "greater", "less"}, what, error))
        return false;
    const ParameterType type = c.parameters[static_cast<std::size_t>(out.parameter)].type;
    // "parameter" is one of the keys, so a size of 2 means one test. A range such as above 1 and
    // below 3 takes two conditions, which must both hold.
    if (j.size() > 2) return (error = what + ": one test per condition"), false;
    if (type == ParameterType::Trigger) {
        if (j.size() != 1)
            return (error = what + ": a trigger condition has no test, it holds while set"), false;
        out.mode = ConditionMode::IsSet;
        return true;
    }
    if (type == ParameterType::Bool) {
        // A bool without a test means "is true", the same as "equals": true.
        if (j.size() == 1) {
            out.mode = ConditionMode::IsSet;
            return true;
        }
        auto eq = j.find("equals");
        if (eq == j.end() || !eq->is_boolean())
            return (error = what + ": a bool is tested with \"equals\": true/false"), false;
        // Flags need no threshold: true and false become two modes that compare the value with 0.
        out.mode = eq->get<bool>() ? ConditionMode::IsSet : ConditionMode::IsClear;
        return true;
    }
    struct Test {
        const char* key;
        ConditionMode mode;
        bool intOnly;
    };
    // At most one of these keys can be present here. Equality is kept for ints, because a float
    // that was computed rarely hits an exact value.
    for (const Test& t :
         {Test{"greater", ConditionMode::Greater, false}, Test{"less", ConditionMode::Less, false},
          Test{"equals", ConditionMode::Equals, true},
          Test{"notEquals", ConditionMode::NotEquals, true}}) {
        auto v = j.find(t.key);
        if (v == j.end()) continue;
        if (t.intOnly && type != ParameterType::Int)
            return (error = what + ": a float is tested with \"greater\" or \"less\""), false;
        if (!jsonFloat(*v, out.threshold))
            return (error = what + ": \"" + t.key + "\" needs a number"), false;
        out.mode = t.mode;
        return true;
    }
    // Reached when a number parameter comes with no test at all.
    return (error = what + ": needs a test (\"greater\", \"less\", \"equals\" or \"notEquals\")"),
           false;
}

bool readTransitions(const json& list, AnimatorController& c, std::string& error) {
    if (!list.is_array()) return (error = "\"transitions\" must be a list"), false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& t = list[i];
        // Counted from 1 for the reader of the message, while the index stored below counts from
        // 0.
        const std::string what = "transition " + std::to_string(i + 1);
        if (!t.is_object()) return (error = what + " must be an object"), false;
        if (!onlyKeys(
                t, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"},
                what, error))
            return false;
        AnimatorTransition tr;
        auto from = t.find("from");
        auto to = t.find("to");
        if (from == t.end() || !from->is_string() || to == t.end() || !to->is_string())
            return (error = what + " needs \"from\" (a state or \"Any\") and \"to\""), false;
        // The wildcard is tested first and stored as kAnyState, which the code below uses to
        // choose the list.
        if (*from == "Any") {
            tr.from = AnimatorController::kAnyState;
        } else if ((tr.from = c.stateIndex(from->get<std::string>())) < 0) {
            return (error = what + ": no state '" + from->get<std::string>() + "'"), false;
        }
        if ((tr.to = c.stateIndex(to->get<std::string>())) < 0)
            return (error = what + ": no state '" + to->get<std::string>() + "'"), false;
        if (auto conds = t.find("conditions"); conds != t.end()) {
            if (!conds->is_array())
                return (error = what + ": \"conditions\" must be a list"), false;
            for (const auto& cj : *conds) {
                TransitionCondition cond;
                // Puts the transition's number in front, giving for example "transition 2:
                // condition on unknown parameter 'Speed'".
                if (!readCondition(cj, c, cond, error)) return (error = what + ": " + error), false;
                tr.conditions.push_back(cond);
            }
        }
        if (auto e = t.find("hasExitTime"); e != t.end()) {
            if (!e->is_boolean())
                return (error = what + ": \"hasExitTime\" must be true or false"), false;
            tr.hasExitTime = e->get<bool>();
        }
        if (auto e = t.find("exitTime"); e != t.end()) {
            if (!jsonFloat(*e, tr.exitTime) || tr.exitTime < 0)
                return (error = what + ": \"exitTime\" must be a number of 0 or more"), false;
            // Naming an exit time is enough to switch it on, and it wins over a "hasExitTime" of
            // false read just before.
            tr.hasExitTime = true;
        }
        if (auto s = t.find("canTransitionToSelf"); s != t.end()) {
            if (!s->is_boolean())
                return (error = what + ": \"canTransitionToSelf\" must be true or false"), false;
            tr.canTransitionToSelf = s->get<bool>();
        }
        // An empty condition list counts as holding, so such a transition would leave its state as
        // soon as it was entered.
        if (tr.conditions.empty() && !tr.hasExitTime)
            return (error =
                        what + " has neither conditions nor an exit time: it would fire at once"),
                   false;
        // An exit time is not enough here: Animator::dueTransition() does not look at it for these
        // transitions, so without conditions one would be due at every check.
        if (tr.from == AnimatorController::kAnyState && tr.conditions.empty())
            return (error = what + ": a transition from \"Any\" needs conditions"), false;
        // Taken before the push, so it is the place the transition is about to get. Indices stay
        // right when the vector grows, where pointers would not, and adding them in file order
        // sets the priority the animator follows.
        const int index = static_cast<int>(c.transitions.size());
        if (tr.from == AnimatorController::kAnyState)
            c.anyStateTransitions.push_back(index);
        else
            c.states[static_cast<std::size_t>(tr.from)].transitions.push_back(index);
        c.transitions.push_back(std::move(tr));
    }
    return true;
}

// What the cache knows of one file: the controller, held weakly so that the cache alone does not
// keep it alive, and the file's write time when it was read.
struct CacheEntry {
    std::weak_ptr<const AnimatorController> controller;
    std::filesystem::file_time_type written;
};

// Main thread only. Entries die with the last animator that uses them.
std::unordered_map<std::string, CacheEntry>& cache() {
    static std::unordered_map<std::string, CacheEntry> c;
    return c;
}

}  // namespace

// A linear search that returns -1 for an unknown name. The result also indexes an animator's own
// values, which are filled in the same order.
int AnimatorController::parameterIndex(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// While a file is being read this sees only the states added so far, which is how readStates()
// finds a name listed twice.
int AnimatorController::stateIndex(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::parse(const json& j, AnimatorController& out, std::string& error) {
    // Everything in `out` is cleared except its path, which load() sets beforehand. After a
    // failure `out` may be partly filled and must not be used.
    const std::string keep = out.path;
    out = AnimatorController{};
    out.path = keep;
    if (!j.is_object()) return (error = "a controller is a JSON object"), false;
    if (!onlyKeys(j, {"parameters", "clips", "states", "defaultState", "transitions"}, "controller",
                  error))
        return false;
    // The order of these steps is fixed by the code, not by the file, so the JSON may list its
    // sections in any order.
    if (auto p = j.find("parameters"); p != j.end() && !readParameters(*p, out, error))
        return false;
    if (auto c = j.find("clips"); c != j.end() && !readClips(*c, out, error)) return false;
    auto states = j.find("states");
    if (states == j.end()) return (error = "a controller needs \"states\""), false;
    if (!readStates(*states, out, error)) return false;
    if (auto d = j.find("defaultState"); d != j.end()) {
        // Checked after the states are read, since the name is looked up among them.
        if (!d->is_string() || (out.defaultState = out.stateIndex(d->get<std::string>())) < 0)
            return (error = "\"defaultState\" names no state"), false;
    }
    if (auto t = j.find("transitions"); t != j.end() && !readTransitions(*t, out, error))
        return false;
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& contentDir,
                                                                   const std::string& path) {
    // The line break keeps the two parts apart: without it, "a" with "bc" and "ab" with "c" would
    // share a key.
    const std::string key = contentDir + "\n" + path;
    std::error_code ec;
    // Read before the text: if the file is saved in between, the stored time is the older one and
    // the next load reads the file again. With the error code, a failure does not throw.
    const auto written =
        std::filesystem::last_write_time(std::filesystem::path(contentDir) / path, ec);
    auto& entries = cache();
    if (auto it = entries.find(key); it != entries.end()) {
        // Reused only if some animator still holds it and the file's time can be read and is
        // unchanged. Otherwise the entry goes and the file is read afresh; animators with the
        // older controller keep it.
        if (auto shared = it->second.controller.lock();
            shared && !ec && it->second.written == written)
            return shared;
        entries.erase(it);
    }
    std::optional<std::string> text = TextResources::load(contentDir, path);
    if (!text) return nullptr;
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::error("Animation controller '" + path + "' is not valid JSON");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->path = path;
    std::string error;
    if (!parse(doc, *controller, error)) {
        Log::error("Animation controller '" + path + "': " + error);
        // Failures are not cached, so each later load of a bad file tries again and logs again.
        return nullptr;
    }
    // Entries whose controller has died are cleared whenever a new one is added, so the map does
    // not grow with files no longer in use.
    std::erase_if(entries, [](const auto& e) { return e.second.controller.expired(); });
    // The entry takes only a weak reference, so the caller must keep the returned pointer for the
    // controller to live on.
    entries[key] = {controller, written};
    return controller;
}

}  // namespace platform
