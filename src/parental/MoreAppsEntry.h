// One app of the more-apps panel, made from the entry template: its picture, and its store and
// trailer buttons (each goes through the age gate before anything opens).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIButton;
class UIImage;
}  // namespace platform

namespace wheelwise {

class MoreAppsEntry : public platform::Component {
public:
    platform::Ref<platform::UIImage> image;
    platform::Ref<platform::UIButton> storeButton, trailerButton;
    std::string appId, storeURL, trailerURL;
};

}  // namespace wheelwise
