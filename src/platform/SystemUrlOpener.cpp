/*
 * Hands an address to SDL or to a child process, by a mode fixed at construction. In program mode
 * open() returns as soon as the process has started and keeps its pid in children_. tidy() must
 * run from time to time, or ended children stay behind as zombies.
 */
#include "platform/SystemUrlOpener.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

// mode_ is declared before program_, so it is worked out while `program` still holds its text.
SystemUrlOpener::SystemUrlOpener(std::string program, bool desktop)
    : mode_(!program.empty() ? Mode::Program
            : desktop        ? Mode::Desktop
                             : Mode::None),
      program_(std::move(program)) {}

SystemUrlOpener::~SystemUrlOpener() {
    tidy();
}

bool SystemUrlOpener::open(const std::string& address, std::string& error) {
    switch (mode_) {
        case Mode::None:
            error = "no web browser in this run";
            return false;
        case Mode::Desktop:
            if (SDL_OpenURL(address.c_str()) != 0) {
                error = SDL_GetError();
                return false;
            }
            return true;
        case Mode::Program:
            break;
    }
    std::string program = program_, argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        error = "cannot run " + program_ + ": " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SystemUrlOpener::tidy() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) {
                                       int status = 0;
                                       // WNOHANG gives 0 for a child still running, which stays
                                       // listed. ECHILD means there is nothing left to wait for,
                                       // so that pid is dropped too.
                                       const pid_t r = waitpid(pid, &status, WNOHANG);
                                       return r == pid || (r < 0 && errno == ECHILD);
                                   }),
                    children_.end());
}

}  // namespace platform
