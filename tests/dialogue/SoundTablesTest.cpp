/*
 * Checks the small components that play sounds from a table or on a press: voice lines, menu
 * clicks, the music switch and a touched prop. The tests call a component directly and read the
 * result from the audio system, whose history lists what was started and whose playing() lists
 * what sounds now. The fixture's music runs from the moment the scene loads, so it appears in
 * both. An index without a usable clip ends in a log entry and no sound.
 */
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "dialogue/ClickableSoundEffect.h"
#include "dialogue/GeneralVO.h"
#include "dialogue/MenuSounds.h"
#include "dialogue/MusicPlayerController.h"
#include "platform/Log.h"

using platform::AudioSource;
using platform::LogCapture;
using wheelwise::ClickableSoundEffect;
using wheelwise::GeneralVO;
using wheelwise::MenuSounds;
using wheelwise::MusicPlayerController;

namespace {

class SoundTables : public dialogue_test::DialogueFixture {
protected:
    // The voice table has four entries with the last one null, so index 3 is in range but empty
    // and 4 is out of range. NoPlayer has a clip but no player to play it, and EmptyMenu has a
    // player but no clips.
    SoundTables() {
        load(R"(
            {"name": "VO", "components": [{"class": "AudioSource"}, {"class": "GeneralVO", "voPlayer": "@VO",
                 "generalSounds": ["Audio/Voice/a.wav", "Audio/Voice/b.wav", "Audio/Voice/c.wav", null]}]},
            {"name": "NoPlayer", "components": [{"class": "GeneralVO", "generalSounds": ["Audio/Voice/a.wav"]}]},
            {"name": "Menu", "components": [{"class": "AudioSource"}, {"class": "MenuSounds", "soundPlayer": "@Menu",
                 "menuSounds": ["Audio/radio_on.wav", "Audio/radio_off.wav"]}]},
            {"name": "EmptyMenu", "components": [{"class": "AudioSource"}, {"class": "MenuSounds", "soundPlayer": "@EmptyMenu"}]},
            {"name": "Switch", "components": [{"class": "MusicPlayerController", "audioSource": "@Music"}]},
            {"name": "Prop", "components": [{"class": "AudioSource", "clip": "Audio/Voice/c.wav"},
                 {"class": "ClickableSoundEffect", "maxClicks": 3, "audioSource": "@Prop", "audioSource2": "@Prop/Second"}],
             "children": [{"name": "Second", "components": [{"class": "AudioSource", "clip": "Audio/radio_off.wav"}]}]}
        )");
    }
};

TEST_F(SoundTables, GeneralVoicePlaysItsStateClipsOneAtATime) {
    auto* vo = get<GeneralVO>("VO");
    vo->PlayStateSound(GeneralVO::zv_soft_touch_01);
    EXPECT_EQ(radioClip(), "") << "not on the radio";
    EXPECT_TRUE(get<AudioSource>("VO")->isPlaying());
    vo->PlayStateSound(GeneralVO::zv_vfx_01);
    ASSERT_TRUE(vo->currentSound);
    EXPECT_EQ(vo->currentSound->name(), "b");
    // A count of three would mean that the first voice was still sounding under the second.
    EXPECT_EQ(audio->playing().size(), 2u) << "music and the one voice: the first line was stopped";
}

// The pick falls on entry 2, clip "c", or on the empty entry 3. With even chances, 40 rounds miss
// one of them about twice in 10^12 runs.
TEST_F(SoundTables, JobClearPicksOneOfTheTwoLines) {
    auto* vo = get<GeneralVO>("VO");
    int seen[2] = {0, 0};
    for (int i = 0; i < 40; ++i) {
        // The capture is new each round so that an old warning is not counted again. The warning
        // is tested before the clip because a skipped entry leaves "c" current, and the other
        // order would count that round as a played "c".
        LogCapture log;
        vo->PlayJobClear();
        // Entry 3 is empty in this table: logged and skipped, the last clip stays current.
        if (log.hasContaining(platform::LogLevel::Warning, "clip 3 is empty"))
            ++seen[1];
        else if (vo->currentSound && vo->currentSound->name() == "c")
            ++seen[0];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[0] + seen[1], 40);
}

TEST_F(SoundTables, BadIndexesAndEmptyTablesAreLoggedAndSkipped) {
    struct Case {
        const char* table;
        int index;
        const char* log;
    };
    const Case cases[] = {
        {"VO", -1, "GeneralVO: no clip -1 (the table has 4)"},
        {"VO", 4, "GeneralVO: no clip 4 (the table has 4)"},
        {"Menu", 2, "MenuSounds: no clip 2 (the table has 2)"},
        {"EmptyMenu", 0, "MenuSounds: the clip table is empty"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Clears away the music and earlier cases, so any entry left afterwards comes from this
        // call.
        audio->clearHistory();
        // Each object carries one of the two components, so one lookup gives null and a single
        // call is made per case.
        if (auto* vo = get<GeneralVO>(c.table)) vo->PlayStateSound(c.index);
        if (auto* menu = get<MenuSounds>(c.table)) menu->PlaySound(c.index);
        EXPECT_TRUE(log.has(c.log)) << c.table << " " << c.index;
        EXPECT_TRUE(audio->history().empty()) << c.table << " " << c.index;
    }
    LogCapture log;
    // Index 0 holds a clip, so the missing player is what keeps this silent. The history is still
    // empty from the last round.
    get<GeneralVO>("NoPlayer")->PlayStateSound(0);
    EXPECT_TRUE(audio->history().empty());
}

TEST_F(SoundTables, MenuClicks) {
    // The constants are positions in the table: menu_choice is the second entry and start the
    // first.
    get<MenuSounds>("Menu")->PlaySound(MenuSounds::menu_choice);
    EXPECT_EQ(started("radio_off"), 1);
    get<MenuSounds>("Menu")->PlaySound(MenuSounds::start);
    EXPECT_EQ(started("radio_on"), 1);
}

TEST_F(SoundTables, MusicSwitch) {
    auto* music = get<AudioSource>("Music");
    ASSERT_TRUE(music->isPlaying());
    get<MusicPlayerController>("Switch")->StopMusic();
    EXPECT_FALSE(music->isPlaying());
    get<MusicPlayerController>("Switch")->PlayMusic();
    EXPECT_TRUE(music->isPlaying());
}

// The first sound follows each touch. The second comes when the count reaches maxClicks, here at
// presses 3 and 6, which is what the whole-number division press / 3 gives.
TEST_F(SoundTables, ATouchedPropSoundsEveryTimeAndTheSecondSoundEveryThirdPress) {
    auto* prop = get<ClickableSoundEffect>("Prop");
    int second = 0;
    for (int press = 1; press <= 7; ++press) {
        h->input().pushPointerDown({10, 10});
        h.frames(1, dialogue_test::kDt);  // the press is this frame's
        prop->onTouchDown();
        second = started("radio_off");
        EXPECT_EQ(started("c"), press);
        EXPECT_EQ(second, press / 3) << "press " << press;
        // The release gets a frame of its own, so the next round counts as a new press.
        h->input().pushPointerUp({10, 10});
        h.frames(1, dialogue_test::kDt);
    }
    // The count starts again after every third press: 7 is 3 + 3 + 1, which leaves 1.
    EXPECT_EQ(prop->clicks(), 1);
    prop->onTouchDown();  // no press in this frame: sounds, but is not counted
    EXPECT_EQ(started("c"), 8);
    EXPECT_EQ(prop->clicks(), 1);
}

}  // namespace
