// The game's diagnostic log: plain, warning and error lines for developers, never shown to
// the player. Output is off until switched on (the splash screen does it); a LogCapture
// records every line regardless, so tests can assert the exact texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Output to stderr (or the log file) only happens while enabled.
    static void setEnabled(bool on) noexcept;
    [[nodiscard]] static bool enabled() noexcept;

    // Send output to a file instead of stderr; an empty path returns to stderr.
    // Returns false when the file cannot be opened (output stays where it was).
    static bool setFile(const std::string& path);
};

// While alive, records every log line (enabled or not). Captures nest: each one sees the
// lines written during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const noexcept { return lines_; }
    // True when some line has exactly this text (any level).
    [[nodiscard]] bool has(std::string_view text) const;
    // True when some line of this level contains this text.
    [[nodiscard]] bool hasContaining(LogLevel level, std::string_view part) const;
    [[nodiscard]] int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace platform
