/*
 * The quality level is read back after the memory check, so the text shows the level in effect,
 * which stays unchanged at 600 MB or more.
 */
#include "frontend/Optimize.h"

#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/UIText.h"

namespace wheelwise {

WHEELWISE_REGISTER(Optimize) {
    f.field("txt", &Optimize::txt);
}

void Optimize::start() {
    if (platform::Device::systemMemoryMB() < kLowMemoryMB) platform::Device::setQualityLevel(0);
    if (platform::UIText* t = txt.get())
        t->SetText("Quality set to " + std::to_string(platform::Device::qualityLevel()) + "\n");
}

}  // namespace wheelwise
