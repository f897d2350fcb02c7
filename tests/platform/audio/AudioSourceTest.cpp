/*
 * Plays short clips through a player component and counts frames to check timing, pausing, volume
 * and one-shots. The player starts and stops sounds, and the headless audio system keeps what the
 * tests look at: playing() for the sounds under way and history() for those that were started.
 * Sound time moves on as frames are run, so with frames of 1/60 s the half-second clip takes 30
 * and the 0.1 s clip takes 6. The last two tests build their own engine, one without the audio
 * module and one with a player read from a scene.
 */
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Log.h"
#include "support/Headless.h"

using audio_test::wavBytes;
using platform::AudioClipRef;
using platform::AudioOutput;
using platform::AudioSource;
using platform::AudioSystem;
using platform::LogCapture;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An engine with a headless sound module, a player and a half-second clip.
class Player : public ::testing::Test {
protected:
    // The module comes first, because the clips are loaded through it. Tests get a player that has
    // its clip but is still silent.
    Player() {
        audio = &h->addModule<AudioSystem>(*h, AudioOutput::Headless);
        h.content().write("Audio/half.wav", wavBytes(22050, 1, 16, 0.5));
        h.content().write("Audio/blip.wav", wavBytes(22050, 1, 16, 0.1));
        half = audio->loadClip("Audio/half.wav");
        blip = audio->loadClip("Audio/blip.wav");
        speaker = &h->createObject("speaker");
        source = speaker->addComponent<AudioSource>();
        source->clip = half;
    }
    // Runs frames until the player's clip ends and returns how many it took. The limit of 600
    // frames, or 10 s, ends the loop for a sound that would never stop.
    [[nodiscard]] int framesPlaying(int limit = 600) {
        int n = 0;
        while (source->isPlaying() && n < limit) {
            h.frames(1, kFrame);
            ++n;
        }
        return n;
    }

