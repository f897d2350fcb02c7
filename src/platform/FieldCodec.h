// How scene data (JSON) becomes field values. Each supported field type has a reader:
// numbers, bools, text, enumerations (by name or number), Vec2/Vec3/Color, lists, plain value
// records, references to objects and components ("@path/below/a/root", resolved once the whole
// file exists) and scene-wired events.
//
// Enumerations get names through an enumNames function found next to the enum:
//   WHEELWISE_ENUM_NAMES(ActionType, {"dt_dump", ActionType::dt_dump}, ...)
// Value records get their fields through a describe function next to the record:
//   inline void describe(platform::StructFields<Wheel>& f) { f.field("mass", &Wheel::mass); }
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Handle.h"
#include "JsonNumber.h"
#include "LoadContext.h"
#include "Math.h"
#include "Object.h"

namespace platform {

// The second parameter lets the integer and floating-point readers below switch themselves on by
// type trait. As this general form has no body, registering a field of an unsupported type stops
// the build instead of failing at load time.
template <class F, class = void>
struct FieldCodec;  // no reader for this field type: add one, or register the field differently

template <class S>
class StructFields;

// True for an enum whose enumNames overload is found through the enum's own namespace, so the
// names must be declared there, and before the first use of its codec.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    enumNames(e);
};

template <class S>
concept DescribedStruct = std::is_class_v<S> && requires(StructFields<S>& f) {
    describe(f);
};

// --- plain values -----------------------------------------------------------------------------

inline constexpr const char* kOutOfRange = "number out of range (at most 1e9 either way)";

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.fail("expected true or false");
        out = j.get<bool>();
        return true;
    }
};

// Leaves out bool, which is an integral type too but has its own reader. A JSON 3.0 is stored as
// floating point and is refused here, even though its value is whole.
template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool read(const nlohmann::json& j, I& out, LoadContext& ctx) {
        if (!j.is_number_integer() && !j.is_number_unsigned())
            return ctx.fail("expected a whole number");
        long long v = j.is_number_unsigned() ? static_cast<long long>(j.get<unsigned long long>())
                                             : j.get<long long>();
        // Compared before narrowing: 300 for an 8-bit unsigned field lies outside 0..255 and is
        // refused, where a bare cast would store 44.
        if (v < static_cast<long long>(std::numeric_limits<I>::min()) ||
            v > static_cast<long long>(std::numeric_limits<I>::max()))
            return ctx.fail("number out of range");
        out = static_cast<I>(v);
        return true;
    }
};

template <class R>
struct FieldCodec<R, std::enable_if_t<std::is_floating_point_v<R>>> {
    static bool read(const nlohmann::json& j, R& out, LoadContext& ctx) {
        if (!j.is_number()) return ctx.fail("expected a number");
        double v = 0;
        if (!jsonDouble(j, v) || std::fabs(v) > kMaxDataNumber) return ctx.fail(kOutOfRange);
        out = static_cast<R>(v);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return ctx.fail("expected text");
        out = j.get<std::string>();
        return true;
    }
};

// Only listed values get through, by name or by number, so this reader does not let in a number
// that has no name. The E{} argument merely picks the overload.
template <NamedEnum E>
struct FieldCodec<E> {
    static bool read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            for (const auto& [n, v] : enumNames(E{}))
                if (name == n) {
                    out = v;
                    return true;
                }
            return ctx.fail("unknown value '" + name + "'");
        }
        if (j.is_number_integer()) {
            long long raw = j.get<long long>();
            for (const auto& [n, v] : enumNames(E{}))
                if (static_cast<long long>(v) == raw) {
                    out = v;
                    return true;
                }
            return ctx.fail("no value numbered " + std::to_string(raw));
        }
        return ctx.fail("expected a value name");
    }
};

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            return ctx.fail("expected [x, y]");
        // Filled aside so that a bad y does not leave out with only its x replaced.
        Vec2 v;
        if (!jsonFloat(j[0], v.x) || !jsonFloat(j[1], v.y)) return ctx.fail(kOutOfRange);
        out = v;
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static bool read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3)
            return ctx.fail("expected [x, y] or [x, y, z]");
        for (const auto& v : j)
            if (!v.is_number()) return ctx.fail("expected numbers");
        // Starting from zero makes [3, 4] read as (3, 4, 0); the size test below also keeps j[2]
        // from being touched when there are only two numbers.
        Vec3 v{0, 0, 0};
        if (!jsonFloat(j[0], v.x) || !jsonFloat(j[1], v.y) ||
            (j.size() == 3 && !jsonFloat(j[2], v.z)))
            return ctx.fail(kOutOfRange);
        out = v;
        return true;
    }
};

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with components 0..1.
bool readColor(const nlohmann::json& j, Color& out, LoadContext& ctx);

