// A cake on the road: when a vehicle (a body tagged "Player") drives into its trigger area it
// pops (animation trigger "Pop", its sound, a cake remark) and is gone 2 s later. Every entry
// pops it again; it goes 2 s after the first. A vehicle is one entry however many of its
// colliders come in (a bulldozer's blade and body), so its pop plays once.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class Cake : public platform::Component {
public:
    static constexpr float kGoneAfter = 2.0f;  // seconds from the first pop

    platform::Ref<platform::AudioSource> audioSource;  // may be empty

    [[nodiscard]] int pops() const noexcept { return pops_; }

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    void pop();

    int pops_ = 0;
    int inside_ = 0;  // colliders of vehicles in the area
};

}  // namespace wheelwise
