#include "targets/Tree.h"

#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "targets/TreeParent.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(Tree) {
    f.field("treeTop", &Tree::treeTop);
    f.field("treeBase", &Tree::treeBase);
    f.field("treeLog", &Tree::treeLog);
    f.field("vfx", &Tree::vfx);
    f.field("tParent", &Tree::tParent);
    f.field("keepLogsAfter", &Tree::keepLogsAfter);
    f.field("vSwitch", &Tree::vSwitch);
    f.field("connectedSite", &Tree::connectedSite);
    f.field("tapMessage", &Tree::tapMessage);
    f.op("CutTree", &Tree::CutTree);
}

namespace {

constexpr int kLogOrder = 4;   // logs come out in front of what stood around the tree
constexpr float kLogLift = 2;  // units
constexpr float kLogTorque = 300;
constexpr float kLogRotation = 0.9f;  // degrees

}  // namespace

void Tree::onTouchDown() {
    if (NewTextBoxMessage* m = tapMessage.get()) m->StartTextBox();
}

void Tree::CutTree() {
    // The saw may hold a tree another saw (or a second call) has already cut.
    if (cut_) return;
    cut_ = true;
    platform::Log::info("Cut");
    if (platform::Object* o = treeTop.get()) engine().destroy(o);
    if (platform::Object* o = treeBase.get()) engine().destroy(o);
    // The logs come free before the group hears of it: a group that reports its last tree
    // destroys itself, and with it whatever is still below it.
    for (const auto& ref : treeLog)
        if (platform::Object* log = ref.get()) freeLog(*log);
    if (TreeParent* group = tParent.get()) group->RemoveTree(this);
    if (JobSite* site = connectedSite.get())
        if (SiteMission* job = site->activeMission.get()) job->JobDone(nullptr);
    engine().destroy(&object());
}

void Tree::freeLog(platform::Object& log) {
    const float shrink = engine().randomRange(-0.4f, -0.2f);
    if (keepLogsAfter) log.setParent(nullptr);
    if (auto* c = log.getComponent<Collectible>()) c->setEnabled(true);
    for (auto* collider : log.getComponents<platform::Collider2D>()) collider->setEnabled(true);
    auto* body = log.getComponent<platform::Rigidbody2D>();
    if (body) body->setBodyType(platform::BodyType::Dynamic);
    // The log's own picture comes to the front; details drawn on it stay just above it.
    for (auto* d : log.getComponents<platform::Drawable>()) d->orderInLayer = kLogOrder;
    for (platform::Object* child : log.children())
        for (auto* d : child->getComponentsInChildren<platform::Drawable>(true))
            d->orderInLayer = kLogOrder + 1;
    const platform::Vec3 p = log.position();
    log.setPosition(platform::Vec3{p.x, p.y + kLogLift, p.z});
    if (body) body->addTorque(kLogTorque);
    log.setRotation(kLogRotation);
    const platform::Vec2 s = log.localScale();
    log.setLocalScale({s.x + shrink, s.y + shrink});
    if (VehicleSwitch* vs = vSwitch.get()) vs->bdCollect.emplace_back(&log);
}

}  // namespace wheelwise
