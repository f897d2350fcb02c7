/*
 * Checks how the start language is picked: a stored choice from 1 to 4 wins, and otherwise the
 * device's language decides, with English for languages the game lacks. The fixture points the
 * data folder at a temporary directory and writes a scene with a localizer, a detector and a
 * label, so some tests go the whole way from device language to displayed text. Others call
 * chooseLanguage directly with a store of their own, or add the localizer late to see when the
 * detector acts. Device language and stored value have to be set before the scene runs, since the
 * detector reads them then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "localization/DetectDeviceLanguage.h"
#include "localization/Localizer.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SettingsStore.h"
#include "platform/UIText.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"

using platform::Device;
using platform::SettingsStore;
using wheelwise::DetectDeviceLanguage;
using wheelwise::Localizer;
using wheelwise::SaveLoad;
using Lang = Localizer::SupportedLanguage;

namespace {

// A first scene as the game has it: the localizer, the language detector and one label, over
// the game's own language files; the settings store in a folder of its own.
class StartLanguage : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine's content folder is there to
    // receive the language files and the scene, and the data folder is redirected before a test
    // starts the scene.
    StartLanguage() {
        platform::DataFolder::setOverride(data.str());
        std::filesystem::copy(testing_support::projectContentDir() + "/Languages",
                              h.content().path() / "Languages");
        h.writeScene("First", R"({"objects": [
            {"name": "Localizer", "components": [{"class": "Localizer"}]},
            {"name": "Detect", "components": [{"class": "DetectDeviceLanguage"}]},
            {"name": "Label", "components": [{"class": "UIText"}, {"class": "LocText", "key": "zv_parentspage_deletesavedata"}]}
        ]})");
    }
    // Both overrides are set through static calls, outside the fixture's members, so destroying
    // the fixture alone would not undo them for the next test.
    ~StartLanguage() override {
        Device::resetOverrides();
        platform::DataFolder::setOverride("");
    }
    // Starts the game's first scene and gives the label its frames.
    std::string start() {
        EXPECT_TRUE(h->loadSceneNow("First"));
        h.frames(3);
        auto* label = h->find("Label")->getComponent<platform::UIText>();
        return label ? label->text : "";
    }
    // Gets the expected text from a second engine whose localizer loads the named language
    // directly, so the detector has no part in it. No frame runs there: the table is loaded and
    // read at once.
    static std::string textIn(const std::string& language, const std::string& key) {
        testing_support::HeadlessEngine e;
        std::filesystem::copy(testing_support::projectContentDir() + "/Languages",
                              e.content().path() / "Languages");
        auto* l = e->createObject("L").addComponent<Localizer>();
        l->LoadLocalizedData(language);
        return l->GetLocalizedValue(key, Localizer::FormatOptions::DEFAULT);
    }

    // Declared before the engine, so the folder outlives it: members are destroyed in reverse
    // order.
    testing_support::TempDir data;
    testing_support::HeadlessEngine h;
};

TEST_F(StartLanguage, FirstRunOnAFrenchDeviceShowsFrenchAndStoresNothing) {
    Device::setLanguageOverride("fr");
    std::string shown = start();
    EXPECT_EQ(Localizer::instance->CurrentLanguage(), Lang::French);
    EXPECT_EQ(shown, textIn("french", "zv_parentspage_deletesavedata"));
    // Without this the check above could pass on English text if both files held the same words.
    EXPECT_NE(shown, textIn("english", "zv_parentspage_deletesavedata"));
    // The detected language is used for this run only; storing it would make it look like a choice
    // and outrank the device next time.
    EXPECT_FALSE(SettingsStore::inDataFolder().hasKey(SaveLoad::LanguageSelected));
    EXPECT_FALSE(std::filesystem::exists(SettingsStore::defaultPath()))
        << "not even an empty store is written";
}

TEST_F(StartLanguage, AStoredSpanishWinsOverTheDevice) {
    // 3 stands for Spanish, as the table of cases further down shows. It has to be stored before
    // start(), because the detector in the scene reads it.
    SettingsStore::inDataFolder().setInt(SaveLoad::LanguageSelected, 3);
    Device::setLanguageOverride("fr");
    std::string shown = start();
    EXPECT_EQ(Localizer::instance->CurrentLanguage(), Lang::Spanish);
    EXPECT_EQ(shown, textIn("spanish", "zv_parentspage_deletesavedata"));
    // Applying the stored choice must leave it as it was.
    EXPECT_EQ(SettingsStore::inDataFolder().getInt(SaveLoad::LanguageSelected, 0), 3);
}

TEST_F(StartLanguage, ChoosesTheStoredLanguageElseTheDevices) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::optional<std::string> device;  // ISO code; nothing: the machine's own
        Lang expected;
    };
    const Case cases[] = {
        {std::nullopt, "fr", Lang::French},
        {std::nullopt, "es", Lang::Spanish},
        {std::nullopt, "pt", Lang::Portuguese},
        {std::nullopt, "de", Lang::English},  // German falls back to English
        {std::nullopt, "en", Lang::English},
        {std::nullopt, "", Lang::English},  // a "C" locale: no language
        {1, "fr", Lang::English},
        {2, "es", Lang::French},
        {3, "fr", Lang::Spanish},
        {4, "de", Lang::Portuguese},
        // Anything but 1..4 would name a file that is not there: the device decides.
        {0, "es", Lang::Spanish},
        {5, "fr", Lang::French},
        {-1, "pt", Lang::Portuguese},
        {2147483647, "de", Lang::English},
    };
    for (const Case& c : cases) {
        // Each case gets an empty store in a folder of its own, so a case with nothing stored
        // cannot see the number left by the one before.
        testing_support::TempDir folder;
        SettingsStore store(folder.str() + "/settings.json");
        if (c.stored) store.setInt(SaveLoad::LanguageSelected, *c.stored);
        Device::setLanguageOverride(c.device);
        platform::LogCapture log;
        EXPECT_EQ(DetectDeviceLanguage::chooseLanguage(store), c.expected)
            << "stored " << (c.stored ? std::to_string(*c.stored) : "none") << ", device "
            << c.device.value_or("?");
        // The warning is due only when a number is stored and lies outside 1 to 4: a stored 5
        // warns and then follows the device, while an absent value falls through silently.
        bool outOfRange = c.stored && (*c.stored < 1 || *c.stored > 4);
        EXPECT_EQ(log.hasContaining(platform::LogLevel::Warning, "is not a language"), outOfRange);
    }
}

TEST_F(StartLanguage, WaitsForALocalizerAndActsOnce) {
    Device::setLanguageOverride("pt");
    h.writeScene(
        "Late",
        R"({"objects": [{"name": "Detect", "components": [{"class": "DetectDeviceLanguage"}]}]})");
    // This scene has a detector but no localizer, so the frames that follow give the detector
    // nothing to act on.
    ASSERT_TRUE(h->loadSceneNow("Late"));
    h.frames(3);
    EXPECT_FALSE(Localizer::instance);
    auto* l = h->createObject("Localizer").addComponent<Localizer>();
    // A new localizer starts in English; the waiting detector switches it in the next frame, not
    // at the moment it appears.
    EXPECT_EQ(l->CurrentLanguage(), Lang::English);
    h.frames(1);
    EXPECT_EQ(l->CurrentLanguage(), Lang::Portuguese);
    // A later choice must stand. If the detector ran every frame, Portuguese would be back within
    // the five frames below.
    l->CurrentLanguage(Lang::French);  // the parents' page, say
    h.frames(5);
    EXPECT_EQ(l->CurrentLanguage(), Lang::French) << "the detector does not act again";
}

}  // namespace
