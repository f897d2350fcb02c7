/*
 * Runs the more-apps panel from opening to closing. Activate reaches BuildMenu, which takes the
 * shortest of three ways: show entries that are still there, build them from the kept records, or
 * download the catalogue, whose document goes to BuildAppMenu. The last two lead to buildEntries,
 * which makes the entries and starts a picture download for each. SetAppImage counts the answers,
 * and revealWhenLoaded waits for that count. The callbacks hold a platform::Ref and look it up
 * when called, so an answer that comes after the panel is gone does nothing.
 */
#include "parental/MoreApps.h"

#include <nlohmann/json.hpp>

#include "parental/AgeGate.h"
#include "parental/MoreAppsEntry.h"
#include "parental/ParentalSettings.h"
#include "parental/Platform.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Operation.h"
#include "platform/Renderer.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIPanelGroup.h"
#include "platform/UIRect.h"

namespace wheelwise {

std::shared_ptr<const std::vector<MoreAppsRecord>> MoreApps::moreAppsJson;

WHEELWISE_REGISTER(MoreApps) {
    f.field("moreAppsContainer", &MoreApps::moreAppsContainer);
    f.field("moreAppsButton", &MoreApps::moreAppsButton);
    f.field("moreAppsPanel", &MoreApps::moreAppsPanel);
    f.field("loading", &MoreApps::loading);
    f.field("failed", &MoreApps::failed);
    f.field("ageGate", &MoreApps::ageGate);
    f.field("entryWidth", &MoreApps::entryWidth);
    f.field("entryGap", &MoreApps::entryGap);
    f.op("Activate", &MoreApps::Activate);
    f.op("Deactivate", &MoreApps::Deactivate);
    f.op("CancelMoreApps", &MoreApps::CancelMoreApps);
    f.op("FailedDownloading", &MoreApps::FailedDownloading);
}

void MoreApps::awake() {
    setPanel(false, false);
    // Must be false before the first opening, or BuildMenu would show an empty list and fetch
    // nothing.
    appDataLoaded_ = false;
}

// Three pairs are used: (false, false) closed, (false, true) loading or failed, (true, true)
// shown. While loading, the invisible panel already keeps touches from what lies behind it.
void MoreApps::setPanel(bool opaque, bool blocking) {
    if (platform::UIPanelGroup* p = moreAppsPanel.get()) {
        p->alpha = opaque ? 1.0f : 0.0f;
        p->blocksTouches = blocking;
        p->interactable = opaque;
    }
}

bool MoreApps::isOpen() const {
    platform::UIPanelGroup* p = moreAppsPanel.get();
    return object().activeInHierarchy() && p && p->blocksTouches;
}

std::vector<MoreAppsEntry*> MoreApps::entries() const {
    std::vector<MoreAppsEntry*> out;
    for (const auto& e : moreAppsSections_)
        if (MoreAppsEntry* p = e.get()) out.push_back(p);
    return out;
}

void MoreApps::Activate() {
    BuildMenu();
}

void MoreApps::BuildMenu() {
    platform::setActiveIfSet(loading, true);
    platform::setActiveIfSet(failed, false);
    object().setActive(true);
    setPanel(false, true);
    appCount_ = loadedAppCount_ = 0;
    // The entries are still there after a plain Deactivate, which only hides the panel; reset()
    // clears this flag along with them. Equal counts mean that no picture is waited for.
    if (appDataLoaded_) {
        appCount_ = loadedAppCount_ = static_cast<int>(moreAppsSections_.size());
        setPanel(true, true);
        platform::setActiveIfSet(loading, false);
        return;
    }
    if (moreAppsJson) {
        buildEntries(*moreAppsJson);
        return;
    }
    // A second opening during a download replaces that download, so that only one of them answers.
    stopSequence("Catalogue");
    platform::Ref<MoreApps> self(this);
    startSequence(
        "Catalogue",
        FileDownloader::DownloadJSON(
            engine(), ParentalSettings::current().catalogueServer + std::string(JSON_LOCATION),
            [self](const nlohmann::json& doc) {
                if (MoreApps* m = self.get()) m->BuildAppMenu(doc);
            },
            [self] {
                if (MoreApps* m = self.get()) m->FailedDownloading();
            }));
}

void MoreApps::BuildAppMenu(const nlohmann::json& aJson) {
    // The list is static, so another panel may have filled it while this download ran; this
    // document is then not read.
    if (!moreAppsJson) {
        MoreAppsCatalogueRead read =
            MoreAppsCatalogue::read(aJson, APP_KEY, ParentalSettings::current().allowHttp);
        // Logged before the error test, so that the reasons also appear when every record was
        // skipped.
        for (const MoreAppsSkip& s : read.skipped)
            platform::Log::warning("Catalogue record " + std::to_string(s.record) +
                                   " skipped: " + s.reason);
        if (!read.error.empty()) {
            // Not kept: the next opening tries the download again.
            platform::Log::warning("The catalogue cannot be shown: " + read.error);
            FailedDownloading();
            return;
        }
        moreAppsJson = std::make_shared<const std::vector<MoreAppsRecord>>(std::move(read.records));
    }
    buildEntries(*moreAppsJson);
}

void MoreApps::buildEntries(const std::vector<MoreAppsRecord>& records) {
    platform::Object* container = moreAppsContainer.get();
    if (!container) {
        platform::Log::error("MoreApps on '" + object().name() + "' has no moreAppsContainer");
        FailedDownloading();
        return;
    }
    // Entries of an earlier build go first; otherwise the new ones would be added after them in
    // moreAppsSections_ and lie over them on screen.
    forgetEntries();
    platform::Renderer* renderer = engine().module<platform::Renderer>();
    platform::Ref<MoreApps> self(this);
    // Counts the entries made, not the records, so an entry that cannot be made leaves no hole in
    // the row or in the picture names.
    int placed = 0;
    for (const MoreAppsRecord& record : records) {
        platform::Object* o = engine().instantiate(moreAppsButton, container);
        MoreAppsEntry* entry = o ? o->getComponent<MoreAppsEntry>() : nullptr;
        if (!entry) {
            platform::Log::error("The more-apps entry template '" + moreAppsButton +
                                 "' cannot be made or has no MoreAppsEntry");
            if (o) engine().destroy(o);
            continue;
        }
        entry->appId = record.appID;
        entry->storeURL = record.storeURL;
        entry->trailerURL = record.trailerURL;
        platform::Ref<MoreAppsEntry> ref(entry);
        if (platform::UIButton* b = entry->storeButton.get())
            b->onClick.addListener([self, ref](const platform::OperationArg&) {
                if (MoreApps* m = self.get()) m->ViewStorePage(ref.get());
            });
        if (platform::UIButton* b = entry->trailerButton.get())
            b->onClick.addListener([self, ref](const platform::OperationArg&) {
                if (MoreApps* m = self.get()) m->ViewTrailer(ref.get());
            });
        // With the default width 420 and gap 40, the entries stand at x = 40, 500, 960 and so on.
        if (platform::UIRect* r = o->getComponent<platform::UIRect>())
            r->anchoredPosition.x = entryGap + static_cast<float>(placed) * (entryWidth + entryGap);
        o->setActive(true);
        moreAppsSections_.push_back(ref);
        const std::string picture = "MoreApps/" + std::to_string(placed);
        // Names are noted only when there is a renderer, since forgetEntries needs them just to
        // remove the pictures from it.
        if (renderer) pictures_.push_back(picture);
        ++placed;
        startSequence("Picture", FileDownloader::DownloadImage(
                                     engine(), record.imageURL, record.appID, picture,
                                     [self](const FileDownloader::ImageData& d) {
                                         if (MoreApps* m = self.get()) m->SetAppImage(d);
                                     }));
    }
    appCount_ = placed;
    if (platform::UIRect* r = container->getComponent<platform::UIRect>())
        r->sizeDelta.x = entryGap + static_cast<float>(placed) * (entryWidth + entryGap);
    // appDataLoaded_ stays false on this way out, so the next opening tries to build the entries
    // again.
    if (placed == 0) {
        FailedDownloading();
        return;
    }
    appDataLoaded_ = true;
    stopSequence("Reveal");
    startSequence("Reveal", revealWhenLoaded());
}

// A coroutine that waits until as many pictures were answered as entries were made. With three
// entries, the third SetAppImage lets it go on.
platform::Sequence MoreApps::revealWhenLoaded() {
    co_await platform::until([this] { return loadedAppCount_ >= appCount_; });
    setPanel(true, true);
    platform::setActiveIfSet(loading, false);
}

// The key is matched with the entry's appId; MoreAppsCatalogue keeps no appID twice, so the first
// match is the only one.
void MoreApps::SetAppImage(const FileDownloader::ImageData& aImageData) {
    for (const auto& ref : moreAppsSections_) {
        MoreAppsEntry* e = ref.get();
        if (!e || e->appId != aImageData.key) continue;
        if (platform::UIImage* image = e->image.get()) image->picture = aImageData.sprite;
        break;
    }
    // Counted even when no entry matches or the entry has no image, because the reveal would
    // otherwise wait without end.
    ++loadedAppCount_;
}

void MoreApps::FailedDownloading() {
    platform::setActiveIfSet(failed, true);
    platform::setActiveIfSet(loading, false);
}

void MoreApps::Deactivate() {
    setPanel(false, false);
}

void MoreApps::forgetEntries() {
    moreAppsSections_.clear();
    // Every child of the container is destroyed, not just those in moreAppsSections_, so nothing
    // else should be kept under it.
    if (platform::Object* container = moreAppsContainer.get())
        for (platform::Object* child : container->children()) engine().destroy(child);
    if (platform::Renderer* renderer = engine().module<platform::Renderer>())
        for (const std::string& p : pictures_) renderer->removePicture(p);
    pictures_.clear();
}

// Undoes an opening but leaves the kept catalogue alone. The sequences stop before the entries go,
// so that no download or reveal goes on with a cleared list.
void MoreApps::reset() {
    platform::setActiveIfSet(failed, false);
    platform::setActiveIfSet(loading, false);
    stopAllSequences();
    Deactivate();
    appDataLoaded_ = false;
    appCount_ = loadedAppCount_ = 0;
    forgetEntries();
}

void MoreApps::CancelMoreApps() {
    reset();
    // Closed for good: the panel's object goes off, so nothing of it holds the controls
    // behind it (ModalPanel) until the next opening.
    object().setActive(false);
}

void MoreApps::onDisable() {
    // Switched off with the panel open (the scene going, a parent panel closed): the
    // downloads end with the object, so the list is forgotten as a cancel would.
    reset();
}

void MoreApps::openThroughGate(const std::string& address) {
    AgeGate* gate = ageGate.get();
    if (!gate) {
        platform::Log::warning("MoreApps: no age gate; nothing is opened");
        return;
    }
    platform::Ref<MoreApps> self(this);
    // The address is copied into the callback, because the entry may be gone, or another address
    // be the current one, by the time the gate answers.
    gate->Activate(
        [self, address] {
            if (MoreApps* m = self.get()) Platform::OpenURL(m->engine(), address);
        },
        {}, {});
}

void MoreApps::ViewStorePage(MoreAppsEntry* aMoreAppsButton) {
    if (!aMoreAppsButton) return;
    currentStoreURL_ = aMoreAppsButton->storeURL;
    openThroughGate(currentStoreURL_);
}

void MoreApps::ViewTrailer(MoreAppsEntry* aMoreAppsButton) {
    if (!aMoreAppsButton) return;
    currentTrailerURL_ = aMoreAppsButton->trailerURL;
    openThroughGate(currentTrailerURL_);
}

}  // namespace wheelwise
