// The project's settings file, content/project.json: the first scene and what the engine's
// modules need from content (the window title, the physics layer matrix, ...). Read once at
// start; a missing or broken file is an error the program reports and stops on.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class ProjectSettings {
public:
    // False with a message when the file cannot be read or is not a JSON object.
    bool load(const std::string& contentDir, std::string& error);

    [[nodiscard]] std::string firstScene() const { return text("firstScene", "Splash"); }
    [[nodiscard]] std::string title() const { return text("title", "Wheelwise"); }
    // A section for a module ({} when absent).
    [[nodiscard]] const nlohmann::json& section(const std::string& name) const;
    [[nodiscard]] const nlohmann::json& document() const noexcept { return doc_; }
    void setDocument(nlohmann::json doc) { doc_ = std::move(doc); }

private:
    [[nodiscard]] std::string text(const char* key, const char* fallback) const;
    nlohmann::json doc_ = nlohmann::json::object();
};

}  // namespace platform
