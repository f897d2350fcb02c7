/*
 * Reads colours from JSON, as hex text or number arrays, and makes short type names from C++ type
 * information. Both colour forms fill a four-part array that starts opaque, and bad input is
 * reported through the LoadContext without touching the output.
 */
#include "FieldCodec.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readColor(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The exact lengths also guarantee that each digit pair read below is complete.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return ctx.fail("bad hex digit in colour '" + s + "'");
            // For "#ff8000" the pairs 255, 128 and 0 give 1, about 0.502 and 0; alpha keeps its
            // starting 1.
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ctx.fail("colour components must be numbers");
            if (!jsonFloat(j[i], parts[i])) return ctx.fail(kOutOfRange);
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    return ctx.fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // Falls back to the raw name if demangling fails.
    std::string n = status == 0 && name ? name.get() : type.name();
    if (auto pos = n.rfind("::"); pos != std::string::npos) n = n.substr(pos + 2);
    return n;
}

}  // namespace platform
