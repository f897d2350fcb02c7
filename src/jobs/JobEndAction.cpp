/*
 * Starts the end animation whenever the component is enabled and, through a sequence of its own,
 * shows clearObj 10 s later; either reference may be empty.
 */
#include "jobs/JobEndAction.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(JobEndAction) {
    f.field("animToPlay", &JobEndAction::animToPlay);
    f.field("clearObj", &JobEndAction::clearObj);
}

void JobEndAction::onEnable() {
    if (auto* a = animToPlay.get()) a->setBool("Play", true);
    startSequence(showClearLater());
}

platform::Sequence JobEndAction::showClearLater() {
    co_await platform::seconds(10.0);
    if (platform::Object* o = clearObj.get()) o->setActive(true);
}

}  // namespace wheelwise
