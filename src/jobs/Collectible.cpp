/*
 * Drives one loose object of a job: its highlight and hint arrow, its reaction to touches and
 * contacts, and its removal once collected. Ground contact starts a short wait that ends in a hint
 * arrow, provided the object is still wanted and not held; leaving the ground or being hooked
 * takes the arrow away. wantedNow compares the job site's active mission with the current vehicle
 * and decides both highlight and arrow. Shared sounds, camera and tips are found by start and
 * tested at each use, since a level may lack them. Timed steps run as named sequences with a flag
 * beside them, which must be put right whenever a sequence is cut short.
 */
#include "jobs/Collectible.h"

#include <string>

#include "dialogue/NewTextBoxMessage.h"
#include "dialogue/UIHintVolume.h"
#include "jobs/CollectibleSounds.h"
#include "jobs/CollectibleText.h"
#include "jobs/ContactBody.h"
#include "jobs/HintIcon.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/TerrainInfo.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

namespace {
// Indexed by the value of ObjectType, so the order must follow the enum. A missing entry would
// leave a null pointer at the end. The spellings are the names enumNames hands out.
constexpr const char* kNames[kObjectTypeCount] = {
    "nonspecific",
    "beam_tall",
    "crate_tools",
    "stone_tall",
    "telescope_lens",
    "carpet",
    "soil_side",
    "raccoon",
    "cow",
    "garbage",
    "couch",
    "matress",
    "chair",
    "dirt",
    "log",
    "debris",
    "old_playground",
    "clock",
    "roof",
    "statue_elephant",
    "bowling_pins",
    "helium_tank",
    "lumber_bunch",
    "balloon_pile",
    "fridge",
    "speedboat",
    "luggage",
    "asphault_bag",
    "rock_pile",
    "jet",
    "small_plant",
    "fishsign",
    "secret_package",
    "construction_tree",
    "weather_vane",
    "dead_fish",
    "paint_buckets",
    "gravel",
    "sand",
    "sawdust_pile",
    "balloon_group",
    "bricks_palette",
    "tipped_crane",
    "giant_saw",
    "front_door",
    "column",
    "statue",
    "tool_box",
    "brick",
    "obelisk",
    "old_cannon",
    "sphinx",
    "barrel",
    "treasure",
    "cement_bag",
    "rock",
    "telescope_lens_heli",
    "fun_block",
    "soccerball",
    "garbage_special",
    "barrel_special",
};

// A quick tap is a release at most this long after the touch; the small margin absorbs the
// rounding of frame times so a tap of exactly 0.1 s counts.
constexpr double kTapSeconds = 0.1 + 1e-3;
constexpr float kHintHeight = 3;
constexpr const char* kHintArrowTemplate = "Prefabs/Hints/HintArrow";

// Ground is whatever has a TerrainInfo on its body; a contact without a collider is not ground.
bool isGround(const platform::Collision2D& c) {
    return c.collider && componentOnBody<TerrainInfo>(*c.collider) != nullptr;
}

}  // namespace

// The range check covers values cast from plain numbers: -1 or kObjectTypeCount gives "unknown"
// instead of a read past the table.
const char* objectTypeName(ObjectType t) noexcept {
    auto i = static_cast<int>(t);
    return i >= 0 && i < kObjectTypeCount ? kNames[i] : "unknown";
}

// The parameter's value is never used; its type alone selects this overload.
std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> enumNames(ObjectType) {
    std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> out{};
    for (int i = 0; i < kObjectTypeCount; ++i)
        out[static_cast<std::size_t>(i)] = {kNames[i], static_cast<ObjectType>(i)};
    return out;
}

WHEELWISE_REGISTER(Collectible) {
    f.field("type", &Collectible::type);
    f.field("highlightedObj", &Collectible::highlightedObj);
    f.field("spawnObjectOnCollected", &Collectible::spawnObjectOnCollected);
    f.field("collectedObject", &Collectible::collectedObject);
    f.field("originalMass", &Collectible::originalMass);
    f.field("originalPosition", &Collectible::originalPosition);
    f.field("gtTextDisplay", &Collectible::gtTextDisplay);
    f.field("gtCount", &Collectible::gtCount);
    f.field("enableHintArrow", &Collectible::enableHintArrow);
    f.field("enableDieOnCollected", &Collectible::enableDieOnCollected);
    f.field("overrideSFX", &Collectible::overrideSFX);
    f.field("jobSitePosition", &Collectible::jobSitePosition);
    f.field("approachText", &Collectible::approachText);
    f.field("tapOk", &Collectible::tapOk);
    f.op("FoundCollectible", &Collectible::FoundCollectible);
    f.op("Collected", &Collectible::Collected);
    f.op("ResetPosition", &Collectible::ResetPosition);
    f.op("CallText", &Collectible::CallText);
}

