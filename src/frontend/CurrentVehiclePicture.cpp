/*
 * Polls the current vehicle each frame and swaps the image's picture when the number changes,
 * taking vehicle 0 while no game is loaded.
 */
#include "frontend/CurrentVehiclePicture.h"

#include <cstddef>

#include "platform/ComponentRegistry.h"
#include "platform/UIImage.h"
#include "progress/Game.h"

namespace wheelwise {

WHEELWISE_REGISTER(CurrentVehiclePicture) {
    f.field("image", &CurrentVehiclePicture::image);
    f.field("pictures", &CurrentVehiclePicture::pictures);
}

void CurrentVehiclePicture::update() {
    const int vehicle = Game::current ? Game::current->userA.currentVehicle : 0;
    if (vehicle == shown_) return;
    // Stored before the checks, so a missing image or an out-of-range number is not tried again
    // until the choice changes.
    shown_ = vehicle;
    platform::UIImage* target = image.get();
    if (!target) target = object().getComponent<platform::UIImage>();
    if (!target || vehicle < 0 || static_cast<std::size_t>(vehicle) >= pictures.size()) return;
    target->picture = pictures[static_cast<std::size_t>(vehicle)];
}

}  // namespace wheelwise