    testing_support::HeadlessEngine h;
    AudioSystem* audio = nullptr;
    AudioClipRef half, blip;
    platform::Object* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(Player, PlaysForTheClipsLengthThenStops) {
    ASSERT_TRUE(half);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    h.frames(29, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 * kFrame, 1e-4);
    h.frames(1, kFrame);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s are 30 frames of 1/60 s";
    // When a clip ends by itself, the position goes back to 0 and the sound leaves the list.
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(Player, ALoopKeepsPlayingAndWraps) {
    source->loop = true;
    source->play();
    h.frames(130, kFrame);  // 2.1666 s: four passes and a third
    EXPECT_TRUE(source->isPlaying());
    // 130/60 s is about 2.1667 s, which leaves about 0.1667 s after four passes of 0.5 s.
    EXPECT_NEAR(source->time(), std::fmod(130 * kFrame, 0.5), 1e-3);
}

TEST_F(Player, PauseHoldsThePositionUntilResumed) {
    source->play();
    h.frames(12, kFrame);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    const float at = source->time();
    // Two seconds pass, four times the clip's length, so a pause that let time run on would have
    // ended the sound.
    h.frames(120, kFrame);
    EXPECT_FLOAT_EQ(source->time(), at);
    source->resume();
    EXPECT_TRUE(source->isPlaying());
    // Twelve of the 30 frames were played before the pause.
    EXPECT_EQ(framesPlaying(), 18) << "the rest of the 30 frames";
}

TEST_F(Player, StopEndsTheClipAndTheNextPlayStartsFromTheBeginning) {
    source->play();
    h.frames(10, kFrame);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    // Stopping gives up the position, where pausing keeps it, so the next play runs the full 30
    // frames.
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->play();
    EXPECT_EQ(framesPlaying(), 30);
}

TEST_F(Player, PlayingAgainCutsOffTheSoundBefore) {
    source->play();
    h.frames(20, kFrame);
    // The first sound still has 10 frames to go. It is replaced and not mixed with the new one,
    // which then runs its own 6 frames.
    source->play(blip);
    ASSERT_EQ(audio->playing().size(), 1u);
    EXPECT_EQ(audio->playing()[0].clip, "blip");
    EXPECT_EQ(framesPlaying(), 6);
}

TEST_F(Player, VolumeMuteAndMasterVolumeReachTheSound) {
    source->volume = 0.8f;
    source->play();
    ASSERT_EQ(audio->playing().size(), 1u);
    EXPECT_FLOAT_EQ(audio->playing()[0].volume, 0.8f);
    // The setter reaches the running sound immediately, while a plain write to the field below
    // waits for the player's next update.
    source->setVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->playing()[0].volume, 0.5f) << "at once";
    source->volume = 0.25f;  // as the speech box halves the music
    h.frames(1, kFrame);
    EXPECT_FLOAT_EQ(audio->playing()[0].volume, 0.25f) << "at the player's next update";
    // Muting sends 0 to the sound but leaves the volume field as it was, so 0.25 counts again once
    // mute is lifted.
    source->mute = true;
    h.frames(1, kFrame);
    EXPECT_FLOAT_EQ(audio->playing()[0].volume, 0.0f);
    source->mute = false;
    audio->setMasterVolume(0.5f);
    h.frames(1, kFrame);
    // The player's volume and the master volume are multiplied: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(audio->playing()[0].volume, 0.125f);
}

TEST_F(Player, OneShotsPlayOverTheClipAndStopEndsThemToo) {
    source->loop = true;
    source->play();
    // A one-shot is a sound of its own beside the clip. It was started second, so it is entry 1 in
    // the list.
    source->playOneShot(blip, 0.5f);
    ASSERT_EQ(audio->playing().size(), 2u);
    EXPECT_FLOAT_EQ(audio->playing()[1].volume, 0.5f);
    h.frames(6, kFrame);
    EXPECT_EQ(audio->playing().size(), 1u) << "the one-shot ran its 0.1 s";
    EXPECT_TRUE(source->isPlaying());
    source->playOneShot(blip);
    // One stop has to end both the looping clip and the new one-shot.
    source->stop();
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(Player, AOneShotAloneIsNotThePlayersClip) {
    source->playOneShot(blip);
    // isPlaying() answers for the player's main clip alone, so it stays false although a sound can
    // be heard.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->playing().size(), 1u);
}

TEST_F(Player, TheGamesPauseDoesNotHoldSound) {
    source->play();
    h->clock().setTimeScale(0);
    // Still the full 30 frames at a time scale of 0: sound follows real time and not the game
    // clock.
    EXPECT_EQ(framesPlaying(), 30);
}

TEST_F(Player, SwitchingOffOrDestroyingThePlayerStopsItsSounds) {
    source->loop = true;
    source->play();
    source->playOneShot(blip);
    // Switching off silences the loop and the one-shot at once. Destroying the object, further
    // down, is given a frame to take effect.
    speaker->setActive(false);
    EXPECT_TRUE(audio->playing().empty());

    speaker->setActive(true);
    source->play();
    h->destroy(speaker);
    h.frames(1, kFrame);
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(Player, ASwitchedOffPlayerRefusesToPlay) {
    source->setEnabled(false);
    // The two refused calls below are of different kinds but share one log line.
    LogCapture log;
    source->play();
    source->playOneShot(blip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio->playing().empty());
    EXPECT_EQ(log.lines().size(), 1u) << "once per player, not once per call";
}

TEST_F(Player, PlayOnAwakePlaysEachTimeThePlayerIsSwitchedOn) {
    auto& other = h->createObject("logoSound");
    // Switched off before the player is added, so its clip and flag are set by the time it first
    // becomes active.
    other.setActive(false);
    auto* s = other.addComponent<AudioSource>();
    s->clip = blip;
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    other.setActive(true);
    EXPECT_TRUE(s->isPlaying());
    other.setActive(false);
    other.setActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Each switching on starts the clip anew, so there are two entries, though the first sound was
    // cut off.
    EXPECT_EQ(audio->history().size(), 2u);
    EXPECT_EQ(audio->history()[0].clip, "blip");
}

TEST_F(Player, AnEmptyClipPlaysNothing) {
    source->clip = nullptr;
    source->play();
    EXPECT_FALSE(source->isPlaying());
    // Nothing was started, so the history stays empty too, not only the list of running sounds.
    EXPECT_TRUE(audio->history().empty());
}

TEST(PlayerWithoutAudio, LogsOnceAndStaysSilent) {
    testing_support::HeadlessEngine h;
    auto& o = h->createObject("speaker");
    auto* s = o.addComponent<AudioSource>();
    // Made directly from a name and a length, since this engine has no audio module to load a file
    // with.
    s->clip = std::make_shared<platform::AudioClip>("made", 1.0f);
    LogCapture log;
    s->play();
    s->play();
    s->pause();
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // Four calls reach a player without an audio module, and together they log a single line.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PlayerInScene, FieldsComeFromTheSceneFile) {
    testing_support::HeadlessEngine h;
    auto& audio = h->addModule<AudioSystem>(*h, AudioOutput::Headless);
    h.content().write("Audio/music.wav", wavBytes(8000, 1, 8, 0.5));
    h.writeScene("S", R"({"objects": [{"name": "music", "components": [
        {"class": "AudioSource", "clip": "Audio/music.wav", "volume": 0.6, "loop": true, "playOnAwake": true}]}]})");
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    auto* s = h->find("music")->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    // Three seconds are six passes of the 0.5 s clip. There is still just one sound in the list,
    // so a loop goes on as the same sound and does not start new ones.
    h.runFor(3.0);
    ASSERT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.playing()[0].clip, "music");
    EXPECT_TRUE(audio.playing()[0].loop);
    EXPECT_FLOAT_EQ(audio.playing()[0].volume, 0.6f);
}

}  // namespace
