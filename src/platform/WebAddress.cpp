/*
 * Decides whether a web address may leave the program, and makes any address fit for a log line.
 * check first refuses bytes outside printable ASCII, then takes the address apart from left to
 * right: scheme, authority, port, host, and the tail of path, query and fragment. The first rule
 * broken ends the check with its reason; an empty string means accepted. Nothing is decoded or
 * rewritten, so callers use the address exactly as it was checked.
 */
#include "platform/WebAddress.h"

#include <cstdio>

namespace platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters of an address after its host: RFC 3986's unreserved, reserved and '%',
// without the ones a shell or an opener script would act on.
bool allowedInPath(char c) {
    if (isAlnum(c)) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':
        case '!':
        case '&':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

// A host name of letters, digits, '-' and '.', each label 1..63 long, not starting or ending
// with '-'; or an IPv6 address in brackets (hex digits, ':' and '.').
std::string checkHost(std::string_view host) {
    if (host.empty()) return "no host";
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return "a malformed IPv6 host";
        for (char c : host.substr(1, host.size() - 2))
            if (!(isAlnum(c) || c == ':' || c == '.')) return "a malformed IPv6 host";
        return {};
    }
    if (host.size() > 253) return "a host name too long";
    std::size_t start = 0;
    // The <= lets a final empty label be seen: in "a.b." start reaches 4, the size, and the empty
    // label there is refused. Without a trailing dot, start ends at size + 1 and the loop stops.
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63) return "a malformed host name";
        if (label.front() == '-' || label.back() == '-') return "a malformed host name";
        for (char c : label)
            if (!(isAlnum(c) || c == '-')) return "a malformed host name";
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string WebAddress::check(std::string_view address, bool allowHttp) {
    if (address.empty()) return "an empty address";
    if (address.size() > kMaxLength) return "an address longer than 2048 characters";
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7f) return "a control character in the address";
        if (c == ' ') return "a space in the address";
        if (c >= 0x80) return "a character outside ASCII in the address";
    }
    std::string_view rest;
    if (startsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (startsWithNoCase(address, "http://")) {
        if (!allowHttp) return "a plain http address (only https is allowed)";
        rest = address.substr(7);
    } else {
        return "not an https address";
    }
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // Only the authority is searched; an '@' later in the path is allowed.
    if (authority.find('@') != std::string_view::npos) return "a user name before the host";
    std::string_view host = authority;
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    // A colon inside brackets belongs to an IPv6 host, not to a port: "[::1]" stays whole, while
    // "[::1]:8080" has its last colon after the bracket and splits into host and port.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        // At most five digits keeps value at 99999 or less, so the sum below cannot overflow
        // before the range test.
        if (port.empty() || port.size() > 5) return "a malformed port";
        long value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return "a malformed port";
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return "a port outside 1..65535";
    }
    if (std::string hostProblem = checkHost(host); !hostProblem.empty()) return hostProblem;
    for (char c : tail)
        if (!allowedInPath(c)) return std::string("the character '") + c + "' in the address";
    return {};
}

std::string WebAddress::printable(std::string_view address) {
    std::string out;
    for (unsigned char c : address) {
        // The limit is tested before each byte and counts output, where an escaped byte takes four
        // characters. From 199, an escape gives 203, and "..." is added only if more input
        // follows.
        if (out.size() >= 200) {
            out += "...";
            break;
        }
        if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace platform
