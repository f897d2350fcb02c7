// The saw's trigger area in front of the bulldozer's lowered blade. A body tagged "CanSaw"
// coming in is the tree to cut: the cutting sound plays, the tree's saw effect shows, and the
// cut time runs (frame time, so pause holds it). When it reaches 2 s the tree is cut and the
// time starts again from 0. Leaving the tree stops the cutting but keeps the time: the next
// tree the saw touches is cut once the 2 s are made up. The effect of a tree left goes 1 s
// after leaving it. Raising the blade switches the saw off: that ends the cutting as leaving
// does (the effect goes at once, the time is kept).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class Tree;
class VehicleSounds;

class bzSaw : public platform::Component {
public:
    static constexpr float kCutSeconds = 2;

    platform::Ref<VehicleSounds> vSFX;
    platform::Ref<Tree> tr;  // the tree being cut, or empty
    float cutTime = 0;       // seconds of cutting so far
    bool isCutting = false;

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;
    void update() override;
    void onDisable() override;

private:
    platform::Sequence stopEffectLater();
};

}  // namespace wheelwise
