// Opens web addresses on the desktop. Three ways, chosen when it is made:
// - Desktop: SDL_OpenURL, which starts the desktop's opener (xdg-open) with the address as its
//   one argument.
// - Program: runs the named program with the address as its one argument (posix_spawnp: an
//   argument vector, never a shell); a test or a packager names it (for the game, the
//   WHEELWISE_URL_OPENER environment variable). Finished programs are reaped in tidy().
// - None: nothing is opened (headless runs without a program named); open() says so.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/UrlOpener.h"

namespace platform {

class SystemUrlOpener : public UrlOpener {
public:
    enum class Mode { Desktop, Program, None };

    // The program's name or path; empty: the desktop's opener, or none when `desktop` is off.
    SystemUrlOpener(std::string program, bool desktop);
    ~SystemUrlOpener() override;

    bool open(const std::string& address, std::string& error) override;
    void tidy() override;

    [[nodiscard]] Mode mode() const noexcept { return mode_; }

private:
    Mode mode_;
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace platform
