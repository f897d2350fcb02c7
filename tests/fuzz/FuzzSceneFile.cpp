// A scene file: loaded as the game loads scenes/<name>.json (its templates, animations,
// sounds and pictures are the game's own content), then played for a few frames.
#include "FuzzEngine.h"
#include "FuzzEntries.h"

namespace wheelwise {

int fuzzSceneFile(const std::uint8_t* data, std::size_t size) {
    FuzzEngine::overGameContent().play({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace wheelwise
