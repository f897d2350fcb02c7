/*
 * Registers the entry's picture, buttons and texts by name; the texts are filled in and the
 * buttons connected by MoreApps when it makes an entry.
 */
#include "parental/MoreAppsEntry.h"

#include "platform/ComponentRegistry.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"

namespace wheelwise {

WHEELWISE_REGISTER(MoreAppsEntry) {
    f.field("image", &MoreAppsEntry::image);
    f.field("storeButton", &MoreAppsEntry::storeButton);
    f.field("trailerButton", &MoreAppsEntry::trailerButton);
    f.field("appId", &MoreAppsEntry::appId);
    f.field("storeURL", &MoreAppsEntry::storeURL);
    f.field("trailerURL", &MoreAppsEntry::trailerURL);
}

}  // namespace wheelwise
