// The rule for web addresses that leave the program, to the HTTP client or to the device's
// browser: only https (and http where the caller allows it), a host name, a port if any, and
// nothing but the characters of a plain address. Whatever fails is never fetched or opened,
// so an address taken from a download or a settings file cannot reach a file, a script, an
// option of the opener or a shell.
//
// Refused: another scheme (file:, javascript:, ftp:, data:, ...) or none; no "//host"; an empty
// or malformed host; a user name before the host ("https://good.example@evil.example"); a
// port outside 1..65535; control characters, spaces, bytes outside ASCII; the characters
// ` $ ' " ; | < > \ ^ { } (never needed by our addresses, and the ones a shell acts on); more
// than kMaxLength characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class WebAddress {
public:
    static constexpr std::size_t kMaxLength = 2048;

    // Empty when the address may be fetched or opened; otherwise why not, in a few words.
    [[nodiscard]] static std::string check(std::string_view address, bool allowHttp);

    // The address for a log line: control characters and bytes outside ASCII written as
    // \xNN, cut after 200 characters.
    [[nodiscard]] static std::string printable(std::string_view address);
};

}  // namespace platform
