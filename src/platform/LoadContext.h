// What the scene loader knows while it reads one file: where it is (for error messages), the
// objects of the file (for references), and the reference fix-ups to run once every object of
// the file exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;
class Engine;

class LoadContext {
public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    [[nodiscard]] Engine& engine() const noexcept { return engine_; }
    [[nodiscard]] const std::string& file() const noexcept { return file_; }

    // Where the loader is now; part of every error message.
    std::string objectPath;
    std::string componentName;
    std::string fieldName;

    // Records the first problem; always returns false so readers can `return ctx.fail(...)`.
    bool fail(std::string_view problem);
    [[nodiscard]] bool failed() const noexcept { return !error_.empty(); }
    [[nodiscard]] const std::string& error() const noexcept { return error_; }
    // "file: object 'a/b': component 'C': field 'f': problem"
    [[nodiscard]] std::string where() const;

    // The root objects that "@a/b" references start from.
    std::vector<Object*> roots;
    // Finds "@path" among the roots; nullptr (and an error) when missing.
    Object* resolve(std::string_view reference);

    // Runs after every object of the file exists (references to objects made later in the file).
    void defer(std::function<bool(LoadContext&)> fixup);
    bool runFixups();

private:
    struct Fixup {
        std::string objectPath, componentName, fieldName;
        std::function<bool(LoadContext&)> run;
    };
    Engine& engine_;
    std::string file_;
    std::string error_;
    std::vector<Fixup> fixups_;
};

}  // namespace platform
