/*
 * Gives tests a temporary folder and a headless engine that reads its content from one. A test
 * writes scenes and templates as JSON text, then steps the engine frame by frame.
 */
#include "support/Headless.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The counter keeps folders of one process apart, the process id and random number those of
    // different runs.
    path_ = std::filesystem::temp_directory_path() /
            ("wheelwise-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
             "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

HeadlessEngine::HeadlessEngine() {
    platform::EngineConfig cfg;
    cfg.contentDir = dir_.str();
    cfg.headless = true;
    engine_ = std::make_unique<platform::Engine>(cfg);
}

void HeadlessEngine::writeScene(const std::string& name, const std::string& json) const {
    dir_.write("scenes/" + name + ".json", json);
}

void HeadlessEngine::writeTemplate(const std::string& name, const std::string& json) const {
    dir_.write(name + ".json", json);
}

void HeadlessEngine::runFor(double seconds, double dt) {
    // Rounds to the nearest frame, as a quotient just under 60 would otherwise be cut to 59.
    int n = static_cast<int>(seconds / dt + 0.5);
    frames(n, dt);
}

void HeadlessEngine::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine_->runFrame(dt);
}

std::string projectContentDir() {
    return WHEELWISE_SOURCE_CONTENT;
}
std::string sharedDir() {
    return WHEELWISE_SHARED_DIR;
}

}  // namespace testing_support
