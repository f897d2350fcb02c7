// Builds objects from scene and template files (JSON; the format is in docs/scene-format.md).
// Building runs no moments: the engine brings the built objects to life afterwards, so every
// object of a file exists (and every reference is filled in) before the first awake.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class Object;
class LoadContext;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    // contentDir/scenes/<name>.json. On failure nothing is left behind and `error` names the
    // file, the object and the field.
    bool buildScene(const std::string& name, std::vector<Object*>& roots, std::string& error);
    // contentDir/<name>.json, holding {"object": {...}}.
    Object* buildTemplate(const std::string& name, Object* parent, std::string& error);
    // A scene from text (tests, tools).
    bool buildFromText(std::string_view text, const std::string& label, std::vector<Object*>& roots,
                       std::string& error);

    // Drops the templates read so far: the next use reads their files again (a tool that
    // changes them, the fuzzer).
    void forgetTemplates() { templates_.clear(); }

    // A scene or template name must stay inside the content folder.
    [[nodiscard]] static bool safeName(std::string_view name);

    // Scene and template files past this size are refused unread (Level 1 is about 0.3 MB).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

private:
    bool buildDocument(const nlohmann::json& doc, const std::string& label,
                       std::vector<Object*>& roots, std::string& error);
    Object* buildObject(const nlohmann::json& j, Object* parent, LoadContext& ctx, int depth);
    Object* buildTemplateInstance(const nlohmann::json& j, Object* parent, LoadContext& ctx,
                                  int depth);
    // Applies the object's keys; on a problem the object (not yet live) is discarded.
    Object* applyOrDiscard(const nlohmann::json& j, Object& o, LoadContext& ctx, bool fromTemplate,
                           int depth);
    bool applyObjectKeys(const nlohmann::json& j, Object& o, LoadContext& ctx, bool fromTemplate,
                         int depth);
    bool addComponent(const nlohmann::json& j, Object& o, LoadContext& ctx);
    bool setFields(const nlohmann::json& fields, class Component& c, LoadContext& ctx,
                   bool skipKeys);
    // A template instance's "set" for a part of the template ("child/path" or "/Child"):
    // {"active": bool} switches that part on or off.
    bool setChildActive(class Object& root, const std::string& path, const nlohmann::json& keys,
                        LoadContext& ctx);
    const nlohmann::json* templateDocument(const std::string& name, LoadContext& ctx);
    void discard(std::vector<Object*>& built);

    Engine& engine_;
    std::unordered_map<std::string, nlohmann::json> templates_;
    std::vector<std::string> templateStack_;
};

}  // namespace platform
