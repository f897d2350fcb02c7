/*
 * Builds object trees from JSON scenes and templates, and destroys what it made when a load fails.
 * Parsed documents go to buildObject, which recurses through children and template instances,
 * while applyObjectKeys fills in each object's keys and components. Errors are recorded in a
 * LoadContext together with the object, component and field being read, and travel up as false or
 * null. References are settled by fixups, run once the tree of a context stands. Parsed templates
 * are cached by name, and a stack of the templates being built stops one from containing itself.
 */
#include "SceneLoader.h"

#include "BinaryFile.h"
#include "ComponentRegistry.h"
#include "Engine.h"
#include "LoadContext.h"
#include "Object.h"

namespace platform {
namespace {

// Roots are at depth 0 and the test is "greater than", so depth 64 is still accepted. The limit
// turns a very deep file into an error instead of exhausting the call stack.
constexpr int kMaxDepth = 64;  // nesting of children and templates together

// A regular file of at most SceneLoader::kMaxFileBytes; otherwise `error` says why.
bool readFile(const std::string& path, std::string& out, std::string& error) {
    BinaryFileRead read = BinaryFile::read(path, SceneLoader::kMaxFileBytes);
    if (read.status != BinaryFileRead::Status::Ok) {
        error =
            read.status == BinaryFileRead::Status::Missing ? path + ": no such file" : read.error;
        return false;
    }
    out.assign(read.bytes.begin(), read.bytes.end());
    return true;
}

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

// Names become part of a path below the content folder, so forms that could lead out of it are
// refused. "ui/button" passes, since a slash inside is allowed; "/x", ".x", "../x", "a..b" and
// names over 200 bytes do not.
bool SceneLoader::safeName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.front() == '.')
        return false;
    if (name.find("..") != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // Control characters are refused. Without the cast, bytes of UTF-8 letters could be negative
    // where char is signed, and would be refused too.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool SceneLoader::buildScene(const std::string& name, std::vector<Object*>& roots,
                             std::string& error) {
    if (!safeName(name)) {
        error = "scene name '" + name + "' is not allowed";
        return false;
    }
    // "level1" reads scenes/level1.json below the content folder; the name must have passed the
    // check before it is used here.
    const std::string path = engine_.config().contentDir + "/scenes/" + name + ".json";
    std::string text, why;
    if (!readFile(path, text, why)) {
        error = path + ": cannot read the scene file (" + why + ")";
        return false;
    }
    return buildFromText(text, path, roots, error);
}

bool SceneLoader::buildFromText(std::string_view text, const std::string& label,
                                std::vector<Object*>& roots, std::string& error) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value to test.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = label + ": not valid JSON";
        return false;
    }
    return buildDocument(doc, label, roots, error);
}

bool SceneLoader::buildDocument(const nlohmann::json& doc, const std::string& label,
                                std::vector<Object*>& roots, std::string& error) {
    LoadContext ctx(engine_, label);
    std::vector<Object*> built;
    auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    // The object test comes first, so the iterator is looked at only when it belongs to a real
    // object.
    if (!doc.is_object() || objects == doc.end() || !objects->is_array()) {
        error = label + ": a scene file is {\"objects\": [...]}";
        return false;
    }
    // An unknown key is an error, so a misspelt one does not pass unnoticed.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") {
            error = label + ": unknown key '" + it.key() + "'";
            return false;
        }
    for (const auto& j : *objects) {
        Object* o = buildObject(j, nullptr, ctx, 0);
        // An object that fails has already been discarded on the way back, so built holds only
        // finished roots.
        if (!o) break;
        built.push_back(o);
        ctx.roots.push_back(o);
    }
    // Fixups wait for the last root, because a reference may name an object that comes later in
    // the file. They can fail as well, hence the second test.
    if (!ctx.failed()) ctx.runFixups();
    if (ctx.failed()) {
        error = ctx.error();
        discard(built);
        return false;
    }
    // The caller's list grows only on success; after a failure it is as it was.
    roots.insert(roots.end(), built.begin(), built.end());
    return true;
}

