// Operations a component offers to scene data (button clicks, slider events, animation events).
#pragma once

#include <functional>
#include <string>

namespace platform {

class Component;

enum class ArgKind { None, Int, Float, Bool, String };

// kind tells which field was given. The number makers fill both i and f, so an operation can read
// either one; the other fields keep their defaults.
struct OperationArg {
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;

    static OperationArg none() { return {}; }
    static OperationArg ofInt(int v) {
        OperationArg a;
        a.kind = ArgKind::Int;
        a.i = v;
        a.f = static_cast<float>(v);
        return a;
    }
    static OperationArg ofFloat(float v) {
        OperationArg a;
        a.kind = ArgKind::Float;
        a.f = v;
        // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. The value must
        // fit in an int.
        a.i = static_cast<int>(v);
        return a;
    }
    static OperationArg ofBool(bool v) {
        OperationArg a;
        a.kind = ArgKind::Bool;
        a.b = v;
        return a;
    }
    static OperationArg ofString(std::string v) {
        OperationArg a;
        a.kind = ArgKind::String;
        a.s = std::move(v);
        return a;
    }
};

// call receives only the base type, so it must be given a component of the class that registered
// it, as callOperation does by looking it up through the component's own class info.
struct Operation {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OperationArg&)> call;
};

}  // namespace platform