// Only x is tested, so a scene value of (0, 5) is replaced by the object's position too.
void Collectible::awake() {
    // A place set in the scene with x = 0 means "where it stands".
    if (originalPosition.x == 0) originalPosition = object().position();
}

// Finds the level's shared objects by tag once, so contacts and touches need not search.
void Collectible::start() {
    if (platform::Object* g = engine().findWithTag("GeneralSFX")) {
        genSFX_ = g;
        genSource_ = g->getComponent<platform::AudioSource>();
        genSounds_ = g->getComponent<CollectibleSounds>();
    }
    if (auto* rb = object().getComponent<platform::Rigidbody2D>()) {
        oldDrag_ = rb->linearDamping();
        oldAngDrag_ = rb->angularDamping();
    }
    hintTemplate_ = engine().findWithTag("Hint");
    camera_ = platform::Camera::main(engine());
    if (platform::Object* t = engine().findWithTag("UITips"))
        tips_ = t->getComponent<CollectibleText>();
}

// An object without a site is wanted by everyone. With a site, a missing JobSite or active mission
// means not wanted, and so does a job meant for another vehicle than the current one.
bool Collectible::wantedNow() const {
    platform::Object* sitePoint = jobSitePosition.get();
    if (!sitePoint) return true;
    const JobSite* site = sitePoint->getComponent<JobSite>();
    const SiteMission* job = site ? site->activeMission.get() : nullptr;
    // A site keeps its last job as the active one once all are done: that one is over.
    return job && site->isListed(job) && job->jobVehicle == VehicleSwitch::currentVehicle;
}

void Collectible::onEnable() {
    // Without a site the highlight stays as the scene set it.
    if (!jobSitePosition) return;
    RefreshHighlight();
}

void Collectible::RefreshHighlight() {
    const bool wanted = wantedNow();
    if (platform::Object* h = highlightedObj.get()) h->setActive(wanted);
    // Also silences the approach text, which showApproachText refuses while this is set.
    disabledHighlight = !wanted;
    // A delivered job's things (back when the level is played again, or the ones left over)
    // do not point the child at a job that takes nothing more.
    if (!wanted) removeHintArrow();
}

// preparingHint_ has to be lowered here: left set after its sequence was cut off, it would keep
// later ground contacts from starting a new hint.
void Collectible::onDisable() {
    // The timed steps end with the object: finish what they would have finished.
    preparingHint_ = false;
    clearThumpNow();
    // Otherwise an object switched off during the tap's short freeze would come back locked in
    // place.
    if (frozenByTap_) {
        if (auto* rb = object().getComponent<platform::Rigidbody2D>())
            rb->setConstraints(savedFreeze_[0], savedFreeze_[1], savedFreeze_[2]);
        frozenByTap_ = false;
    }
}

void Collectible::update() {
    HintIcon* icon = hintIcon_.get();
    if (icon && hintArrow_ && enableHintArrow && inView(ownCollider()))
        icon->dir = HintDirection::on;
}

void Collectible::onDestroy() {
    removeHintArrow();
}

// --- touch ----------------------------------------------------------------------------------

void Collectible::onTouchDown() {
    // The fire button counts as a touch as well as the pointer.
    const platform::Input& in = engine().input();
    if (!in.pointerDown() && !in.fire1Down()) return;
    // Unscaled time, so the length of a tap does not depend on the game's time scale.
    lastTouch_ = engine().clock().unscaledTime();
    if (approachText) {
        // The first touch always asks for the text; later ones do so only on a draw above 0.6. The
        // first touch is used up even when the highlight is off and the text is held back.
        if (firstTouch_) {
            firstTouch_ = false;
            platform::Log::info("Play first text");
            showApproachText();
        } else if (engine().randomValue() > 0.6f) {
            showApproachText();
        }
    }
    // Touching an object that hangs from the helicopter makes the hook let go.
    leaveHelicopter();
}

void Collectible::onTouchUp() {
    const platform::Input& in = engine().input();
    if (!in.pointerUp() && !in.fire1Down()) return;
    // The limit works out at 0.101 s: a release after 0.1005 s is a tap, one after 0.102 s is not.
    if (!tapOk || engine().clock().unscaledTime() - lastTouch_ > kTapSeconds) return;
    platform::Object* drop = engine().findWithTag("DropArea");
    if (!drop) return;
    dropArea_ = drop;
    sendToDropArea(*drop);
}

void Collectible::showApproachText() {
    if (disabledHighlight) return;
    if (NewTextBoxMessage* text = approachText.get()) text->StartTextBox();
}

