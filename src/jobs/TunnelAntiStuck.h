// The companion of a tunnel mouth that takes a bulldozer's load through with it: when the
// load area of a bulldozer (a DumpTruckBed whose vehicle is a bulldozer) comes into this
// mouth's area, every object riding in it is put at the other mouth, one after the other
// 0.2 units apart along x (the next load of a later trip goes on from there), and the other
// mouth moves nothing for 3 s, so the loads are not sent straight back.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class TunnelAntiStuck : public platform::Component {
public:
    static constexpr float kLoadSpacing = 0.2f;  // units between loads put down
    static constexpr float kLockTime = 3;        // seconds the other mouth stays locked

    platform::Ref<platform::Object> otherAntiStuck;  // carries the other mouth's TunnelAntiStuck
    bool locked = false;

    // Where the next load is put (the other mouth's x at the first update, then on from there).
    [[nodiscard]] float nextLoadX() const noexcept { return nextX_; }

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence ResetLock(platform::Ref<TunnelAntiStuck> far);
    float nextX_ = 0;
};

}  // namespace wheelwise
