/*
 * Counts deliveries down, or waits for one arrival, and runs the win reaction once. The timer is
 * first drawn in awake, the sound sources are looked up by tag in start, and update runs the
 * countdown; the rest is driven from outside through CheckWinConditions, which calls win. isTimed
 * is also the countdown's run switch: running out and winning both clear it, and the display then
 * keeps its last text.
 */
#include "jobs/Mission.h"

#include <cmath>

#include "dialogue/GeneralVO.h"
#include "jobs/CollectibleSounds.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UIText.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(Mission) {
    f.field("playerVehicle", &Mission::playerVehicle);
    f.field("isDelivery", &Mission::isDelivery);
    f.field("isDestinationOnly", &Mission::isDestinationOnly);
    f.field("deliverableCount", &Mission::deliverableCount);
    f.field("isTimed", &Mission::isTimed);
    f.field("timerObj", &Mission::timerObj);
    f.field("secondsText", &Mission::secondsText);
    f.field("minuteText", &Mission::minuteText);
    f.field("timeInSeconds", &Mission::timeInSeconds);
    f.field("activateOnWin", &Mission::activateOnWin);
    f.field("pauseGameOnWin", &Mission::pauseGameOnWin);
    f.field("collectTally", &Mission::collectTally);
    f.op("CheckWinConditions", &Mission::CheckWinConditions);
}

namespace {
std::string whole(float v) {
    // The cast drops the fraction, so 40.0 is written as "40" and not "40.000000".
    return std::to_string(static_cast<long long>(v));
}
}  // namespace

void Mission::awake() {
    // A mission starts the game running, also after the pause of the last one's win.
    engine().clock().setTimeScale(1);
    if (!isTimed) return;
    splitTime();
    showTime(false);
    if (platform::Object* t = timerObj.get()) t->setActive(true);
}

void Mission::start() {
    if (platform::Object* g = engine().findWithTag("GeneralSFX")) {
        genSource_ = g->getComponent<platform::AudioSource>();
        genSounds_ = g->getComponent<CollectibleSounds>();
    }
    // Each lookup may find nothing; the references then stay empty and win skips that sound.
    if (platform::Object* vo = engine().findWithTag("VO")) {
        voTable_ = vo->getComponent<GeneralVO>();
    }
    if (platform::UIText* tally = collectTally.get())
        tally->SetText(std::to_string(deliverableCount));
}

void Mission::update() {
    if (!isTimed) return;
    timeInSeconds -= engine().clock().deltaTime();
    // Clamped before the split below, so a frame that overshoots shows 0 and 00 rather than
    // negative numbers. Clearing isTimed makes this branch run once, while this last frame is
    // still drawn.
    if (timeInSeconds <= 0) {
        timeInSeconds = 0;
        platform::Log::info("Time over");
        isTimed = false;
    }
    splitTime();
    showTime(true);
}

void Mission::splitTime() {
    // 100 seconds give 1 and 40. Both parts are rounded down, so 59.9 seconds show as 0 and 59.
    minutes_ = std::floor(timeInSeconds / 60);
    seconds_ = std::floor(std::fmod(timeInSeconds, 60.0f));
}

void Mission::showTime(bool leadingZero) {
    if (platform::UIText* m = minuteText.get()) m->SetText(whole(minutes_));
    if (platform::UIText* s = secondsText.get()) {
        std::string text = whole(seconds_);
        // At the start only a round minute gets its second digit ("00"); while counting, every
        // value below ten does ("09").
        if (leadingZero ? seconds_ < 10 : seconds_ == 0)
            text = leadingZero ? "0" + text : text + "0";
        s->SetText(text);
    }
}

void Mission::CheckWinConditions() {
    bool won = false;
    if (isDelivery) {
        --deliverableCount;
        if (platform::UIText* tally = collectTally.get())
            tally->SetText(std::to_string(deliverableCount));
        // Only exactly 0 wins, so deliverableCount has to start at 1 or more: from 2, the second
        // report wins. Later reports still lower the count and the tally.
        won = deliverableCount == 0;
    } else {
        // isDestinationOnly counts only when isDelivery is false; with both false, no report wins.
        won = isDestinationOnly;
    }
    if (!won) return;
    gameWon_ = true;
    // A parked vehicle reports on every physics step, so without this check the sounds and the
    // brake would start again each time.
    if (wonOnce_) return;
    wonOnce_ = true;
    win();
}

void Mission::win() {
    isTimed = false;
    platform::Log::info("We win yayaya");
    platform::AudioSource* player = genSource_.get();
    CollectibleSounds* sounds = genSounds_.get();
    if (player && sounds)
        if (auto clip = sounds->clip(CollectibleSound::job_clear)) player->play(clip);
    const bool first = engine().randomRange(0, 2) == 1;
    if (GeneralVO* vo = voTable_.get())
        vo->PlayStateSound(first ? GeneralVO::zv_job_clear_01 : GeneralVO::zv_job_clear_02);
    if (pauseGameOnWin) engine().clock().setTimeScale(0);
    if (platform::Object* v = playerVehicle.get())
        if (auto* car = v->getComponent<CarController2D>()) car->brake();
    if (platform::Object* a = activateOnWin.get()) a->setActive(true);
}

}  // namespace wheelwise