void Collectible::leaveHelicopter() {
    platform::Object* hook = attachedHelicopter.get();
    if (!hook) return;
    if (auto* pickup = hook->getComponent<HelicopterPickUp>()) pickup->Drop();
}

void Collectible::sendToDropArea(platform::Object& dropArea) {
    removeHintArrow();
    const platform::Vec3 at = dropArea.position();
    // Only x and y come from the drop area. With the area at (4, 2, 0) and the object at z = -1,
    // it lands at (4, 2, -1).
    object().setPosition(platform::Vec3{at.x, at.y, object().position().z});
    auto* rb = object().getComponent<platform::Rigidbody2D>();
    if (!rb) return;
    // Held still for a moment so it does not fly off with the speed it had.
    if (!frozenByTap_) savedFreeze_ = {rb->freezeX(), rb->freezeY(), rb->freezeRotation()};
    // While this is set, a second tap does not save the constraints again. It would save the
    // frozen state, and the body would never be released.
    frozenByTap_ = true;
    rb->setVelocity({});
    rb->setAngularVelocity(0);
    rb->setConstraints(true, true, true);
    // A repeated tap restarts the wait, so the hold lasts its full time from the last tap.
    stopSequence("Unfreeze");
    startSequence("Unfreeze", unfreezeLater());
}

platform::Sequence Collectible::unfreezeLater() {
    co_await platform::seconds(0.1);
    if (auto* rb = object().getComponent<platform::Rigidbody2D>())
        rb->setConstraints(savedFreeze_[0], savedFreeze_[1], savedFreeze_[2]);
    frozenByTap_ = false;
}

// --- contacts -------------------------------------------------------------------------------

void Collectible::onCollisionEnter2D(const platform::Collision2D& collision) {
    // The sound and the ground handling are independent: a contact with anything may thump, but
    // only ground goes on to the hint and the layer.
    platform::AudioSource* player = genSource_.get();
    CollectibleSounds* sounds = genSounds_.get();
    if (player && sounds && !overrideSFX) {
        platform::AudioClipRef thump = sounds->clip(CollectibleSound::job_collectible_thump);
        // The source is shared. While the thump is still its clip, further contacts do not restart
        // it; clearing the clip after the thump's length makes the next contact audible again.
        if (thump && player->clip != thump) {
            player->clip = thump;
            player->play();
            thumpPending_ = true;
            stopSequence("Thump");
            startSequence("Thump", clearThumpLater(thump->length()));
        }
    }
    // An object that already has its arrow has been through the steps below.
    if (!isGround(collision) || hintArrow_) return;
    // An object that bounces makes several contacts within the wait; the flag keeps them to one
    // sequence.
    if (!preparingHint_) startSequence("Hint", prepareHintArrow());
    if (platform::Object* h = highlightedObj.get())
        if (auto* anim = h->getComponent<platform::Animator>()) {
            anim->setBool("NoOutline", true);
            anim->setBool("PlussOutline", true);
            anim->setBool("FullOutline", true);
        }
    // Carried loads and tree logs keep their own layers on the ground.
    const int layer = object().layer();
    if (layer != kLayerCarried && layer != kLayerTreeLog) object().setLayer(kLayerOnGround);
}

void Collectible::onCollisionExit2D(const platform::Collision2D& collision) {
    if (!isGround(collision) || !inView(ownCollider())) return;
    // The arrow is faded out, not destroyed. Dropping the handles at once lets the next ground
    // contact prepare a new arrow while the old one fades.
    if (platform::Object* arrow = hintArrow_.get()) {
        if (auto* anim = arrow->getComponent<platform::Animator>()) anim->setBool("FadeOut", true);
        hintArrow_.reset();
        hintIcon_.reset();
    }
    // A load riding in a bed keeps its carried layer when it brushes the ground.
    if (object().layer() == kLayerCarried) return;
    // Matches anywhere in the name, so a log with a number or suffix added still counts.
    const bool treeLog = object().name().find("Tree Log") != std::string::npos;
    object().setLayer(treeLog ? kLayerTreeLog : kLayerLoose);
}

platform::Sequence Collectible::clearThumpLater(float seconds) {
    co_await platform::seconds(seconds);
    clearThumpNow();
}

void Collectible::clearThumpNow() {
    // Lets both the timed step and onDisable call this; whichever comes second does nothing.
    if (!thumpPending_) return;
    thumpPending_ = false;
    platform::AudioSource* player = genSource_.get();
    CollectibleSounds* sounds = genSounds_.get();
    // Only our thump: another sound set since then is not ours to clear.
    if (player && sounds && player->clip == sounds->clip(CollectibleSound::job_collectible_thump))
        player->clip = nullptr;
}

// --- the hint arrow -------------------------------------------------------------------------

