// A template file: written where the game keeps its templates and placed by a scene, as a
// level places a vehicle or a crate, then played for a few frames. The game's own templates
// are beside it, so it may place them in turn (as "Prefabs/...").
#include <filesystem>
#include <fstream>

#include "FuzzEngine.h"
#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "platform/SceneLoader.h"

namespace wheelwise {
namespace {

// A content folder holding the fuzzed template ("Fuzz.json") and copies of the game's
// templates, animations and project settings (copies, not links: animations must lie inside
// the content folder). Sounds and pictures are left out; they are logged as missing.
std::string makeContent() {
    namespace fs = std::filesystem;
    const std::string dir = FuzzEngine::temporaryFolder("content");
    const fs::path game = WHEELWISE_SOURCE_CONTENT;
    for (const char* part : {"Prefabs", "Animations", "project.json"})
        fs::copy(game / part, fs::path(dir) / part, fs::copy_options::recursive);
    return dir;
}

}  // namespace

int fuzzTemplateFile(const std::uint8_t* data, std::size_t size) {
    static const std::string content = makeContent();
    static FuzzEngine* fuzz = new FuzzEngine(content);  // for the whole run
    {
        std::ofstream out(content + "/Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        fuzzRequire(bool(out), "cannot write the template");
    }
    fuzz->engine().loader().forgetTemplates();
    fuzz->play(R"({"objects": [{"name": "Placed", "children": [{"template": "Fuzz"}]}]})");
    return 0;
}

}  // namespace wheelwise
