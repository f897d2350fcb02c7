// Scripted runs on the Workshop scene (tests/workshop/*.json), played as a child would: the tow
// truck hooks the car with the action button, lifts it, tows it and puts it down; the crane's
// ball knocks the old building down; a dump truck takes its load through the tunnel, over the
// bridge and through the vacuum tube and back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frontend/Pause.h"
#include "jobs/Collectible.h"
#include "jobs/EnterVacuum.h"
#include "jobs/Tunnel.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Collider2D.h"
#include "platform/HingeJoint2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "targets/BuildingManager.h"
#include "targets/BuildingPiece.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "tools/TowHook.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VehicleSounds.h"
#include "workshop/WorkshopRun.h"

using namespace wheelwise;
using workshop_test::WorkshopRun;

namespace {

// The numbers open() stores as the saved vehicle, the same ones the vehicle switch goes by.
constexpr int kDumpTruck = 0, kCrane = 3, kTowTruck = 4, kHelicopter = 6;

// One tow from start to end: hooked at 2.5 s, driven until 7.5 s, put down by 9.6 s and watched
// until 13.4 s. The pointers are filled by the first check, once the body is under its pivot, and
// shared by reference with the later checks and the watcher, which all run inside play().
TEST_F(WorkshopRun, TheTowTruckHooksLiftsTowsAndPutsDownTheCar) {
    open(kTowTruck);
    platform::Object* truck = nullptr;
    platform::Object* car = nullptr;
    TowHook* hook = nullptr;
    float startX = 0, putDownX = 0;
    int framesTowed = 0, framesDropped = 0;
    bool towing = false;
    // The checks must stand in order of time, because play() walks through them with a single
    // index. A check runs before the frame that is due, the watcher after it.
    play("tow",
         {{0.5,
           [&] {
               truck = &obj("TowTruck/BodyPivot/Body");
               car = &obj("TowCar");
               hook = &comp<TowHook>("Hook/Reach");
               // In reach is not yet attached: the hook has noted the car, and the button offers
               // to attach it.
               EXPECT_EQ(hook->towa.get(), car) << "the car behind the truck is in reach";
               EXPECT_EQ(comp<ActionButton>("TowTruck/Controls/ActionButton").CurrentState(),
                         ActionType::tt_attach);
           }},
          {2.5,
           [&] {
               EXPECT_TRUE(hook->isAttached);
               EXPECT_EQ(car->parent(), &obj("Hook")) << "hanging from the hook";
               auto& arm = comp<platform::HingeJoint2D>("TowTruck/BodyPivot/Body");
               // The hinge's upper limit is what raises the boom: 15 while lifted and 0 again once
               // lowered. The joint follows its limit under load, hence the looser check of more
               // than 10.
               EXPECT_FLOAT_EQ(arm.upperAngle(), 15);
               EXPECT_GT(arm.jointAngle(), 10) << "the boom lifted the car";
               EXPECT_GT(car->position().y, 1.3f) << "its nose off the ground";
               // Taken after the lift, so the 20 units asked for below are driven with the car on
               // the hook.
               startX = truck->position().x;
               towing = true;
           }},
          {7.5,
           [&] {
               // Ends the count before the script lowers the car, since the wanted letting go
               // would otherwise count as frames dropped.
               towing = false;
               EXPECT_GE(truck->position().x - startX, 20) << "towed 20 units or more";
               EXPECT_EQ(framesDropped, 0) << "the car hung on the hook all the way";
               // Makes sure the watcher really looked: 200 frames in the 5 s of towing is only 40
               // a second.
               EXPECT_GT(framesTowed, 200);
           }},
          {9.6,
           [&] {
               EXPECT_FALSE(hook->isAttached) << "lowered and let go";
               EXPECT_EQ(car->parent(), nullptr);
               auto* rb = car->getComponent<platform::Rigidbody2D>();
               // The body is held along x once it is let go, which is what keeps the car in place
               // until the last check.
               EXPECT_TRUE(rb->freezeX());
               EXPECT_FLOAT_EQ(comp<platform::HingeJoint2D>("TowTruck/BodyPivot/Body").upperAngle(),
                               0);
               EXPECT_LT(car->position().y, 1.0f) << "down on its wheels";
               putDownX = rb->worldCenterOfMass().x;
           }},
          {13.4,
           [&] {
               EXPECT_NEAR(car->getComponent<platform::Rigidbody2D>()->worldCenterOfMass().x,
                           putDownX, 0.05f)
                   << "it stays where it was put down while the truck starts off again";
           }}},
         [&] {
             if (!towing) return;
             ++framesTowed;
             // Hanging on is judged by the parent, so a car that comes off for a single frame and
             // is caught again is still found.
             if (car->parent() != &obj("Hook")) ++framesDropped;
         });
}

TEST_F(WorkshopRun, TheCranesBallKnocksTheOldBuildingDown) {
    open(kCrane);
    BuildingManager* building = nullptr;
    // The pieces are destroyed during the run, so their paths are kept instead of pointers and
    // looked up anew in each frame.
    std::vector<std::string> names;
    std::map<std::string, double> hit, landed, removed;
    int cleared = 0;
    play("crane",
         {{0.5,
           [&] {
               building = &comp<BuildingManager>("OldBuilding");
               for (const auto& p : building->pieces) names.push_back(p->object().path());
               ASSERT_EQ(names.size(), 11u) << "nine blocks and two roof halves";
               // Counts the calls, so that an event raised once per piece, or again after the last
               // one, would be noticed.
               building->onCleared.addListener([&](const platform::OperationArg&) { ++cleared; });
           }},
          {21.0,
           [&] {
               EXPECT_TRUE(building->pieces.empty()) << "the building manager is left empty";
               EXPECT_TRUE(building->cleared());
               EXPECT_EQ(cleared, 1);
               EXPECT_EQ(removed.size(), names.size());
               for (const std::string& n : names) {
                   SCOPED_TRACE(n);
                   // Must come before the times are read, because operator[] on a missing key
                   // would add it with time 0 and compare that.
                   ASSERT_TRUE(landed.count(n) && removed.count(n));
                   EXPECT_TRUE(hit.count(n) && hit[n] <= landed[n]) << "it landed after the hit";
                   // A piece that landed at 6 s has to be gone between 6.95 s and 7.05 s. The
                   // margin covers the watcher seeing things only once a frame.
                   EXPECT_NEAR(removed[n] - landed[n], 1.0, 0.05)
                       << "removed a second after it landed";
               }
           }}},
         [&] {
             if (names.empty()) return;
             const double t = h->clock().time();
             for (const std::string& n : names) {
                 if (removed.count(n)) continue;
                 platform::Object* o = h->find(n);
                 // A piece that is no longer found, or is marked destroyed, counts as removed, and
                 // its component is not touched after that.
                 if (!o || o->destroyed()) {
                     removed.emplace(n, t);
                     continue;
                 }
                 auto* piece = o->getComponent<BuildingPiece>();
                 // The flags stay readable for many frames, but emplace() leaves an existing entry
                 // alone, so each map keeps the first frame in which its flag was seen.
                 if (piece->hasBeenHit) hit.emplace(n, t);
                 if (piece->doOnce) landed.emplace(n, t);
             }
         });
}

// Whether a clip of this name was started in the run.
bool played(platform::Engine& engine, const std::string& clip) {
    auto* audio = engine.module<platform::AudioSystem>();
    if (!audio) return false;
    // Searches all that was started in the run, so a short clip that has already ended still
    // counts. Part of the path is enough, without folder or ending.
    for (const auto& s : audio->history())
        if (s.path.find(clip) != std::string::npos) return true;
    return false;
}

// Follows one drive through all the passages. The watcher collects what happens between the checks
// (jumps, frames with a fault, times in and out of the tube), and the checks read the totals.
TEST_F(WorkshopRun, ADumpTruckTakesItsLoadThroughTheTunnelOverTheBridgeAndThroughTheTubeAndBack) {
    open(kDumpTruck);
    platform::Object* truck = nullptr;
    platform::Object* crate = nullptr;
    CarController2D* car = nullptr;
    platform::Rigidbody2D* rb = nullptr;
    platform::Collider2D* deck = nullptr;
    float lastX = 0, lastVx = 0, vxIn = 0, vxOut = 0, lowestOnDeck = 100;
    int trips = 0, deckOffUnderTruck = 0, lockedButFree = 0;
    bool crateStayed = true, wasIn = false;
    std::vector<double> into, outOf;  // times the tube took and let go of the truck
    play("passages",
         {{0.5,
           [&] {
               truck = &obj("DumpTruck/BodyPivot/Body");
               car = truck->getComponent<CarController2D>();
               rb = truck->getComponent<platform::Rigidbody2D>();
               crate = &obj("Crate");
               deck = &comp<platform::Collider2D>("Bridge/Deck");
               EXPECT_EQ(crate->parent(), &obj("Body/Bed")) << "the crate rides in the bed";
               EXPECT_FALSE(deck->enabled()) << "the deck is off while nobody crosses";
               // Gives the watcher its first position. Left at 0, a truck starting beyond x = 10
               // would be counted as a trip through the tunnel at once.
               lastX = truck->position().x;
           }},
          {4.0,
           [&] {
               EXPECT_EQ(trips, 1) << "through the tunnel once";
               // The speeds are those of the frames just before and just after the jump, so a
               // truck entering at 8 has to come out at about 20.
               EXPECT_NEAR(vxOut, vxIn + 12, 1.0f) << "out of the other mouth with the push";
               EXPECT_GT(truck->position().x, 100) << "it came out of the right mouth";
               EXPECT_TRUE(crateStayed) << "the load never left the bed";
               EXPECT_EQ(crate->parent(), &obj("Body/Bed"));
               EXPECT_TRUE(comp<Collectible>("Crate").isLoaded);
               EXPECT_GT(crate->position().x, 100) << "and came out with the truck";
               EXPECT_TRUE(played(*h, "tunnel_whoosh"));
               // Switched off and on again for the trip: the engine went on with it.
               const auto& sounds = *car->SFXObject->getComponent<VehicleSounds>();
               EXPECT_TRUE(sounds.vehiclePlayer->isPlaying()) << "the engine fell silent";
           }},
          {7.0,
           [&] {
               EXPECT_EQ(deckOffUnderTruck, 0) << "the deck was solid while the truck was on it";
               EXPECT_GT(lowestOnDeck, 1.8f) << "carried across, not into the river";
               EXPECT_TRUE(car->inTunnel) << "in the tube";
               EXPECT_FLOAT_EQ(car->vehicleControls->value, 1) << "driving itself to the right";
               EXPECT_TRUE(played(*h, "tube_suction"));
           }},
          {12.0,
           [&] {
               ASSERT_EQ(outOf.size(), 1u) << "let go at the far end";
               // The wait depends on the vehicle: 1.5 s here, against 3 s for the helicopter in
               // the next test.
               EXPECT_FLOAT_EQ(comp<EnterVacuum>("Tube/EndRight").waitToUnlock(), 1.5f);
               EXPECT_TRUE(car->vehicleControls->interactable);
           }},
          {27.9,
           [&] {
               ASSERT_EQ(into.size(), 2u) << "taken in both ways";
               ASSERT_EQ(outOf.size(), 2u);
               EXPECT_FLOAT_EQ(comp<EnterVacuum>("Tube/EndLeft").waitToUnlock(), 1.5f)
                   << "going left at speed waits 1.5 s too, not 3";
               for (int k = 0; k < 2; ++k)
                   EXPECT_GT(outOf[k] - into[k], 3.0) << "driven all the way through";
               EXPECT_EQ(lockedButFree, 0) << "the controls stayed locked while in the tube";
               EXPECT_LT(truck->position().x, 160) << "back out to the left";
               EXPECT_TRUE(comp<Pause>("PauseMenu").allowGamePause);
           }}},
         [&] {
             if (!truck) return;
             const float x = truck->position().x, vx = rb->velocity().x;
             // Only the tunnel moves the truck more than 10 units to the right between two frames:
             // at 60 frames a second, driving that far would take 600 units per second.
             if (x - lastX > 10) {  // taken through the tunnel this frame
                 ++trips;
                 vxIn = lastVx;
                 vxOut = vx;
             }
             // The load is watched until the tunnel is behind the truck and 4 s have passed,
             // whichever comes later. What it does on the bridge and in the tube is not judged.
             if (trips == 0 || h->clock().time() < 4.0)
                 crateStayed = crateStayed && crate->parent() == &obj("Body/Bed");
             // The stretch of x where the truck is over the deck. The deck must be solid in every
             // one of these frames, as a single gap could drop the truck.
             if (x > 131.5f && x < 144.5f) {
                 if (!deck->enabled()) ++deckOffUnderTruck;
                 lowestOnDeck = std::min(lowestOnDeck, truck->position().y);
             }
             // Notes only the changes of inTunnel, a start in one list and an end in the other, so
             // entries with the same index belong to the same ride.
             if (car->inTunnel != wasIn)
                 (car->inTunnel ? into : outOf).push_back(h->clock().time());
             wasIn = car->inTunnel;
             if (car->inTunnel && car->vehicleControls->interactable) ++lockedButFree;
             lastX = x;
             lastVx = vx;
         });
}

// Measures the wait at the far end in both directions, from the arrival at the exit to the frame
// in which the helicopter is let go.
TEST_F(WorkshopRun, TheHelicopterGoesThroughTheTubeBothWaysLockedAndLetGoAtTheFarEnd) {
    open(kHelicopter);
    CarController2D* heli = nullptr;
    EnterVacuum *left = nullptr, *right = nullptr;
    std::vector<double> arrived, released;
    int looseWhileIn = 0;
    bool wasIn = false;
    play("helicopter",
         {{0.5,
           [&] {
               heli = &comp<CarController2D>("Helicopter/BodyPivot/Body");
               left = &comp<EnterVacuum>("Tube/EndLeft");
               right = &comp<EnterVacuum>("Tube/EndRight");
               ASSERT_TRUE(heli->isHelicopter);
           }},
          {12.5,
           [&] {
               ASSERT_EQ(released.size(), 1u) << "let go at the right end";
               EXPECT_FLOAT_EQ(right->waitToUnlock(), 3);
               // Both times are taken once a frame, so the difference may be off by a frame or so,
               // which the 0.05 s allow for.
               EXPECT_NEAR(released[0] - arrived[0], 3.0, 0.05) << "a helicopter waits 3 s";
               EXPECT_TRUE(heli->vehicleControls->interactable);
               EXPECT_TRUE(heli->vehicleControlsVert->interactable) << "its height slider is back";
           }},
          {26.4,
           [&] {
               ASSERT_EQ(arrived.size(), 2u) << "through both ways";
               ASSERT_EQ(released.size(), 2u);
               EXPECT_FLOAT_EQ(left->waitToUnlock(), 3);
               EXPECT_NEAR(released[1] - arrived[1], 3.0, 0.05)
                   << "going left it waits the same 3 s";
               EXPECT_EQ(looseWhileIn, 0) << "its controls and its load stayed locked in the tube";
               EXPECT_FALSE(heli->inTunnel);
               EXPECT_LT(heli->object().position().x, 165) << "out at the left end";
               auto* hook = heli->object().getComponent<Helicopter>()->hPickUp.get();
               ASSERT_NE(hook, nullptr);
               EXPECT_FALSE(hook->lockDrop);
           }}},
         [&] {
             if (!heli) return;
             // Either end can be the exit, depending on the direction. The condition stays true
             // for many frames, and comparing the two sizes lets only the first through: after an
             // arrival the lists differ by one until the release evens them out.
             for (EnterVacuum* exit : {left, right})
                 if (exit->waitForVehicle && !exit->activateOK() &&
                     arrived.size() == released.size() && heli->inTunnel)
                     arrived.push_back(h->clock().time());
             // Compares with the frame before, so it has to stand ahead of the line that updates
             // wasIn.
             if (wasIn && !heli->inTunnel) released.push_back(h->clock().time());
             wasIn = heli->inTunnel;
             if (heli->inTunnel) {
                 // While in the tube both sliders must be locked and the hook must refuse to drop
                 // its load. A hook that is missing counts as loose too, so the check cannot pass
                 // by finding nothing.
                 auto* hook = heli->object().getComponent<Helicopter>()->hPickUp.get();
                 if (heli->vehicleControls->interactable ||
                     heli->vehicleControlsVert->interactable || !hook || !hook->lockDrop)
                     ++looseWhileIn;
             }
         });
}

}  // namespace