template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
        return readColor(j, out, ctx);
    }
};

template <class F, class A>
struct FieldCodec<std::vector<F, A>> {
    static bool read(const nlohmann::json& j, std::vector<F, A>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.fail("expected a list");
        out.clear();
        // Sized once, before any element is read: a Ref reader keeps the address of its element
        // until references are resolved, and growing the list step by step could move it. When an
        // element fails, the list keeps its full size, with the later elements at their default
        // values.
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<F>::read(j[i], out[i], ctx)) return false;
        return true;
    }
};

template <class F, std::size_t N>
struct FieldCodec<std::array<F, N>> {
    static bool read(const nlohmann::json& j, std::array<F, N>& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N)
            return ctx.fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            if (!FieldCodec<F>::read(j[i], out[i], ctx)) return false;
        return true;
    }
};

// --- value records --------------------------------------------------------------------------

template <class S>
class StructFields {
public:
    template <class F>
    StructFields& field(std::string name, F S::*member) {
        // F comes from the member pointer and picks the codec; the lambda then hides it, which
        // lets one list hold members of different types.
        entries_.push_back(
            {std::move(name), [member](S& s, const nlohmann::json& j, LoadContext& ctx) {
                 return FieldCodec<F>::read(j, s.*member, ctx);
             }});
        return *this;
    }
    // Walks the keys of the JSON rather than the registered fields: a field left out keeps the
    // value already in out, and a misspelt key is reported instead of ignored. Fields read before
    // a failure stay changed.
    bool read(const nlohmann::json& j, S& out, LoadContext& ctx) const {
        if (!j.is_object()) return ctx.fail("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const Entry* e = nullptr;
            for (const Entry& x : entries_)
                if (x.name == it.key()) e = &x;
            if (!e) return ctx.fail("'" + it.key() + "' is not a field of this record");
            if (!e->read(out, it.value(), ctx)) return false;
        }
        return true;
    }

private:
    struct Entry {
        std::string name;
        std::function<bool(S&, const nlohmann::json&, LoadContext&)> read;
    };
    std::vector<Entry> entries_;
};

template <DescribedStruct S>
struct FieldCodec<S> {
    static bool read(const nlohmann::json& j, S& out, LoadContext& ctx) {
        // Built by describe on the first read of this type, then shared by later reads.
        static const StructFields<S> fields = [] {
            StructFields<S> f;
            describe(f);
            return f;
        }();
        return fields.read(j, out, ctx);
    }
};

// --- references ---------------------------------------------------------------------------

std::string readableTypeName(const std::type_info& type);

// Works in two phases. Reading only notes the path, since the target may come later in the same
// file; the deferred step looks it up and fills the slot. A true result from read therefore does
// not mean that the target exists.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_string()) return ctx.fail("expected a reference \"@path\" or null");
        std::string path = j.get<std::string>();
        // The field must stay at this address until the deferred step has run; moving its owner or
        // resizing the list that holds it in between would leave slot pointing at the wrong place.
        // The path is captured by copy because the local is gone by then.
        Ref<T>* slot = &out;
        ctx.defer([slot, path](LoadContext& c) {
            Object* o = c.resolve(path);
            if (!o) return false;
            if constexpr (std::is_same_v<T, Object>) {
                *slot = o;
            } else {
                T* t = o->getComponent<T>();
                if (!t)
                    return c.fail("object '" + path + "' has no " + readableTypeName(typeid(T)));
                *slot = t;
            }
            return true;
        });
        return true;
    }
};

}  // namespace platform

// Use it in the enum's own namespace, as the lookup goes by the argument's type. It is variadic
// because the commas inside the braced pairs split the macro's arguments, and __VA_ARGS__ joins
// them again; to_array then counts the pairs.
#define WHEELWISE_ENUM_NAMES(E, ...)                                    \
    [[maybe_unused]] inline auto enumNames(E) {                         \
        return std::to_array<std::pair<const char*, E>>({__VA_ARGS__}); \
    }