Object* SceneLoader::buildTemplate(const std::string& name, Object* parent, std::string& error) {
    LoadContext ctx(engine_, "template '" + name + "'");
    // Wrapping the name as a one-key instance sends templates made by code down the same path as
    // those in scene files.
    nlohmann::json j = {{"template", name}};
    Object* o = buildTemplateInstance(j, parent, ctx, 0);
    if (o && !ctx.failed()) ctx.runFixups();
    if (ctx.failed() || !o) {
        error = ctx.failed() ? ctx.error() : "template '" + name + "' could not be built";
        std::vector<Object*> built;
        // The object can exist although the load failed, when a fixup went wrong, and then it must
        // be destroyed here.
        if (o) built.push_back(o);
        discard(built);
        return nullptr;
    }
    return o;
}

const nlohmann::json* SceneLoader::templateDocument(const std::string& name, LoadContext& ctx) {
    // A cached name has passed the checks below before. Only good documents are stored, so a
    // failed template is read again at the next request, while a cached one does not see later
    // edits of its file.
    if (auto it = templates_.find(name); it != templates_.end()) return &it->second;
    if (!safeName(name)) {
        ctx.fail("template name '" + name + "' is not allowed");
        return nullptr;
    }
    // Relative to the content folder itself, not to a templates folder: "ui/button" reads
    // ui/button.json.
    const std::string path = engine_.config().contentDir + "/" + name + ".json";
    std::string text, why;
    if (!readFile(path, text, why)) {
        ctx.fail("cannot read template file " + path + " (" + why + ")");
        return nullptr;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("object") ||
        !doc["object"].is_object()) {
        ctx.fail(path + ": a template file is {\"object\": {...}} in valid JSON");
        return nullptr;
    }
    // Callers keep this pointer while nested templates add entries, so templates_ must be a
    // container whose elements stay in place on insertion.
    return &templates_.emplace(name, std::move(doc)).first->second;
}

Object* SceneLoader::buildObject(const nlohmann::json& j, Object* parent, LoadContext& ctx,
                                 int depth) {
    if (depth > kMaxDepth) {
        ctx.fail("objects nested too deeply");
        return nullptr;
    }
    if (!j.is_object()) {
        ctx.fail("an object must be a JSON object");
        return nullptr;
    }
    // Taken before the name is read: an instance's "name" is applied later, over the one from the
    // template.
    if (j.contains("template")) return buildTemplateInstance(j, parent, ctx, depth);

    std::string name = "Object";
    if (auto n = j.find("name"); n != j.end()) {
        if (!n->is_string()) {
            ctx.fail("\"name\" must be text");
            return nullptr;
        }
        name = n->get<std::string>();
    }
    auto owned = std::make_unique<Object>(engine_, name);
    Object* o = owned.get();
    // The engine owns the object from here on, so a failure must go through discard; o is just a
    // plain pointer to it.
    engine_.registerObject(std::move(owned));
    // Parented before its keys are read, so the path in error messages includes the ancestors.
    if (parent) o->setParent(parent, false);
    return applyOrDiscard(j, *o, ctx, false, depth);
}

Object* SceneLoader::applyOrDiscard(const nlohmann::json& j, Object& o, LoadContext& ctx,
                                    bool fromTemplate, int depth) {
    // Children share this context and overwrite the path; restoring it lets later errors name the
    // parent again.
    const std::string savedPath = ctx.objectPath;
    ctx.objectPath = o.path();
    const bool ok = applyObjectKeys(j, o, ctx, fromTemplate, depth);
    ctx.objectPath = savedPath;
    if (ok) return &o;
    // The object is destroyed here, so a caller that gets null has nothing left to clean up for
    // it.
    std::vector<Object*> built{&o};
    discard(built);
    return nullptr;
}

