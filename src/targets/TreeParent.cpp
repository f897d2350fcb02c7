/*
 * Takes each cut tree off the list and runs the shared group check after it.
 */
#include "targets/TreeParent.h"

#include "platform/ComponentRegistry.h"
#include "targets/ClearingGroup.h"
#include "targets/Tree.h"

namespace wheelwise {

WHEELWISE_REGISTER(TreeParent) {
    f.field("trees", &TreeParent::trees);
    f.field("connectedSite", &TreeParent::connectedSite);
    f.field("connectedJob", &TreeParent::connectedJob);
    f.op("CheckSiteClear", &TreeParent::CheckSiteClear);
}

void TreeParent::RemoveTree(Tree* tr) {
    clearing::remove(trees, tr);
    CheckSiteClear();
}

// With one of three trees cut, two remain and nothing happens; the third cut empties the list, and
// cleared_ then blocks a second report.
void TreeParent::CheckSiteClear() {
    clearing::checkClear(*this, trees, connectedSite, connectedJob, cleared_, "");
}

}  // namespace wheelwise
