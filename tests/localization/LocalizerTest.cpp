/*
 * Exercises the localizer, the text components that follow it and the key list for tools, using
 * small language tables written into a temporary content folder. A localizer loads its table as it
 * becomes active and again when the language changes, then calls its listeners; enabled labels
 * refresh their text on such a change. The tests use that order: files are written first, then the
 * localizer is created, and a LogCapture is opened just before the step whose messages matter.
 * Many cases pin down failures, such as missing keys, unusable files and language numbers out of
 * range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocText.h"
#include "localization/LocTextTMP.h"
#include "localization/LocalizedDataHolder.h"
#include "localization/Localizer.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIText.h"
#include "support/Headless.h"

using platform::LogCapture;
using platform::LogLevel;
using wheelwise::LocalizedDataHolder;
using wheelwise::Localizer;
using wheelwise::LocText;
using wheelwise::LocTextTMP;
using Lang = Localizer::SupportedLanguage;
using Fmt = Localizer::FormatOptions;

namespace {

// Small tables: what matters is which file answered, and the letters the real ones use.
constexpr const char* kEnglish =
    R"({"zv_hello": "Hello, truck!", "zv_blank ": "with a blank", "zv_mixed": "Éclair ça"})";
// French holds two entries and English three; the language change test expects that count of two
// in the log.
constexpr const char* kFrench = R"({"zv_hello": "Bonjour, camion !", "zv_mixed": "éléphant à çà"})";
constexpr const char* kSpanish = R"({"zv_hello": "¡Hola, camión!"})";

// No Portuguese file is written here, so tests that switch to Portuguese supply their own, or
// leave it out on purpose.
class Localization : public ::testing::Test {
protected:
    Localization() {
        h.content().write("Languages/english.json", kEnglish);
        h.content().write("Languages/french.json", kFrench);
        h.content().write("Languages/spanish.json", kSpanish);
    }
    // The object is inactive while startLanguage is set because a localizer added to an active
    // object loads its table at once, before the field could be changed.
    Localizer& makeLocalizer(Lang start = Lang::English) {
        platform::Object& o = h->createObject("Localizer");
        o.setActive(false);
        auto* l = o.addComponent<Localizer>();
        l->startLanguage = start;
        o.setActive(true);
        return *l;
    }

    testing_support::HeadlessEngine h;
};

TEST_F(Localization, LooksUpExactKeysAndStylesFoundTexts) {
    Localizer& l = makeLocalizer();
    ASSERT_TRUE(l.hasTable());
    struct Case {
        const char* key;
        Fmt options;
        const char* expected;
    };
    const Case cases[] = {
        {"zv_hello", Fmt::DEFAULT, "Hello, truck!"},
        {"zv_hello", Fmt::ALL_UPPER_CASE, "HELLO, TRUCK!"},
        {"zv_hello", Fmt::ALL_LOWER_CASE, "hello, truck!"},
        {"zv_mixed", Fmt::ALL_UPPER_CASE, "ÉCLAIR ÇA"},
        {"zv_mixed", Fmt::ALL_LOWER_CASE, "éclair ça"},
        {"zv_blank ", Fmt::DEFAULT, "with a blank"},               // the blank is part of the key
        {"zv_blank", Fmt::DEFAULT, "Key: 'zv_blank' not found!"},  // and is never trimmed away
        {"ZV_HELLO", Fmt::DEFAULT, "Key: 'ZV_HELLO' not found!"},  // case-sensitive
        {" zv_hello", Fmt::DEFAULT, "Key: ' zv_hello' not found!"},
        {"zv_gone", Fmt::ALL_UPPER_CASE, "Key: 'zv_gone' not found!"},  // never restyled
        {"zv_gone", Fmt::ALL_LOWER_CASE, "Key: 'zv_gone' not found!"},
    };
    // A fresh capture for each case keeps the message of one missing key from satisfying the check
    // of the next.
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(l.GetLocalizedValue(c.key, c.options), c.expected) << "'" << c.key << "'";
        // The expected text itself tells the cases apart: one that starts with "Key: " is a failed
        // lookup and must be logged, while a found text must not be.
        bool missing = std::string(c.expected).starts_with("Key: ");
        EXPECT_EQ(log.has(c.expected), missing)
            << "a missing key logs the text it shows: '" << c.key << "'";
    }
}

// A fixed offset would not do for these letters. "à" and "À" are 32 code points apart, but "ÿ" is
// U+00FF and "Ÿ" U+0178, and "œ" and "Œ" are neighbours. The signs matter for the same reason: "÷"
// (U+00F7) less 32 is "×" (U+00D7), so it would be changed by mistake.
TEST_F(Localization, CaseStylesCoverTheLettersOfTheFourLanguages) {
    EXPECT_EQ(Localizer::GetStyledData("àâäçéèêëîïôöùûüÿñáíóúãõœæ", Fmt::ALL_UPPER_CASE),
              "ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÑÁÍÓÚÃÕŒÆ");
    EXPECT_EQ(Localizer::GetStyledData("ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÑÁÍÓÚÃÕŒÆ", Fmt::ALL_LOWER_CASE),
              "àâäçéèêëîïôöùûüÿñáíóúãõœæ");
    // Signs and punctuation stay; so do bytes that are not UTF-8.
    EXPECT_EQ(Localizer::GetStyledData("¡¿«»×÷ß!", Fmt::ALL_UPPER_CASE), "¡¿«»×÷ß!");
    // The literals are split because a hex escape would swallow the following letter b as another
    // digit. The byte FF cannot occur in UTF-8, and C3 at the end opens a two-byte sequence that
    // never finishes; both must come through while the letters around them change.
    EXPECT_EQ(Localizer::GetStyledData("a\xff"
                                       "b\xc3",
                                       Fmt::ALL_UPPER_CASE),
              "A\xff"
              "B\xc3");
}

TEST_F(Localization, WithNoTableTheKeyComesBackTrimmed) {
    testing_support::HeadlessEngine bare;  // no language files at all
    platform::Object& o = bare->createObject("Localizer");
    // Opened before the component is added, because the failed load is logged during that call.
    LogCapture log;
    auto* l = o.addComponent<Localizer>();
    EXPECT_TRUE(log.has("Cannot find file!"));
    EXPECT_FALSE(l->hasTable());
    EXPECT_TRUE(l->IsReady()) << "ready after a failed load too";
    // With no table there is no "not found" text and no styling: the key comes back without its
    // outer blanks and tabs, although upper case was asked for. With a table loaded, blanks count
    // as part of the key.
    EXPECT_EQ(l->GetLocalizedValue("  zv_hello \t", Fmt::ALL_UPPER_CASE), "zv_hello");
    EXPECT_EQ(l->GetLocalizedValue("zv_blank ", Fmt::DEFAULT), "zv_blank");
    EXPECT_FALSE(log.hasContaining(LogLevel::Warning, "Key: "));
}

TEST_F(Localization, WithoutALocalizerLookupsGiveTheKeyTrimmed) {
    // Makes sure no localizer is left over from an earlier test, since the lookup below goes
    // through the static instance.
    ASSERT_FALSE(Localizer::instance);
    EXPECT_EQ(Localizer::Localize(" zv_hello "), "zv_hello");
}

TEST_F(Localization, ALanguageChangeLoadsItsTableAndCallsListenersInOrder) {
    Localizer& l = makeLocalizer();
    std::vector<std::string> calls;
    // The first listener looks up a text from inside the call, so the French answer shows that the
    // new table is in place before listeners run. The returned number is kept to remove this
    // listener later.
    int first = l.addLanguageChangedListener(
        [&] { calls.push_back("first:" + l.GetLocalizedValue("zv_hello", Fmt::DEFAULT)); });
    l.addLanguageChangedListener([&] { calls.push_back("second"); });
    LogCapture log;
    l.CurrentLanguage(Lang::French);
    EXPECT_EQ(l.CurrentLanguage(), Lang::French);
    EXPECT_TRUE(log.has("Data loaded, dictionary contains: 2 entries"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Bonjour, camion !", "second"}));

    l.removeLanguageChangedListener(first);
    calls.clear();
    l.CurrentLanguage(Lang::Spanish);
    // Only the removed listener falls silent; the other one is still called.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(l.GetLocalizedValue("zv_hello", Fmt::ALL_UPPER_CASE), "¡HOLA, CAMIÓN!");
}

TEST_F(Localization, AListenerMayRemoveItselfWhileBeingCalled) {
    Localizer& l = makeLocalizer();
    int calls = 0, self = 0;
    // The lambda captures self by reference, so when it runs it sees the number assigned after
    // registration. The list changes while it is being called through, and that must neither break
    // the call nor leave the listener behind.
    self = l.addLanguageChangedListener([&] {
        ++calls;
        l.removeLanguageChangedListener(self);
    });
    l.CurrentLanguage(Lang::French);
    l.CurrentLanguage(Lang::English);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(l.listenerCount(), 0u);
}

// A table that cannot be used leaves the previous one in place, whatever is wrong with it.
TEST_F(Localization, ABadLanguageFileKeepsThePreviousTable) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"zv_hello\": \"Olá\""},
        {"a list", "[\"zv_hello\", \"Olá\"]"},
        {"a text", "\"Olá\""},
        {"not UTF-8", "{\"zv_hello\": \"Ol\xe1\"}"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that each starts from a freshly loaded English table and
        // not from what the previous case left.
        testing_support::HeadlessEngine e;
        e.content().write("Languages/english.json", kEnglish);
        if (c.text) e.content().write("Languages/portuguese.json", c.text);
        auto* l = e->createObject("Localizer").addComponent<Localizer>();
        // Opened after the localizer has loaded English, so only messages from the switch to
        // Portuguese count.
        LogCapture log;
        l->CurrentLanguage(Lang::Portuguese);
        EXPECT_TRUE(log.has("Cannot find file!")) << c.name;
        // The current language does change even though its table could not be used: the localizer
        // reports Portuguese while still answering with English texts.
        EXPECT_EQ(l->CurrentLanguage(), Lang::Portuguese) << c.name;
        EXPECT_TRUE(l->IsReady()) << c.name;
        EXPECT_EQ(l->GetLocalizedValue("zv_hello", Fmt::DEFAULT), "Hello, truck!") << c.name;
    }
}

TEST_F(Localization, MembersThatAreNotTextsAreLeftOutOneByOne) {
    h.content().write("Languages/portuguese.json",
                      R"({"zv_hello": "Olá, caminhão!", "zv_count": 3, "zv_list": ["a"]})");
    Localizer& l = makeLocalizer();
    LogCapture log;
    l.CurrentLanguage(Lang::Portuguese);
    // Three members go in and one comes out: the number and the list are each skipped with a
    // warning that names the key, and the valid text is kept.
    EXPECT_TRUE(log.has("Data loaded, dictionary contains: 1 entries"));
    EXPECT_TRUE(log.hasContaining(LogLevel::Warning, "'zv_count'"));
    EXPECT_TRUE(log.hasContaining(LogLevel::Warning, "'zv_list'"));
    EXPECT_EQ(l.GetLocalizedValue("zv_hello", Fmt::DEFAULT), "Olá, caminhão!");
}

TEST_F(Localization, AnUnknownLanguageNumberNeverReachesAFilePath) {
    // A decoy: if a bad number were turned into this path, lookups would answer "wrong file".
    h.content().write("Languages/Languages.json", R"({"zv_hello": "wrong file"})");
    Localizer& l = makeLocalizer(Lang::French);
    // 0 and 5 lie just outside the valid numbers 1 to 4. Each is refused before a load is
    // attempted, so language and table both stay French.
    for (int bad : {0, 5, -1, 99}) {
        LogCapture log;
        l.CurrentLanguage(static_cast<Lang>(bad));
        EXPECT_EQ(l.CurrentLanguage(), Lang::French) << bad;
        EXPECT_FALSE(log.hasContaining(LogLevel::Info, "Data loaded")) << bad;
    }
    EXPECT_EQ(l.GetLocalizedValue("zv_hello", Fmt::DEFAULT), "Bonjour, camion !");
}

// A bad number passed later is ignored in favour of the current language; at the start there is
// none to keep, so English takes its place.
TEST_F(Localization, AStartLanguageOutsideTheFourIsEnglish) {
    Localizer& l = makeLocalizer(static_cast<Lang>(9));
    EXPECT_EQ(l.CurrentLanguage(), Lang::English);
    EXPECT_EQ(l.GetLocalizedValue("zv_hello", Fmt::DEFAULT), "Hello, truck!");
}

TEST_F(Localization, OneLocalizerForTheWholeRun) {
    h.writeScene(
        "A",
        R"({"objects": [{"name": "Loc", "components": [{"class": "Localizer", "currentLanguage": "French"}]}]})");
    h.writeScene("B", R"({"objects": [{"name": "Loc2", "components": [{"class": "Localizer"}]}]})");
    ASSERT_TRUE(h->loadSceneNow("A"));
    // A plain pointer, kept to compare identity after the scene change.
    Localizer* first = Localizer::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrentLanguage(), Lang::French);
    // The scene change is requested here, not carried out on the spot as with loadSceneNow, so
    // frames have to run before the result is checked.
    h->requestScene("B");
    h.frames(2);
    EXPECT_EQ(Localizer::instance.get(), first) << "the first localizer survives the scene change";
    EXPECT_EQ(h->find("Loc2"), nullptr) << "a second localizer removes its own object";
    EXPECT_EQ(first->CurrentLanguage(), Lang::French) << "and does not reset the language";
}

// A label that follows the language while enabled, through a fixture of one UIText.
class Labels : public Localization {
protected:
    template <class T>
    T& makeLabel(const std::string& key, Fmt options = Fmt::DEFAULT) {
        // The object stays inactive until key and options are set, so the component already has
        // them when it is enabled. The UIText goes on first because the component needs a label to
        // write to.
        platform::Object& o = h->createObject("Label");
        o.setActive(false);
        label = o.addComponent<platform::UIText>();
        auto* t = o.addComponent<T>();
        t->key = key;
        t->options = options;
        o.setActive(true);
        return *t;
    }
    // Points to the label made last and is owned by its object; a second makeLabel call would
    // replace it.
    platform::UIText* label = nullptr;
};

TEST_F(Labels, FollowTheLanguageWhileEnabled) {
    Localizer& l = makeLocalizer();
    LogCapture log;
    LocText& t = makeLabel<LocText>("zv_hello", Fmt::ALL_UPPER_CASE);
    EXPECT_EQ(label->text, "HELLO, TRUCK!");
    EXPECT_TRUE(log.has("GetLocalizedValue -> HELLO, TRUCK!"));
    // An enabled label is updated within this call, so no frame has to run before the check.
    l.CurrentLanguage(Lang::French);
    EXPECT_EQ(label->text, "BONJOUR, CAMION !");

    t.object().setActive(false);
    l.CurrentLanguage(Lang::Spanish);
    EXPECT_EQ(label->text, "BONJOUR, CAMION !") << "a disabled label does not follow";
    t.object().setActive(true);
    // Re-enabling is different from a language change: the test gives the label one frame to fetch
    // the Spanish text it missed.
    h.frames(1);
    EXPECT_EQ(label->text, "¡HOLA, CAMIÓN!") << "and catches up when enabled again";
}

// The label is enabled while there is no localizer to listen to. It still fills in its text once
// one appears, but the switch to French leaves it at "Hello, truck!".
TEST_F(Labels, ALabelBeforeAnyLocalizerShowsItsTextOnceButDoesNotFollow) {
    LocTextTMP& t = makeLabel<LocTextTMP>("zv_hello");
    h.frames(3);
    EXPECT_EQ(label->text, "") << "waits for a localizer";
    Localizer& l = makeLocalizer();
    h.frames(1);
    EXPECT_EQ(label->text, "Hello, truck!");
    l.CurrentLanguage(Lang::French);
    EXPECT_EQ(label->text, "Hello, truck!");
    t.SetKey("zv_mixed");
    // Disabling and enabling again lets the label start over, this time with a localizer present,
    // so it shows the new key in French.
    t.object().setActive(false);
    t.object().setActive(true);
    h.frames(1);
    EXPECT_EQ(label->text, "éléphant à çà");
}

// The label asks for upper case, yet the message keeps its own case, as in a direct lookup.
TEST_F(Labels, AMissingKeyShowsTheNotFoundText) {
    makeLocalizer();
    LogCapture log;
    makeLabel<LocTextTMP>("zv_nothing", Fmt::ALL_UPPER_CASE);
    EXPECT_EQ(label->text, "Key: 'zv_nothing' not found!");
    EXPECT_TRUE(log.has("Key: 'zv_nothing' not found!"));
}

TEST_F(Labels, WithoutATextLabelNothingBreaks) {
    makeLocalizer();
    platform::Object& o = h->createObject("Bare");
    LogCapture log;
    // The object is already active, so the key is set after the component starts; the warning is
    // looked for once two frames have passed.
    auto* t = o.addComponent<LocText>();
    t->key = "zv_hello";
    h.frames(2);
    EXPECT_TRUE(log.hasContaining(LogLevel::Warning, "has no text label"));
}

TEST_F(Localization, ToolKeyListComesFromTheEnglishTable) {
    // The holder keeps its lists in static members shared by the whole process, so they are
    // emptied both here and at the end.
    LocalizedDataHolder::localizedText.clear();
    LocalizedDataHolder::_keys.clear();
    // The keys come back sorted, not in file order: the file lists zv_hello first. The blank at
    // the end of "zv_blank " is kept.
    EXPECT_EQ(LocalizedDataHolder::GetKeys(h.content().str()),
              (std::vector<std::string>{"zv_blank ", "zv_hello", "zv_mixed"}));
    h.content().write("Languages/english.json", R"({"zv_new": "New"})");
    // The file now holds one key, but the three read earlier are still returned; only Refresh
    // reads it again.
    EXPECT_EQ(LocalizedDataHolder::GetKeys(h.content().str()).size(), 3u) << "read once";
    EXPECT_EQ(LocalizedDataHolder::Refresh(h.content().str()), std::vector<std::string>{"zv_new"});
    LocalizedDataHolder::localizedText.clear();
    LocalizedDataHolder::_keys.clear();
}

}  // namespace