Object* SceneLoader::buildTemplateInstance(const nlohmann::json& j, Object* parent,
                                           LoadContext& ctx, int depth) {
    const auto& t = j["template"];
    if (!t.is_string()) {
        ctx.fail("\"template\" must be text");
        return nullptr;
    }
    const std::string name = t.get<std::string>();
    // The stack holds the templates being built at this moment. If A contains B and B contains A,
    // the second A finds itself in [A, B] and fails. Using one template twice side by side is
    // fine, as its name is popped in between.
    for (const auto& s : templateStack_)
        if (s == name) {
            ctx.fail("template '" + name + "' contains itself");
            return nullptr;
        }
    const nlohmann::json* doc = templateDocument(name, ctx);
    if (!doc) return nullptr;

    // The template's own references resolve inside the template.
    LoadContext inner(engine_, engine_.config().contentDir + "/" + name + ".json");
    templateStack_.push_back(name);
    // The template's root may itself be an instance of another template; buildObject then comes
    // back here. Each such step adds to the depth, so templates count against kMaxDepth too.
    Object* o = buildObject((*doc)["object"], parent, inner, depth + 1);
    if (o) {
        inner.roots.push_back(o);
        inner.runFixups();
    }
    // Popped before the result is looked at, so the name leaves the stack on failure as well.
    templateStack_.pop_back();
    if (inner.failed() || !o) {
        // The inner error is passed on to the including file's context, as the inner one ends with
        // this call.
        ctx.fail(inner.failed() ? inner.error() : "template '" + name + "' could not be built");
        if (o) {
            std::vector<Object*> built{o};
            discard(built);
        }
        return nullptr;
    }
    // Then what the instance says over it, in the including file's terms.
    return applyOrDiscard(j, *o, ctx, true, depth);
}

bool SceneLoader::applyObjectKeys(const nlohmann::json& j, Object& o, LoadContext& ctx,
                                  bool fromTemplate, int depth) {
    // The JSON library keeps object keys sorted, so they are handled alphabetically whatever the
    // order in the file. "children" and "components" therefore come before "set", which can reach
    // parts this same instance has added.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name") {
            if (!v.is_string()) return ctx.fail("\"name\" must be text");
            o.setName(v.get<std::string>());
            // Later messages should show the new name.
            ctx.objectPath = o.path();
        } else if (key == "tag") {
            if (!v.is_string()) return ctx.fail("\"tag\" must be text");
            o.setTag(v.get<std::string>());
        } else if (key == "layer") {
            // The library stores 2.0 as a floating-point number, so it is refused here although
            // its value is whole.
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 31)
                return ctx.fail("\"layer\" must be a whole number 0 to 31");
            o.setLayer(v.get<int>());
        } else if (key == "active") {
            if (!v.is_boolean()) return ctx.fail("\"active\" must be true or false");
            o.setActive(v.get<bool>());
        } else if (key == "persistent") {
            if (!v.is_boolean()) return ctx.fail("\"persistent\" must be true or false");
            // This only switches on; false leaves the object as it is.
            if (v.get<bool>()) o.dontDestroyOnLoad();
        } else if (key == "position") {
            Vec3 p;
            // Named before the read so that an error inside the codec points to this key, and
            // cleared afterwards so that later errors do not.
            ctx.fieldName = "position";
            if (!FieldCodec<Vec3>::read(v, p, ctx)) return false;
            ctx.fieldName.clear();
            o.setLocalPosition(p);
        } else if (key == "rotation") {
            float degrees = 0;
            if (!v.is_number()) return ctx.fail("\"rotation\" must be a number (degrees)");
            ctx.fieldName = "rotation";
            if (!FieldCodec<float>::read(v, degrees, ctx)) return false;
            ctx.fieldName.clear();
            o.setLocalRotation(degrees);
        } else if (key == "scale") {
            // A single number scales both axes alike: 2 means (2, 2).
            if (v.is_number()) {
                float s = 1;
                ctx.fieldName = "scale";
                if (!FieldCodec<float>::read(v, s, ctx)) return false;
                ctx.fieldName.clear();
                o.setLocalScale({s, s});
            } else {
                Vec2 s;
                ctx.fieldName = "scale";
                if (!FieldCodec<Vec2>::read(v, s, ctx)) return false;
                ctx.fieldName.clear();
                o.setLocalScale(s);
            }
        } else if (key == "components") {
            if (!v.is_array()) return ctx.fail("\"components\" must be a list");
            for (const auto& c : v)
                if (!addComponent(c, o, ctx)) return false;
        } else if (key == "children") {
            if (!v.is_array()) return ctx.fail("\"children\" must be a list");
            for (const auto& c : v)
                if (!buildObject(c, &o, ctx, depth + 1)) return false;
        } else if (key == "set" && fromTemplate) {
            // Reached only for template instances; on a plain object "set" ends up as an unknown
            // key.
            if (!v.is_object())
                return ctx.fail("\"set\" must map \"Class\" or \"child/path:Class\" to fields");
            for (auto s = v.begin(); s != v.end(); ++s) {
                // "Sprite" means a component of the instance's root, "body/wheel:Sprite" one of
                // the child at body/wheel.
                std::string target = s.key();
                std::string cls = target;
                Object* where = &o;
                if (target.find(':') == std::string::npos &&
                    target.find('/') != std::string::npos) {
                    // "child/path" (or "/Child"): {"active": bool} switches a part of the
                    // template on or off.
                    if (!setChildActive(o, target, s.value(), ctx)) return false;
                    continue;
                }
                // Split at the last colon, so a child's name may hold colons: "a:b:Sprite" is the
                // class Sprite on child "a:b".
                if (auto colon = target.rfind(':'); colon != std::string::npos) {
                    cls = target.substr(colon + 1);
                    where = o.findChild(target.substr(0, colon));
                    if (!where)
                        return ctx.fail("no child '" + target.substr(0, colon) +
                                        "' in the template");
                }
                Component* comp = nullptr;
                // With several components of the class, the first one is taken.
                for (auto& c : where->components())
                    if (c->classInfo() && c->classInfo()->name == cls) {
                        comp = c.get();
                        break;
                    }
                if (!comp) return ctx.fail("the template has no component '" + target + "'");
                ctx.componentName = cls;
                // The class is named by the target, so nothing is skipped: every key in the entry
                // must be a field.
                bool ok = setFields(s.value(), *comp, ctx, false);
                ctx.componentName.clear();
                if (!ok) return false;
            }
        } else if (key == "template" && fromTemplate) {
            // handled by the caller
        } else {
            return ctx.fail("unknown key '" + key + "'");
        }
    }
    return true;
}

