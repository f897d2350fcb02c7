/*
 * Keeps the list of breakables for a site and hands it, with the site, the job and the cleared_
 * flag, to the shared clearing functions.
 */
#include "targets/BreakableParent.h"

#include "platform/ComponentRegistry.h"
#include "targets/Breakable.h"
#include "targets/ClearingGroup.h"

namespace wheelwise {

WHEELWISE_REGISTER(BreakableParent) {
    f.field("breakables", &BreakableParent::breakables);
    f.field("connectedSite", &BreakableParent::connectedSite);
    f.field("connectedJob", &BreakableParent::connectedJob);
    f.op("CheckSiteClear", &BreakableParent::CheckSiteClear);
}

void BreakableParent::RemoveBreak(Breakable* br) {
    // Removal comes first, so that the check works on the list without this breakable.
    clearing::remove(breakables, br);
    CheckSiteClear();
}

void BreakableParent::CheckSiteClear() {
    clearing::checkClear(*this, breakables, connectedSite, connectedJob, cleared_, "All clear");
}

}  // namespace wheelwise
