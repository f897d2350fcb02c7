/*
 * Loads generated WAV files through the audio system and checks the clips that come back: their
 * length, their name, sharing by path and what happens on failure. The audio module has to be
 * added to the engine before a clip is loaded or a scene with clip fields is read. A file that
 * cannot be used gives an empty reference and one log line, while a field of the wrong JSON type
 * fails the whole scene. The length checks run for both kinds of output, the others for just one.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "WavBytes.h"
#include "platform/AudioClip.h"
#include "platform/AudioSystem.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "support/Headless.h"

using audio_test::wavBytes;
using platform::AudioOutput;
using platform::AudioSystem;
using platform::LogCapture;

namespace {

struct WavCase {
    int rate, channels, bits;
    double seconds;
};

class ClipLengths : public ::testing::TestWithParam<AudioOutput> {};

// The length comes from the decoded sound, not from a number in the scene: a voice line's
// length drives how long the speech box stays in its talking state.
TEST_P(ClipLengths, AreTheRealLengthOfTheFile) {
    const WavCase cases[] = {
        {22050, 1, 16, 0.5}, {44100, 2, 16, 0.25}, {8000, 1, 8, 1.0},
        {48000, 2, 16, 0.3}, {11025, 2, 8, 2.0},
    };
    testing_support::HeadlessEngine h;
    auto& audio = h->addModule<AudioSystem>(*h, GetParam());
    // The cases mix rates, channels and sample sizes, so a length worked out with a fixed format
    // would miss. The tolerance of 1e-3 s is eight samples at 8000 Hz.
    for (const WavCase& c : cases) {
        // The name is made from the format, so each case has its own path. Clips are kept per
        // path, and a shared one would return the clip of an earlier case.
        const std::string path = "Audio/tone_" + std::to_string(c.rate) + "_" +
                                 std::to_string(c.channels) + "_" + std::to_string(c.bits) + ".wav";
        h.content().write(path, wavBytes(c.rate, c.channels, c.bits, c.seconds));
        platform::AudioClipRef clip = audio.loadClip(path);
        ASSERT_TRUE(clip) << path << " on " << audio.backendName();
        // Resampling to the device's rate may add or drop a sample.
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3) << path << " on " << audio.backendName();
        EXPECT_EQ(clip->path(), path);
    }
}

// Asking for Device does not guarantee SDL_mixer on a machine without sound, so the failure
// messages name the backend really in use.
INSTANTIATE_TEST_SUITE_P(Backends, ClipLengths,
                         ::testing::Values(AudioOutput::Headless, AudioOutput::Device));

TEST(AudioClips, AreDecodedOncePerPathAndNamedAfterTheFile) {
    testing_support::HeadlessEngine h;
    auto& audio = h->addModule<AudioSystem>(*h, AudioOutput::Headless);
    h.content().write("Audio/engine_dump.wav", wavBytes(22050, 1, 16, 0.1));
    auto a = audio.loadClip("Audio/engine_dump.wav");
    auto b = audio.loadClip("Audio/engine_dump.wav");
    ASSERT_TRUE(a);
    // The second load returns the same object instead of decoding the file again.
    EXPECT_EQ(a.get(), b.get());
    // The name is the file name without its folder and extension.
    EXPECT_EQ(a->name(), "engine_dump");
}

TEST(AudioClips, MissingBrokenOrUnsafeFilesGiveNoClipAndOneLogLine) {
    testing_support::HeadlessEngine h;
    auto& audio = h->addModule<AudioSystem>(*h, AudioOutput::Headless);
    h.content().write("Audio/not_a_sound.wav", "this is text, not sound");
    // A WAV file's headers take more than 20 bytes, so the cut file starts like a sound but holds
    // no samples.
    h.content().write("Audio/cut.wav", wavBytes(22050, 1, 16, 0.1).substr(0, 20));
    // The last two paths point outside the content folder, one by climbing up and one by being
    // absolute.
    for (const char* path : {"Audio/missing.wav", "Audio/not_a_sound.wav", "Audio/cut.wav",
                             "../escape.wav", "/etc/passwd"}) {
        LogCapture log;
        EXPECT_FALSE(audio.loadClip(path)) << path;
        EXPECT_EQ(log.lines().size(), 1u) << path;
        // The failure is remembered for the path, so asking for the clip every frame would not
        // flood the log.
        EXPECT_FALSE(audio.loadClip(path)) << path;
        EXPECT_EQ(log.lines().size(), 1u) << path << ": asking again logs nothing new";
    }
}

// The real backend under SDL's silent driver: a clip that plays really occupies a mixer
// channel, and the state the game reads is the same as headless.
TEST(AudioClips, TheMixerBackendPlaysOnAChannel) {
    testing_support::HeadlessEngine h;
    auto& audio = h->addModule<AudioSystem>(*h, AudioOutput::Device);
    // Without SDL_mixer there are no channels to count, so the test is skipped and does not fail.
    if (std::string(audio.backendName()) != "SDL_mixer") GTEST_SKIP() << "no sound device here";
    h.content().write("Audio/beep.wav", wavBytes(44100, 2, 16, 0.5));
    auto clip = audio.loadClip("Audio/beep.wav");
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->sound(), nullptr);
    const platform::HandleId owner{};
    // With -1 SDL_mixer returns the number of channels in use, not the state of one channel.
    EXPECT_EQ(Mix_Playing(-1), 0);
    platform::SoundId id = audio.play(clip, true, 1.0f, 1.0f, owner);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.pause(id);
    // SDL_mixer still counts a paused channel as playing, so the pause has to be checked with
    // Mix_Paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.resume(id);
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio.stop(id);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Has a single reference and a list, the two shapes in which a scene can fill in clips.
struct ClipHolder : platform::Component {
    platform::AudioClipRef one;
    std::vector<platform::AudioClipRef> many;
};

}  // namespace

WHEELWISE_REGISTER(ClipHolder) {
    f.field("one", &ClipHolder::one);
    f.field("many", &ClipHolder::many);
}

TEST(AudioClips, SceneFieldsAreSetFromPaths) {
    testing_support::HeadlessEngine h;
    h->addModule<AudioSystem>(*h, AudioOutput::Headless);
    h.content().write("Audio/a.wav", wavBytes(22050, 1, 16, 0.2));
    h.content().write("Audio/b.wav", wavBytes(22050, 1, 16, 0.4));
    // The list keeps its positions: null and the missing file both leave an empty entry, so the
    // size is 4. Only the missing file is logged, because null is a valid way to say "no clip".
    h.writeScene("S", R"({"objects": [{"name": "holder", "components": [
        {"class": "ClipHolder", "one": "Audio/a.wav", "many": ["Audio/b.wav", null, "Audio/gone.wav", "Audio/a.wav"]}]}]})");
    LogCapture log;
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    auto* holder = h->find("holder")->getComponent<ClipHolder>();
    ASSERT_TRUE(holder->one);
    EXPECT_NEAR(holder->one->length(), 0.2, 1e-4);
    ASSERT_EQ(holder->many.size(), 4u);
    ASSERT_TRUE(holder->many[0]);
    EXPECT_EQ(holder->many[0]->name(), "b");
    EXPECT_FALSE(holder->many[1]);
    EXPECT_FALSE(holder->many[2]);
    // Both fields name a.wav, so they share one clip.
    EXPECT_EQ(holder->many[3].get(), holder->one.get());
    EXPECT_EQ(log.lines().size(), 1u) << "one line for the missing file";
}

TEST(AudioClips, AFieldThatIsNotAPathFailsTheScene) {
    testing_support::HeadlessEngine h;
    h->addModule<AudioSystem>(*h, AudioOutput::Headless);
    h.writeScene(
        "S",
        R"({"objects": [{"name": "holder", "components": [{"class": "ClipHolder", "one": 3}]}]})");
    // A number is not a path, so loading stops with an error that names the field, unlike a
    // missing file, which only leaves the reference empty.
    EXPECT_FALSE(h->loadSceneNow("S"));
    EXPECT_NE(h->lastError().find("field 'one'"), std::string::npos) << h->lastError();
}
