// Dust under the helicopter: its particle emitter (on the same object) plays while the
// object's colliders touch the ground (a body with TerrainInfo) and stops when the last
// contact ends. Put a trigger area under the skids on its object to have the dust rise just
// before touch-down, or a solid collider for dust only on contact; both are heard.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class ParticleEmitter;
}

namespace wheelwise {

class HelicopterFX : public platform::Component {
public:
    platform::Ref<platform::ParticleEmitter> ps;  // taken when created

    void awake() override;
    void onEnable() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;
    void onCollisionEnter2D(const platform::Collision2D& collision) override;
    void onCollisionExit2D(const platform::Collision2D& collision) override;

private:
    void touched(const platform::Collider2D* other, bool on);

    int grounds_ = 0;
};

}  // namespace wheelwise
