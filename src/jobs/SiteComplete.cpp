/*
 * Closes the overlay in two steps: Close only triggers the animator's exit, and the object stays
 * active until Deactivate switches it off.
 */
#include "jobs/SiteComplete.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(SiteComplete) {
    f.field("anim", &SiteComplete::anim);
    f.op("Close", &SiteComplete::Close);
    f.op("Deactivate", &SiteComplete::Deactivate);
}

void SiteComplete::Close() {
    if (auto* a = anim.get()) a->setTrigger("Exit");
}

void SiteComplete::Deactivate() {
    object().setActive(false);
}

}  // namespace wheelwise
