/*
 * Turns a JSON list of calls into wired EventCalls and runs them when the event fires. Reading has
 * two steps: the shape of each entry is checked at once, while its target and operation are looked
 * up in deferred work that fills a slot reserved earlier. invoke then goes through the wired calls
 * in order, converting the event's value where needed, and finally calls the listeners added from
 * code.
 */
#include "Event.h"

#include <climits>

#include "ComponentRegistry.h"
#include "JsonNumber.h"
#include "Object.h"

namespace platform {

void Event::invoke(const OperationArg& value) const {
    // Copies: a call may change the event (a panel that rewires its buttons).
    const std::vector<EventCall> callsNow = calls;
    for (const EventCall& c : callsNow) {
        OperationArg arg = c.passValue ? value : c.arg;
        if (c.operation) {
            Component* target = c.component.get();
            if (!target) continue;  // its object is gone
            // Only a passed value is converted, as fixed arguments were matched to the operation
            // on loading. A Bool true becomes f = 1 and i = 1; a Float 0.5 becomes b = true, and 0
            // becomes false.
            if (c.passValue && c.operation->arg != value.kind) {
                // Convert the event's value to what the operation takes.
                OperationArg conv = value;
                conv.kind = c.operation->arg;
                if (value.kind == ArgKind::Bool) conv.f = value.b ? 1.0f : 0.0f, conv.i = value.b;
                if (value.kind == ArgKind::Float || value.kind == ArgKind::Int)
                    conv.b = value.f != 0;
                arg = conv;
            }
            c.operation->call(*target, arg);
        } else if (Object* o = c.object.get()) {
            // The built-in SetActive has no operation, only an object. An argument that is not a
            // Bool activates the object when f is not zero.
            o->setActive(arg.kind == ArgKind::Bool ? arg.b : arg.f != 0);
        }
    }
    // Copied after the wired calls, so a listener added by one of them runs now, while one added
    // by another listener waits for the next invoke. Listeners get the original value,
    // unconverted.
    const auto listenersNow = listeners_;
    for (const auto& l : listenersNow) l(value);
}

namespace {

bool argMatches(ArgKind kind, const nlohmann::json& a) {
    switch (kind) {
        case ArgKind::None:
            return false;
        case ArgKind::Int:
            // The unsigned test is needed because a huge value wraps when read as long long:
            // 18446744073709551615 would become -1 and pass the range check. A number written as
            // 3.0 is refused, since JSON holds it as floating point.
            return a.is_number_integer() && a.get<long long>() >= INT_MIN &&
                   a.get<long long>() <= INT_MAX &&
                   !(a.is_number_unsigned() && a.get<unsigned long long>() > INT_MAX);
        case ArgKind::Float: {
            float f = 0;
            return jsonFloat(a, f);
        }
        case ArgKind::Bool:
            return a.is_boolean();
        case ArgKind::String:
            return a.is_string();
    }
    return false;
}

// Call only after argMatches has accepted the same kind and value: get<int> does no range check,
// and a wrong type throws.
OperationArg argFrom(ArgKind kind, const nlohmann::json& a) {
    switch (kind) {
        case ArgKind::Int:
            return OperationArg::ofInt(a.get<int>());
        case ArgKind::Float:
            return OperationArg::ofFloat(a.get<float>());
        case ArgKind::Bool:
            return OperationArg::ofBool(a.get<bool>());
        case ArgKind::String:
            return OperationArg::ofString(a.get<std::string>());
        case ArgKind::None:
            break;
    }
    return {};
}

}  // namespace

// Replaces the wired calls but leaves listeners alone; null means no calls. A true result says
// only that the entries are well formed, since bad targets or operations show up when the deferred
// work runs.
bool FieldCodec<Event>::read(const nlohmann::json& j, Event& out, LoadContext& ctx) {
    out.calls.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) return ctx.fail("expected a list of calls");
    // Sized once, because the deferred work keeps pointers to the slots. Resizing calls before
    // that work has run would leave them dangling.
    out.calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        if (!e.is_object()) return ctx.fail("a call must be an object");
        // Unknown keys are errors, so a misspelling such as "args" is reported rather than
        // silently ignored.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "target" && it.key() != "class" && it.key() != "call" &&
                it.key() != "arg")
                return ctx.fail("unknown key '" + it.key() + "' in a call");
        auto target = e.find("target");
        auto call = e.find("call");
        if (target == e.end() || !target->is_string()) return ctx.fail("a call needs a \"target\"");
        if (call == e.end() || !call->is_string()) return ctx.fail("a call needs a \"call\" name");
        std::string className;
        if (auto cl = e.find("class"); cl != e.end()) {
            if (!cl->is_string()) return ctx.fail("\"class\" must be text");
            className = cl->get<std::string>();
        }
        // A missing "arg" becomes null, so writing "arg": null means the same as leaving it out.
        nlohmann::json arg = e.contains("arg") ? e["arg"] : nlohmann::json();
        EventCall* slot = &out.calls[i];
        // Everything but the slot is captured by value, so the work does not depend on the JSON
        // still existing when it runs.
        ctx.defer([slot, path = target->get<std::string>(), op = call->get<std::string>(),
                   className, arg](LoadContext& c) {
            Object* o = c.resolve(path);
            if (!o) return false;
            // Built in only when no class is given; with a class, SetActive is looked up like any
            // other operation.
            if (className.empty() && op == "SetActive") {
                if (!arg.is_boolean()) return c.fail("SetActive takes true or false");
                slot->object = o;
                slot->arg = OperationArg::ofBool(arg.get<bool>());
                return true;
            }
            // The first component that offers the operation wins, so "class" is needed to choose
            // between several classes that share an operation name.
            for (auto& comp : o->components()) {
                const ClassInfo* info = comp->classInfo();
                if (!info || (!className.empty() && info->name != className)) continue;
                const Operation* operation = info->operation(op);
                if (!operation) continue;
                slot->component = comp.get();
                slot->operation = operation;
                if (operation->arg == ArgKind::None) {
                    if (!arg.is_null()) return c.fail("'" + op + "' takes no argument");
                } else if (arg.is_null()) {
                    slot->passValue = true;
                } else if (!argMatches(operation->arg, arg)) {
                    return c.fail("wrong kind of argument for '" + op + "'");
                } else {
                    slot->arg = argFrom(operation->arg, arg);
                }
                return true;
            }
            return c.fail("object '" + path + "' has no operation '" + op + "'" +
                          (className.empty() ? "" : " on a " + className));
        });
    }
    return true;
}

}  // namespace platform
