// A picture file (a content picture, or a downloaded app picture of the catalogue), made
// into a texture as the renderer makes them: the size checks, then the decoder.
#include "FuzzEngine.h"
#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "platform/PictureDecoder.h"
#include "platform/Renderer.h"

namespace wheelwise {

int fuzzPicture(const std::uint8_t* data, std::size_t size) {
    platform::Renderer& renderer = FuzzEngine::overGameContent().renderer();
    // The same name each time: a picture replaces the one before, so nothing piles up.
    if (!renderer.addPicture("fuzz", data, size)) return 0;
    const platform::Vec2 s = renderer.pictureSize("fuzz");
    fuzzRequire(s.x >= 1 && s.y >= 1 && s.x <= platform::PictureDecoder::kMaxSide &&
                    s.y <= platform::PictureDecoder::kMaxSide,
                "a picture outside the bounds was made");
    return 0;
}

}  // namespace wheelwise
