// The settings file: read as the game reads settings.json at start, then asked for the
// chosen language as the game asks (the number becomes a file name when it is one of ours).
#include <fstream>

#include "FuzzEngine.h"
#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "localization/Localizer.h"
#include "platform/SettingsStore.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

int fuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = FuzzEngine::temporaryFolder("settings") + "/settings.json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        fuzzRequire(bool(out), "cannot write the settings file");
    }
    platform::SettingsStore store(path);
    if (store.hasKey(SaveLoad::LanguageSelected)) {
        auto language = Localizer::languageFromNumber(store.getInt(SaveLoad::LanguageSelected, 0));
        if (language)
            fuzzRequire(!Localizer::resourceName(*language).empty(), "a nameless language");
    }
    (void)store.getInt("", -1);
    return 0;
}

}  // namespace wheelwise
