// The music turned down while a voice speaks, shared by the speech box (NewTextBox) and the
// hint box (TextBox): lowering keeps the volume the music had, restoring puts it back. Lowering
// twice keeps the first volume (the lowered one is never taken for the music's own), and
// restoring without a lowering does nothing. The music player may be missing: nothing happens.
#pragma once

namespace platform {
class AudioSource;
}

namespace wheelwise {

class MusicDucking {
public:
    static constexpr float kFactor = 0.5f;  // the music's share of its volume under a voice

    void lower(platform::AudioSource* music);
    void restore(platform::AudioSource* music);
    [[nodiscard]] bool lowered() const noexcept { return lowered_; }

private:
    float volume_ = 1;
    bool lowered_ = false;
};

}  // namespace wheelwise
