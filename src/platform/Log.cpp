/*
 * Hands each line first to the registered captures, whether or not output is on, and then, while
 * output is on, to stderr or the chosen file. The three level shorthands all end in one write
 * function. The switch, the file and the list of captures live in one shared state, which a
 * LogCapture joins when constructed and leaves when destroyed.
 */
#include "Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct LogState {
    bool enabled = false;
    std::FILE* file = nullptr;
    std::vector<LogCapture*> captures;
};

// Built on first use, so a line logged while other static objects are still being constructed
// finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
    if (!s.enabled) return;
    std::FILE* out = s.file ? s.file : stderr;
    // A string_view need not end in a zero byte, so its length goes along as the precision, which
    // printf wants as an int.
    std::fprintf(out, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

void Log::setEnabled(bool on) noexcept {
    state().enabled = on;
}
bool Log::enabled() noexcept {
    return state().enabled;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    if (path.empty()) {
        if (s.file) std::fclose(s.file);
        s.file = nullptr;
        return true;
    }
    // Opened before the old file is closed, so that a failure changes nothing. Mode "w" empties an
    // existing file.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    if (s.file) std::fclose(s.file);
    s.file = f;
    return true;
}

LogCapture::LogCapture() {
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& cs = state().captures;
    // Removed by address, since captures need not end in the reverse order of their making.
    cs.erase(std::remove(cs.begin(), cs.end(), this), cs.end());
}

bool LogCapture::has(std::string_view text) const {
    return count(text) > 0;
}

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

bool LogCapture::hasContaining(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(part) != std::string::npos;
    });
}

}  // namespace platform
