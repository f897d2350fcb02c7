// The rain and snow cycle, on the engine's clock and its seeded random source: dry spells and
// showers within their bounds over many cycles, the remarks' timing, the drops left to fall,
// and a level with only rain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraWeather.h"
#include "dialogue/AudioCueController.h"
#include "dialogue/NewTextBox.h"
#include "platform/ParticleEmitter.h"
#include "scenery/SceneryFixture.h"

using namespace scenery_test;
using wheelwise::CameraWeather;

namespace {

// Builds a level with a weather camera, both effects switched off, and one spoken line for each
// kind of weather. `fields` goes into the CameraWeather component as JSON without a trailing
// comma. With `snow` false only the reference to the snow effect is left out: the Snow object
// stays, so watch() can still look it up.
std::string weatherScene(const std::string& fields, bool snow = true) {
    std::string s = R"(
      {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
         {"class": "Camera"},
         {"class": "CameraWeather", )" +
                    (fields.empty() ? "" : fields + ", ") +
                    std::string(snow ? R"("snowWeather": "@MainCamera/Snow", )" : "") +
                    R"("rainWeather": "@MainCamera/Rain"}],
       "children": [
         {"name": "Rain", "active": false, "position": [0, 6], "components": [
            {"class": "ParticleEmitter", "rate": 60, "spawnBox": [20, 1], "direction": -90, "streak": 0.03}]},
         {"name": "Snow", "active": false, "position": [0, 6], "components": [
            {"class": "ParticleEmitter", "rate": 20, "spawnBox": [20, 1], "direction": -90, "gravityScale": 0.05}]}]},
      {"name": "Box", "components": [{"class": "NewTextBox"}]},
      {"name": "Talk", "components": [{"class": "AudioCueController", "rainCues": ["@Talk/Rain"], "snowCues": ["@Talk/Snow"]}],
       "children": [
         {"name": "Rain", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_cue_rain_01"}]},
         {"name": "Snow", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_cue_snow_01"}]}]})";
    return s;
}

// What the cycle did: each change of the two effect objects and of their emission, in time.
struct Event {
    // Seconds since watch() began, not the engine's clock.
    double at;
    std::string what;  // "rain on", "rain emits off", "rain off", same for snow
};

// Records the weather as a list of changes, so that tests can check spells and showers after the
// run.
class Weather : public SceneryWorld {
protected:
    // Frames of 0.25 s (the clock's longest) until `seconds` have passed, noting every change.
    std::vector<Event> watch(double seconds, double frame = 0.25) {
        std::vector<Event> out;
        const double t0 = h->clock().time();
        platform::Object& rain = obj("MainCamera/Rain");
        platform::Object& snow = obj("MainCamera/Snow");
        auto* rainP = rain.getComponent<platform::ParticleEmitter>();
        auto* snowP = snow.getComponent<platform::ParticleEmitter>();
        // The state a freshly loaded scene has: both effects off, with emission enabled. If the
        // real state differs when watching begins, the difference is noted as an event on the
        // first frame.
        bool rainOn = false, snowOn = false, rainEmits = true, snowEmits = true;
        const int n = static_cast<int>(seconds / frame);
        for (int i = 0; i < n; ++i) {
            h.frames(1, frame);
            // Read after the frame, so a change can be stamped up to one frame late: 0.25 s at the
            // default step, 0.02 s in the finer runs.
            const double t = h->clock().time() - t0;
            auto note = [&](bool now, bool& was, const char* on, const char* off) {
                if (now != was) out.push_back({t, now ? on : off});
                was = now;
            };
            note(rain.activeSelf(), rainOn, "rain on", "rain off");
            note(snow.activeSelf(), snowOn, "snow on", "snow off");
            note(rainP->emissionEnabled, rainEmits, "rain emits", "rain emits off");
            note(snowP->emissionEnabled, snowEmits, "snow emits", "snow emits off");
        }
        return out;
    }
};

}  // namespace

TEST_F(Weather, DurationsStayWithinTheirBoundsOverManySeededCycles) {
    // Short bounds so that many cycles fit: dry 3..6 s, showers 2..5 s (upper bounds excluded).
    load(weatherScene(
        R"("minWeatherTime": 3, "maxWeatherTime": 6, "minTimeOff": 2, "maxTimeOff": 5)"));
    const std::vector<Event> events = watch(1500, 0.02);
    // A shower starts when its effect is on and emitting (a snow shower may follow another
    // while the last flakes still fall: the object is still on), and ends when emission stops.
    std::vector<double> starts, ends;
    // These start values match those in watch(), which reports only changes from them.
    bool falling[2] = {false, false}, active[2] = {false, false}, emits[2] = {true, true};
    int rains = 0, snows = 0;
    for (const Event& e : events) {
        const int k = e.what.starts_with("rain") ? 0 : 1;
        if (e.what.ends_with(" on")) active[k] = true;
        // "rain emits off" also ends with " off", so it must be excluded; otherwise the effect
        // object would count as switched off while its last drops still fall.
        if (e.what.ends_with(" off") && !e.what.ends_with("emits off")) active[k] = false;
        if (e.what.ends_with("emits")) emits[k] = true;
        if (e.what.ends_with("emits off")) emits[k] = false;
        // Both conditions are needed: the object stays on after emission stops, and emission can
        // be enabled while the object is off.
        const bool now = active[k] && emits[k];
        if (now && !falling[k]) {
            starts.push_back(e.at);
            (k == 0 ? rains : snows) += 1;
        }
        if (!now && falling[k]) ends.push_back(e.at);
        falling[k] = now;
    }
    // The longest cycle is 5 s dry and 4 s of shower, so 1500 s hold at least 166 of them.
    ASSERT_GT(starts.size(), 100u) << "many cycles";
    ASSERT_GE(starts.size(), ends.size());
    // Starts and ends alternate, and the run may stop in the middle of a shower, so there can be
    // one more start than ends, which makes the pairing by index below valid.
    ASSERT_LE(starts.size(), ends.size() + 1);
    EXPECT_GT(rains, 30);
    EXPECT_GT(snows, 30);
    // The frames are one physics step: times are exact to a step.
    const double tol = 0.045;
    EXPECT_GE(starts[0], 3 - tol);
    // The draws are whole seconds, 3, 4 or 5, so the first shower comes well before 6.
    EXPECT_LT(starts[0], 6 - tol) << "whole seconds below the upper bound";
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double shower = ends[i] - starts[i];
        EXPECT_GE(shower, 2 - tol) << "shower " << i;
        EXPECT_LE(shower, 4 + tol) << "shower " << i;
        if (i + 1 < starts.size()) {
            // Showers of both kinds share one list, so a dry spell runs from the end of either
            // kind to the next start of either kind.
            const double dry = starts[i + 1] - ends[i];
            EXPECT_GE(dry, 3 - tol) << "dry spell " << i;
            EXPECT_LE(dry, 5 + tol) << "dry spell " << i;
        }
    }
}

TEST_F(Weather, WithTheDefaultsTheFirstShowerComesBetween30And59Seconds) {
    for (int run = 0; run < 12; ++run) {  // the engine's random source goes on between loads
        SCOPED_TRACE(run);
        load(weatherScene(""));
        // The latest first shower comes at 59 s, so 61 s must contain an event.
        const std::vector<Event> events = watch(61);
        ASSERT_FALSE(events.empty());
        EXPECT_GE(events.front().at, 30 - 0.26);
        // A shower due at 59 s is noted by about 59.25, below the limit of 59.74, while one at 60
        // s would fail.
        EXPECT_LT(events.front().at, 60 - 0.26) << "never at 60";
    }
}

// The bounds leave one whole second each to draw: 1 s dry and 8 s of shower, long enough for the
// snow's remark at 7 s. The loop follows both effects frame by frame and checks the remarks and
// the time the last drops are given.
TEST_F(Weather, RainSpeaksAtOnceSnowSevenSecondsInAndTheirObjectsStayWhileTheDropsFall) {
    load(weatherScene(
        R"("minWeatherTime": 1, "maxWeatherTime": 2, "minTimeOff": 8, "maxTimeOff": 9)"));
    auto* cues = wheelwise::AudioCueController::instance.get();
    ASSERT_NE(cues, nullptr);
    auto* box = comp<wheelwise::NewTextBox>("Box");
    const auto* rainLine = comp<wheelwise::NewTextBoxMessage>("Talk/Rain");
    const auto* snowLine = comp<wheelwise::NewTextBoxMessage>("Talk/Snow");
    struct Effect {
        platform::Object* object;
        platform::ParticleEmitter* emitter;
        bool falling = false;  // emission on
        // Negative means no such time is noted.
        double start = -1, stop = -1;
        bool quietAtStart = false;
        int checkedFallOut = 0;
    };
    Effect rain{&obj("MainCamera/Rain"), comp<platform::ParticleEmitter>("MainCamera/Rain")};
    Effect snow{&obj("MainCamera/Snow"), comp<platform::ParticleEmitter>("MainCamera/Snow")};
    int rainLines = 0, snowLines = 0;
    // Runs until each of the four checks has happened twice; the frame limit only ends a run in
    // which one of them never comes.
    for (int i = 0; i < 60000 && (rainLines < 2 || snowLines < 2 || rain.checkedFallOut < 2 ||
                                  snow.checkedFallOut < 2);
         ++i) {
        // Read before the frame, since a remark made in that frame could change the timer. It
        // tells whether a remark was free to speak when the shower began.
        const bool quiet = cues->cueTimer() <= 0;
        frames(1);
        const double t = h->clock().time();
        for (Effect* e : {&rain, &snow}) {
            const bool falling = e->object->activeSelf() && e->emitter->emissionEnabled;
            if (falling && !e->falling) {
                e->start = t;
                e->quietAtStart = quiet;
                // A shower that begins while remarks must wait is not counted, as its line may
                // rightly stay unspoken.
                if (e == &rain && quiet) {
                    ++rainLines;
                    EXPECT_EQ(box->currentMessage(), rainLine) << "the rain's remark at once";
                }
                if (e == &snow) box->ResetTextBox();  // whatever spoke before is done
            }
            if (!falling && e->falling) e->stop = t;
            // Checked once the object goes off after emission stopped. If a new shower starts
            // before that, the object stays on and the next stop replaces the old time, so only
            // the last stop is measured.
            if (e->stop > 0 && !e->object->activeSelf()) {
                const double fallOut =
                    e == &rain ? CameraWeather::kRainFallOut : CameraWeather::kSnowFallOut;
                EXPECT_NEAR(t - e->stop, fallOut, 0.03) << (e == &rain ? "rain" : "snow");
                ++e->checkedFallOut;
                e->stop = -1;
            }
            e->falling = falling;
        }
        // Snow speaks 7 s into its shower (when remarks may speak).
        if (snow.falling && snow.quietAtStart && snow.start > 0) {
            const double in = t - snow.start;
            // Nothing is checked between 6.95 and 7.05 s, where the remark may fall on either side
            // of a frame.
            if (in < 6.95) {
                EXPECT_NE(box->currentMessage(), snowLine) << "not before 7 s";
            }
            if (in > 7.05 && in < 7.1) {
                EXPECT_EQ(box->currentMessage(), snowLine) << "the snow's remark 7 s in";
                ++snowLines;
                // Ends the check for this shower, so that its remark is counted once and not again
                // in the next frames of the window.
                snow.quietAtStart = false;
            }
        }
    }
    // Repeats the loop's goals, so a run stopped by the frame limit fails here.
    EXPECT_GE(rainLines, 2);
    EXPECT_GE(snowLines, 2);
    EXPECT_GE(rain.checkedFallOut, 2);
    EXPECT_GE(snow.checkedFallOut, 2);
}

TEST_F(Weather, WithOnlyRainItStaysDryOnceSnowIsDrawn) {
    load(weatherScene(
        R"("minWeatherTime": 1, "maxWeatherTime": 2, "minTimeOff": 1, "maxTimeOff": 2)", false));
    auto* weather = comp<CameraWeather>("MainCamera");
    // With 1 s dry and 1 s of rain a cycle takes about 2 s, so 600 s allow some 300 draws, and one
    // of them being snow is practically certain.
    runFor(600);
    EXPECT_FALSE(weather->cycling()) << "a snow draw with no snow ends the cycle";
    const std::vector<Event> events = watch(100, 0.02);
    // An empty list also shows that the rain had been left off with its emission enabled, the
    // state watch() starts from.
    EXPECT_TRUE(events.empty()) << "dry from then on";
    EXPECT_FALSE(obj("MainCamera/Rain").activeSelf());
}

TEST_F(Weather, SwitchedOffInTheSceneThereIsNoWeather) {
    // With these bounds the first shower would come after 1 s, so 30 s without a change shows that
    // the switch holds the weather back.
    load(weatherScene(R"("enableWeather": false, "minWeatherTime": 1, "maxWeatherTime": 2)"));
    EXPECT_TRUE(watch(30).empty());
    EXPECT_FALSE(comp<CameraWeather>("MainCamera")->cycling());
}
