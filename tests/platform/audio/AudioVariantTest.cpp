// Clip variants: a clip of the variant folder plays its variant's file where there is one.
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Log.h"
#include "support/Headless.h"

using audio_test::wavBytes;
using platform::AudioClipRef;
using platform::AudioOutput;
using platform::AudioSystem;
using platform::LogCapture;
using platform::LogLevel;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// "hello" has a French variant of another length; "bye" has none; "beep" is outside the folder.
class Variants : public ::testing::Test {
protected:
    // Each file has its own length, so a length alone shows which one is in use: hello is 1.0 s in
    // the plain folder and 1.5 s in the French one. The files are written before loadClip is
    // called on their paths.
    Variants() {
        audio = &h->addModule<AudioSystem>(*h, AudioOutput::Headless);
        h.content().write("Audio/Voice/hello.wav", wavBytes(8000, 1, 16, 1.0));
        h.content().write("Audio/Voice/french/hello.wav", wavBytes(8000, 1, 16, 1.5));
        h.content().write("Audio/Voice/bye.wav", wavBytes(8000, 1, 16, 0.5));
        h.content().write("Audio/beep.wav", wavBytes(8000, 1, 16, 0.2));
        // A French beep does exist. Without it the beep case would pass through the fallback for a
        // missing variant, and would not show that a clip outside Audio/Voice is left alone.
        h.content().write("Audio/french/beep.wav", wavBytes(8000, 1, 16, 0.3));
        hello = audio->loadClip("Audio/Voice/hello.wav");
        bye = audio->loadClip("Audio/Voice/bye.wav");
        beep = audio->loadClip("Audio/beep.wav");
        source = h->createObject("speaker").addComponent<platform::AudioSource>();
    }
    // The path of the newest entry in the history, or an empty string before anything has played.
    // A play that started nothing would leave the path of the sound before it.
    std::string lastStarted() const {
        return audio->history().empty() ? "" : audio->history().back().path;
    }

    testing_support::HeadlessEngine h;
    AudioSystem* audio = nullptr;
    AudioClipRef hello, bye, beep;
    platform::AudioSource* source = nullptr;
};

TEST_F(Variants, WhatPlaysForEachClip) {
    struct Case {
        const char* variant;
        const AudioClipRef* clip;
        const char* plays;
    };
    const Case cases[] = {
        {"", &hello, "Audio/Voice/hello.wav"},
        {"french", &hello, "Audio/Voice/french/hello.wav"},
        {"french", &bye, "Audio/Voice/bye.wav"},  // no French file: as it is
        {"french", &beep, "Audio/beep.wav"},      // outside the folder
        {"spanish", &hello, "Audio/Voice/hello.wav"},
    };
    for (const Case& c : cases) {
        // All cases share one audio system, so each call also replaces the variant of the case
        // before. Setting "spanish" after "french" must lead back to the plain file.
        audio->setVariant("Audio/Voice", c.variant);
        source->play(*c.clip);
        EXPECT_EQ(lastStarted(), c.plays) << "variant '" << c.variant << "'";
        EXPECT_EQ(audio->variantOf(*c.clip)->path(), c.plays);
        source->stop();
    }
}

TEST_F(Variants, TheVariantsLengthIsTheOneThatCountsAndTheFieldKeepsItsClip) {
    audio->setVariant("Audio/Voice", "french");
    EXPECT_FLOAT_EQ(audio->variantOf(hello)->length(), 1.5f);
    source->play(hello);
    EXPECT_EQ(source->clip, hello) << "the player's clip field is what the scene set";
    // 70 frames are about 1.17 s: past the 1.0 s of the plain clip and short of the 1.5 s of the
    // French one.
    h.frames(70, kFrame);
    EXPECT_TRUE(source->isPlaying()) << "the French clip is longer than the English one";
    // 95 frames in all, about 1.58 s, so the French clip has run out too.
    h.frames(25, kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Variants, ASwitchReachesTheNextSoundNotTheOnePlaying) {
    audio->setVariant("Audio/Voice", "french");
    source->play(hello);
    audio->setVariant("Audio/Voice", "");
    // Stops the test here if nothing is playing, since the next line reads the first element.
    ASSERT_EQ(audio->playing().size(), 1u);
    EXPECT_EQ(audio->playing()[0].path, "Audio/Voice/french/hello.wav");
    source->play(hello);
    EXPECT_EQ(lastStarted(), "Audio/Voice/hello.wav");
    audio->setVariant("Audio/Voice/", "french");  // a trailing '/' is the same folder
    source->playOneShot(hello);
    EXPECT_EQ(lastStarted(), "Audio/Voice/french/hello.wav");
}

TEST_F(Variants, AMissingVariantIsLoggedOncePerClip) {
    // The capture starts before the variant is set, so a warning given then would be counted as
    // well as one given by a play.
    LogCapture log;
    audio->setVariant("Audio/Voice", "french");
    for (int i = 0; i < 3; ++i) source->play(bye);
    int lines = 0;
    for (const auto& l : log.lines())
        if (l.level == LogLevel::Warning &&
            l.text.find("Audio/Voice/french/bye.wav") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(log.hasContaining(LogLevel::Warning, "not found"))
        << "looking for a variant is not a missing resource";
}

TEST_F(Variants, AVariantNameCannotLeaveTheFolder) {
    // This is the file that Audio/Voice/../hello.wav would reach. If it were absent, a name that
    // left the folder would find nothing, and the fallback to the plain clip would hide it.
    h.content().write("Audio/hello.wav", wavBytes(8000, 1, 16, 3.0));
    audio->setVariant("Audio/Voice", "..");
    EXPECT_EQ(audio->variantOf(hello)->path(), "Audio/Voice/hello.wav");
}

}  // namespace
