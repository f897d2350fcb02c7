// Component classes register their public fields and callable operations once, next to the
// class, so scene data can set the fields by name and wire events to the operations:
//
//   WHEELWISE_REGISTER(JobSite) {
//       f.field("activeMission", &JobSite::activeMission);
//       f.op("RefreshList", &JobSite::RefreshList);   // no argument, or one int/float/bool/string
//   }
//
// Strings are only used while a scene is built; afterwards components refer to each other
// through the handles the loader filled in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Component.h"
#include "FieldCodec.h"
#include "Operation.h"

namespace platform {

class LoadContext;

// One field that scene data can set: read decodes the JSON value straight into the member and
// passes on the codec's result.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
};

// The description of one registered class. field() and operation() return pointers into its
// vectors, so adding entries after a look-up could leave those pointers dangling.
struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<Operation> operations;

    [[nodiscard]] const FieldInfo* field(std::string_view n) const;
    [[nodiscard]] const Operation* operation(std::string_view n) const;
};

// The builder a describe function receives. Its methods append to the ClassInfo it refers to and
// return *this for chaining. It lives just for that call, so the stored callbacks capture the
// member pointer and not the builder.
template <class T>
class Fields {
public:
    explicit Fields(ClassInfo& info) : info_(info) {}

    // C is separate from T because &T::x has the type of the class that declares x, which may be a
    // base.
    template <class C, class F>
    Fields& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        info_.fields.push_back(
            {std::move(name), [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                 // The cast is unchecked: c must be a T or a class derived from it.
                 return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
             }});
        return *this;
    }

    // The overloads take the ArgKind from the method's parameter: a method taking an int is stored
    // as Int and receives a.i. A const method, or one that returns a value, matches none of them
    // and does not compile.
    template <class C>
    Fields& op(std::string name, void (C::*fn)()) {
        return add(std::move(name), ArgKind::None,
                   [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    Fields& op(std::string name, void (C::*fn)(int)) {
        return add(std::move(name), ArgKind::Int,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(a.i); });
    }
    template <class C>
    Fields& op(std::string name, void (C::*fn)(float)) {
        return add(std::move(name), ArgKind::Float,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(a.f); });
    }
    template <class C>
    Fields& op(std::string name, void (C::*fn)(bool)) {
        return add(std::move(name), ArgKind::Bool,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(a.b); });
    }
    template <class C>
    Fields& op(std::string name, void (C::*fn)(std::string)) {
        return add(std::move(name), ArgKind::String,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }
    // Stored as String like the by-value form, but the method gets a reference, so it must copy
    // what it keeps past the call.
    template <class C>
    Fields& op(std::string name, void (C::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }

    // Takes over the fields and operations of a registered base class.
    template <class Base>
    Fields& inherit();

private:
    // Appends without looking for an equal name; operation() searches from the end, so the later
    // entry is used.
    Fields& add(std::string name, ArgKind kind,
                std::function<void(Component&, const OperationArg&)> call) {
        info_.operations.push_back({std::move(name), kind, std::move(call)});
        return *this;
    }
    ClassInfo& info_;
};

class ComponentRegistry {
public:
    // Called by WHEELWISE_REGISTER before main; the class is described on first use, so the
    // order of registration across files does not matter.
    template <class T>
    static bool registerClass(const char* name, void (*describe)(Fields<T>&)) {
        Pending p;
        p.name = name;
        p.type = &typeid(T);
        p.build = [describe](ClassInfo& info) {
            // T must derive from Component and have a default constructor.
            info.create = [] { return std::unique_ptr<Component>(new T()); };
            Fields<T> f(info);
            describe(f);
        };
        pending().push_back(std::move(p));
        return true;
    }

    [[nodiscard]] static const ClassInfo* find(std::string_view name);
    [[nodiscard]] static const ClassInfo* find(const std::type_info& type);
    [[nodiscard]] static std::vector<std::string> names();

private:
    struct Pending {
        std::string name;
        const std::type_info* type = nullptr;
        std::function<void(ClassInfo&)> build;
    };
    // Defined around a function-local static, so the vector exists by the first registration,
    // whichever file that comes from.
    static std::vector<Pending>& pending();
    static void buildAll();
};

// Copies Base's entries at the point of the call, so a class that replaces an inherited operation
// must call op after inherit: with Base's entry at 0 and its own at 1, the search from the end
// finds 1. An unregistered Base adds nothing. It is defined down here because it calls
// ComponentRegistry::find.
template <class T>
template <class Base>
Fields<T>& Fields<T>::inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    if (const ClassInfo* base = ComponentRegistry::find(typeid(Base))) {
        for (auto& f : base->fields) info_.fields.push_back(f);
        for (auto& o : base->operations) info_.operations.push_back(o);
    }
    return *this;
}

}  // namespace platform

// Expands to a declaration, a static flag whose initialiser registers the class, and the head of
// the describe function, so the braces after the macro become its body. Type is pasted into
// identifiers, so it must be a plain name without a namespace, and that spelling is the name the
// class is found under.
#define WHEELWISE_REGISTER(Type)                                                              \
    static void wheelwiseDescribe_##Type(::platform::Fields<Type>& f);                        \
    [[maybe_unused]] static const bool wheelwiseRegistered_##Type =                           \
        ::platform::ComponentRegistry::registerClass<Type>(#Type, &wheelwiseDescribe_##Type); \
    static void wheelwiseDescribe_##Type([[maybe_unused]] ::platform::Fields<Type>& f)
