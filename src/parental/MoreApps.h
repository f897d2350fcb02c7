// The panel of the maker's other apps. Opening it (Activate) shows the loading notice over a
// transparent panel; the catalogue ("/moreapps/moreApps.json" on the settings' catalogue
// server) is downloaded the first time in a run and kept; one entry is made per record of this
// app's member, in the file's order, from the entry template, and each entry's picture is
// downloaded. Only once every picture has arrived (or its placeholder stood in) does the panel
// turn opaque. A failed download, a catalogue without this app's member or without a usable
// record shows the failure notice. Store and trailer buttons open the age gate; only a pass
// opens the address (itself checked again by the browser's rule).
//
// Closing (CancelMoreApps, the panel's back buttons) stops every download, forgets the
// entries and their pictures, switches the panel's object off and keeps the catalogue, so the
// next opening downloads only the pictures again. Switching the object off otherwise does the
// same.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "parental/FileDownloader.h"
#include "parental/MoreAppsCatalogue.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIPanelGroup;
}

namespace wheelwise {

class AgeGate;
class MoreAppsEntry;

class MoreApps : public platform::Component {
public:
    static constexpr std::string_view JSON_LOCATION = "/moreapps/moreApps.json";
    static constexpr std::string_view APP_KEY = "wheelwise";

    platform::Ref<platform::Object> moreAppsContainer;        // the list's content (a UIRect)
    std::string moreAppsButton = "Prefabs/UI/MoreAppsEntry";  // the entry template
    platform::Ref<platform::UIPanelGroup> moreAppsPanel;
    platform::Ref<platform::Object> loading, failed;
    platform::Ref<AgeGate> ageGate;
    float entryWidth = 420;  // canvas units, the entries side by side with a gap
    float entryGap = 40;

    // This app's records of the catalogue, once fetched: kept for the rest of the run.
    static std::shared_ptr<const std::vector<MoreAppsRecord>> moreAppsJson;
    // Forgets the fetched catalogue (tests; a new run starts without it).
    static void forgetCatalogue() { moreAppsJson.reset(); }

    void Activate();
    void Deactivate();
    void CancelMoreApps();
    void ViewStorePage(MoreAppsEntry* aMoreAppsButton);
    void ViewTrailer(MoreAppsEntry* aMoreAppsButton);
    void SetAppImage(const FileDownloader::ImageData& aImageData);
    void FailedDownloading();

    [[nodiscard]] int appCount() const noexcept { return appCount_; }
    [[nodiscard]] int loadedAppCount() const noexcept { return loadedAppCount_; }
    [[nodiscard]] bool appDataLoaded() const noexcept { return appDataLoaded_; }
    // Open: the object is on and the panel takes the touches (loading, failed or shown).
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] std::vector<MoreAppsEntry*> entries() const;
    [[nodiscard]] const std::string& currentStoreURL() const noexcept { return currentStoreURL_; }
    [[nodiscard]] const std::string& currentTrailerURL() const noexcept {
        return currentTrailerURL_;
    }

    void awake() override;
    void onDisable() override;

private:
    void BuildMenu();
    void BuildAppMenu(const nlohmann::json& aJson);
    void buildEntries(const std::vector<MoreAppsRecord>& records);
    void forgetEntries();
    void reset();
    void setPanel(bool opaque, bool blocking);
    void openThroughGate(const std::string& address);
    platform::Sequence revealWhenLoaded();

    std::vector<platform::Ref<MoreAppsEntry>> moreAppsSections_;
    std::vector<std::string> pictures_;  // the pictures given to the renderer
    int appCount_ = 0, loadedAppCount_ = 0;
    bool appDataLoaded_ = true;
    std::string currentStoreURL_, currentTrailerURL_;
};

}  // namespace wheelwise
