// The base of the text components that show a language key's text. While enabled, a text
// component follows the language: it redraws at each language change. When enabled it waits,
// frame by frame, for a Localizer to exist and be ready, then draws once.
//
// A component enabled before any Localizer exists shows its text once one exists, but does
// not follow later language changes until it is disabled and enabled again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/FieldCodec.h"

namespace wheelwise {

class BaseLocText : public platform::Component {
public:
    enum class FormatOptions : std::uint8_t { DEFAULT = 0, ALL_LOWER_CASE = 1, ALL_UPPER_CASE = 2 };

    std::string key;  // the text key, matched exactly
    FormatOptions options = FormatOptions::DEFAULT;

    // Replaces the key; the text is redrawn at the next language change or enable.
    void SetKey(const std::string& newKey) { key = newKey; }
    // Puts the localized text into the component's label.
    virtual void LocalizeText() = 0;

    void onEnable() override;
    void onDisable() override;

private:
    platform::Sequence drawWhenReady();
    int listener_ = 0;  // 0: not listening
};

WHEELWISE_ENUM_NAMES(BaseLocText::FormatOptions, {"DEFAULT", BaseLocText::FormatOptions::DEFAULT},
                     {"ALL_LOWER_CASE", BaseLocText::FormatOptions::ALL_LOWER_CASE},
                     {"ALL_UPPER_CASE", BaseLocText::FormatOptions::ALL_UPPER_CASE})

// Registers the fields every text component shares (call from the derived class's describe).
template <class T>
void describeLocText(platform::Fields<T>& f) {
    f.field("key", &BaseLocText::key);
    f.field("options", &BaseLocText::options);
    f.op("SetKey", &BaseLocText::SetKey);
}

}  // namespace wheelwise