platform::Sequence Collectible::prepareHintArrow() {
    preparingHint_ = true;
    co_await platform::seconds(0.5);
    // Lowered before the checks, so that every early exit below leaves the object able to try
    // again.
    preparingHint_ = false;
    // Asked after the wait because the object may have been picked up, or the job or vehicle
    // changed, in that half second.
    if (holding || attachedHelicopter || !enableHintArrow || hintArrow_ || !wantedNow()) co_return;
    // The level's marker says the level shows arrows; the arrow itself is one template.
    if (!hintTemplate_) co_return;
    const platform::Vec3 p = object().position();
    // The arrow stands 3 units above the object: one at (2, 1) gets its arrow at (2, 4).
    platform::Object* arrow =
        engine().instantiate(kHintArrowTemplate, {p.x, p.y + kHintHeight}, 0, &object());
    if (!arrow) co_return;
    arrow->setActive(true);
    hintArrow_ = arrow;
    if (auto* icon = arrow->getComponent<HintIcon>()) {
        icon->parentObj = &object();
        hintIcon_ = icon;
    }
}

void Collectible::Hooked() {
    // Stopping the sequence skips the line that lowers its flag, so that is done here. Without the
    // stop, an arrow could still appear after the object was hooked.
    stopSequence("Hint");
    preparingHint_ = false;
    removeHintArrow();
}

void Collectible::removeHintArrow() {
    if (platform::Object* arrow = hintArrow_.get()) engine().destroy(arrow);
    // Cleared even when the arrow had already gone, so calling this again is harmless.
    hintArrow_.reset();
    hintIcon_.reset();
}

// --- helpers ----------------------------------------------------------------------------------

platform::Collider2D* Collectible::ownCollider() const {
    // Kept while it is there and still the solid one: update asks every frame.
    if (platform::Collider2D* c = ownCollider_.get(); c && !c->isTrigger()) return c;
    platform::Collider2D* found = nullptr;
    for (auto* c : object().getComponents<platform::Collider2D>())
        if (!c->isTrigger()) {
            found = c;
            break;
        }
    // A trigger is only the fallback and is not remembered, so a solid collider that turns up
    // later is still found.
    if (!found) return object().getComponent<platform::Collider2D>();
    ownCollider_ = found;
    return found;
}

// False as well when there is no camera or the collider has no shape to take bounds from. Before
// start has found the camera, nothing counts as in view.
bool Collectible::inView(const platform::Collider2D* collider) const {
    const platform::Camera* cam = camera_.get();
    if (!cam || !collider || !collider->hasShape()) return false;
    const platform::Bounds2D b = collider->bounds();
    return cam->overlapsView(b.min, b.max);
}

// --- operations -----------------------------------------------------------------------------

void Collectible::FoundCollectible() {
    if (!enableDieOnCollected) return;
    // The hook must release the object before it is destroyed, or it would go on holding something
    // that is gone.
    if (platform::Object* hook = attachedHelicopter.get()) {
        if (auto* pickup = hook->getComponent<HelicopterPickUp>()) pickup->release(object());
        attachedHelicopter.reset();
    }
    engine().destroy(&object());
}

void Collectible::Collected() {
    if (spawnObjectOnCollected) {
        // Only the name of collectedObject is used: one named "Plank" creates Prefabs/Plank at
        // this object's place and rotation. A template of that name has to exist.
        if (platform::Object* next = collectedObject.get()) {
            engine().instantiate("Prefabs/" + next->name(), object().position().xy(),
                                 object().rotation());
        } else {
            platform::Log::warning("Collectible '" + object().name() +
                                   "': no collectedObject to create");
        }
    }
    removeHintArrow();
    engine().destroy(&object());
    // The delivery sound plays on the shared source, not on this object, so it can outlast the
    // object's removal.
    platform::AudioSource* player = genSource_.get();
    CollectibleSounds* sounds = genSounds_.get();
    if (player && sounds)
        if (auto clip = sounds->clip(CollectibleSound::job_delivered)) player->play(clip);
}

void Collectible::ResetPosition() {
    // An x still at 0 after awake means no place is known, and the object stays where it is.
    if (originalPosition.x == 0) return;
    object().setPosition(originalPosition);
    if (auto* rb = object().getComponent<platform::Rigidbody2D>()) {
        // Without this the object would carry its old motion into the restored place.
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
}

void Collectible::CallText() {
    // Looks again when start has not run yet or found no tips.
    if (!tips_)
        if (platform::Object* t = engine().findWithTag("UITips"))
            tips_ = t->getComponent<CollectibleText>();
    if (CollectibleText* tips = tips_.get())
        if (UIHintVolume* line = tips->textFor(type)) line->StartTextBox();
}

}  // namespace wheelwise