bool SceneLoader::addComponent(const nlohmann::json& j, Object& o, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
        return ctx.fail("a component is {\"class\": \"Name\", ...fields}");
    const std::string cls = j["class"].get<std::string>();
    ctx.componentName = cls;
    const ClassInfo* info = ComponentRegistry::find(cls);
    // A class that is registered without a create function cannot be made from a file and gets the
    // same error.
    if (!info || !info->create) return ctx.fail("no component class of this name");
    std::unique_ptr<Component> c = info->create();
    // The object takes ownership, and raw is used to fill the component in place.
    Component* raw = o.addComponent(std::move(c), false);
    if (auto e = j.find("enabled"); e != j.end()) {
        if (!e->is_boolean()) return ctx.fail("\"enabled\" must be true or false");
        raw->setEnabled(e->get<bool>());
    }
    // "class" and "enabled" sit among the fields in the same JSON object, so setFields is told to
    // pass over them.
    bool ok = setFields(j, *raw, ctx, true);
    ctx.componentName.clear();
    return ok;
}

bool SceneLoader::setChildActive(Object& root, const std::string& path, const nlohmann::json& keys,
                                 LoadContext& ctx) {
    // A leading slash is dropped, so "/Child" finds the direct child "Child". The slash is needed
    // in the file because a key without slash or colon is read as a class name.
    Object* child = root.findChild(path.substr(path.front() == '/' ? 1 : 0));
    if (!child) return ctx.fail("no child '" + path + "' in the template");
    if (!keys.is_object() || keys.size() != 1 || !keys.contains("active") ||
        !keys["active"].is_boolean())
        return ctx.fail("\"" + path +
                        "\": a part of a template takes only {\"active\": true or false}");
    child->setActive(keys["active"].get<bool>());
    return true;
}

bool SceneLoader::setFields(const nlohmann::json& fields, Component& c, LoadContext& ctx,
                            bool skipKeys) {
    if (!fields.is_object()) return ctx.fail("fields must be an object");
    const ClassInfo* info = c.classInfo();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (skipKeys && isOneOf(it.key(), {"class", "enabled"})) continue;
        ctx.fieldName = it.key();
        // A component without class info has no known fields, so any key fails.
        const FieldInfo* f = info ? info->field(it.key()) : nullptr;
        if (!f) return ctx.fail("no such field");
        // Fields read before a failing one stay written; the failure travels up and the object is
        // discarded.
        if (!f->read(c, it.value(), ctx)) return false;
    }
    ctx.fieldName.clear();
    return true;
}

void SceneLoader::discard(std::vector<Object*>& built) {
    for (Object* o : built) engine_.destroy(o);
    // Emptied so that the pointers are not used after the objects were handed over for
    // destruction.
    built.clear();
}

}  // namespace platform
