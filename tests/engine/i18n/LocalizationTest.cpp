/*
 * Checks term lookup, language choice, token replacement and bound widgets against small JSON
 * tables that the fixture writes to a temporary folder. Setup writes the tables, points Resources
 * at them, fixes the locale to French and then resets LocalizationManager, so that the manager
 * starts from the test's own inputs. What a widget shows is observed through the text writer hook,
 * which files the text in shown_ under the object's name. The world, the resource root, the writer
 * and the manager are static state, which is why setup and teardown both deal with them. The last
 * test compares the term tables with the general JSON parser instead of with texts written by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/i18n/LocalizeParams.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

// A private resource root holding two term tables, and a text writer that records what each object
// was last given.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Read before SetRoot replaces it below, so that TearDown can put it back.
        oldRoot_ = Resources::Root();
        // The running test's name keeps the folders of different tests apart, for example
        // i18n_test_AnUnknownTermIsShownAsItStands.
        root_ = std::filesystem::temp_directory_path() /
                ("i18n_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that stopped before TearDown may have left tables here, and a stale
        // Terms_German.json would add a language to the list.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Localization");
        Write("Terms_English.json",
              R"({"IAP/Buy": "Buy", "Level/Num": "Level {[0]}", "Shop/Title": "Shop", "Bad/Number": 12})");
        // Shop/Title is empty here and Bad/Number is absent, so the two ways a term can lack a
        // French text are both present.
        Write("Terms_French.json",
              R"({"IAP/Buy": "Acheter", "Level/Num": "Niveau {[0]}", "Shop/Title": ""})");
        // Lies beside the tables but lacks the Terms_ prefix; the language list expected below has
        // no entry for it.
        Write("Notes.json", R"({"not": "a term table"})");
        Resources::SetRoot(root_.string());
        // In the POSIX locale order LC_ALL and LC_MESSAGES outrank LANG, so both must be unset for
        // LANG to decide the system language.
        setenv("LANG", "fr_FR.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        // Comes after the tables, the root and the locale are in place, since the language is
        // chosen from them afterwards.
        LocalizationManager::Reset();
        // The lambda holds this, so it must be removed before the fixture dies; TearDown does
        // that. A later write for the same object name replaces the earlier one.
        Localize::SetTextWriter([this](GameObject& g, const std::string& text) {
            shown_[g.name()] = text;
            return true;
        });
    }
    void TearDown() override {
        // The world is reset while the writer and shown_ still exist, so a write made on the way
        // out has somewhere to go.
        World::Reset();
        Localize::SetTextWriter(nullptr);
        Resources::SetRoot(oldRoot_);
        LocalizationManager::Reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it.
        std::ofstream(root_ / "Localization" / file) << text;
    }

    std::filesystem::path root_;
    std::string oldRoot_;
    std::map<std::string, std::string> shown_;
};

TEST_F(LocalizationTest, LanguagesAreTheTermTablesAndTheSystemLanguageIsTakenWhenOffered) {
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"English", "French"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");

    // After a reset the language is chosen afresh. No Japanese table is offered, so the choice
    // falls to English rather than to the system language.
    LocalizationManager::Reset();
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, TranslationsFallBackToEnglishAndUnknownTermsAreEmpty) {
    struct Case {
        const char* term;
        const char* text;
        bool known;
    };
    // With French current, an empty French text falls through to English: Shop/Title gives "Shop"
    // and still counts as known. A term with no text in either table gives an empty string and is
    // unknown.
    const Case cases[] = {
        {"IAP/Buy", "Acheter", true}, {"Shop/Title", "Shop", true},  // not translated yet in French
        {"Bad/Number", "", false},  // a number is not a text: left out of the table
        {"Missing/Term", "", false},  {"", "", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationManager::GetTranslation(c.term), c.text) << c.term;
        EXPECT_EQ(LocalizationManager::HasTerm(c.term), c.known) << c.term;
    }
}

TEST_F(LocalizationTest, ParametersReplaceEveryNamedTokenInOrder) {
    struct Case {
        std::string text;
        TermParams params;
        std::string expected;
    };
    // Parameters are applied one after another in list order. In the last case 0 turns
    // "{[0]}{[1]}" into "{[1]}{[1]}", and 1 then turns that into "xx", so a value can still supply
    // a token for a later parameter. A parameter does not rescan its own output, which is why
    // "{[0]}!" comes through unchanged.
    const Case cases[] = {
        {"Level {[0]}", {{"0", "7"}}, "Level 7"},
        {"Level {[0]}", {{"1", "7"}}, "Level {[0]}"},
        {"{[0]}/{[1]} and {[0]}", {{"0", "3"}, {"1", "5"}}, "3/5 and 3"},
        {"{[0]}", {{"0", "{[0]}!"}}, "{[0]}!"},  // a value is never read again as a token
        {"{[0]}{[1]}", {{"0", "{[1]}"}, {"1", "x"}}, "xx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::ApplyParameters(c.text, c.params), c.expected) << c.text;
}

TEST_F(LocalizationTest, TheChangeSignalFiresOnlyForARealChangeToAnOfferedLanguage) {
    int changes = 0;
    // The handler refers to a local counter, so it has to be disconnected by the Clear at the end
    // before that counter goes out of scope.
    LocalizationManager::languageChanged().Connect([&] { ++changes; });
    // A language without a table is refused and the current one stays French, as the silent
    // success of the next call shows.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("French"));  // already current
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizationManager::GetTranslation("IAP/Buy"), "Buy");
    LocalizationManager::languageChanged().Clear();
}

TEST_F(LocalizationTest, TermsAddedInMemoryMakeALanguage) {
    LocalizationManager::AddTerms("German", {{"IAP/Buy", "Kaufen"}});
    EXPECT_TRUE(LocalizationManager::HasLanguage("German"));
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
    EXPECT_EQ(LocalizationManager::GetTranslation("IAP/Buy"), "Kaufen");
    // German has just the one term, so this text comes from the English table, with its token left
    // unreplaced.
    EXPECT_EQ(LocalizationManager::GetTranslation("Level/Num"), "Level {[0]}");
    LocalizationManager::languageChanged().Clear();
}

TEST_F(LocalizationTest, ABoundWidgetFollowsTheLanguageOnlyWhileEnabled) {
    GameObject* label = GameObject::Create("label");
    auto* localize = label->AddComponent<Localize>();
    // Setting the term writes the translation at once, without a world step.
    localize->SetTerm("IAP/Buy");
    EXPECT_EQ(shown_["label"], "Acheter");

    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(shown_["label"], "Buy");

    // An inactive object misses the language change, so the recorded text stays English until the
    // object is activated again.
    label->SetActive(false);
    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(shown_["label"], "Buy");
    label->SetActive(true);  // catches up when shown again
    EXPECT_EQ(shown_["label"], "Acheter");
}

TEST_F(LocalizationTest, ParametersOnTheObjectRetranslateTheWidget) {
    GameObject* label = GameObject::Create("label");
    label->AddComponent<Localize>()->SetTerm("Level/Num");
    // Added after the Localize component has already written its text, so setting a parameter has
    // to make that existing component translate again.
    auto* params = label->AddComponent<LocalizeParams>();
    params->SetParameterValue("0", "7");
    EXPECT_EQ(shown_["label"], "Niveau 7");
    params->SetParameterValue("0", "8");
    // Setting the name 0 a second time replaces its value; a second entry would leave 7 in the
    // list ahead of 8.
    EXPECT_EQ(params->Params().size(), 1u);
    EXPECT_EQ(shown_["label"], "Niveau 8");
    // The parameter outlives the language change: the English "Level {[0]}" is filled with the
    // stored 8.
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(shown_["label"], "Level 8");
}

TEST_F(LocalizationTest, AnUnknownTermIsShownAsItStands) {
    GameObject* label = GameObject::Create("label");
    // GetTranslation gives an empty string for an unknown term, but the widget shows the term
    // itself, so plain text such as a number can be set as a term.
    label->AddComponent<Localize>()->SetTerm("12");
    EXPECT_EQ(shown_["label"], "12");
}

TEST_F(LocalizationTest, ARemovedBindingNoLongerWrites) {
    GameObject* label = GameObject::Create("label");
    auto* localize = label->AddComponent<Localize>();
    localize->SetTerm("IAP/Buy");
    // Destruction is completed by a later world step, so the component must already ignore
    // language changes between this call and that step.
    Destroy(localize);
    // Plants a text that is no translation, so that a late write by the removed component would
    // show.
    shown_["label"] = "Player#1";
    LocalizationManager::SetCurrentLanguage("English");  // before the sweep
    EXPECT_EQ(shown_["label"], "Player#1");
    World::Step(0.016f);
    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(shown_["label"], "Player#1");
}

// Term files are read without the general JSON reader when they can be; either way a table holds
// exactly the texts the general reader finds in the file.
TEST_F(LocalizationTest, ATermTableHoldsWhatTheJsonSays) {
    // The texts cover white space, escapes, duplicate keys, raw UTF-8 at the edges of the valid
    // ranges, broken UTF-8, values that are not texts, and malformed files. Several malformed ones
    // begin with a good member, so a reader that kept what it had read before the error would be
    // caught.
    const char* texts[] = {
        R"({"A": "plain", "B": "", "C": "Level {[0]}"})",
        " \r\n\t{ \"A\" :\t\"spaced\" ,\n\"B\":\"x\" }\n ",
        R"({})",
        R"({"A": "quote \" slash \\ \/ tab \t line \n feed \f back \b ret \r"})",
        R"({"A": "first", "A": "last"})",
        R"({"A": "caf\u00e9", "B": "\ud83d\ude00", "C": "plain"})",
        "{\"A\": \"caf\xc3\xa9\", \"B\": \"plain\"}",
        "{\"A\": \"\xe2\x82\xac \xf0\x9f\x98\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf\", \"B\": \"\xc3\xa9\\n\"}",
        "{\"A\": \"overlong \xc0\xaf\", \"B\": \"ok\"}",
        "{\"A\": \"overlong \xe0\x80\xaf\"}",
        "{\"A\": \"surrogate \xed\xa0\x80\"}",
        "{\"A\": \"past the last \xf4\x90\x80\x80\"}",
        "{\"A\": \"cut \xe2\x82\", \"B\": \"x\"}",
        "{\"A\": \"stray \x80\"}",
        "{\"A\": \"cut at the end \xc3",
        "\xef\xbb\xbf{\"A\": \"after a byte order mark\"}",
        R"({"A": "text", "B": 12, "C": null, "D": ["x"]})",
        R"({"A": "text", "B": "bad escape \q"})",
        "{\"A\": \"raw\ttab\"}",
        R"({"A": "trailing comma",})",
        R"({"A": "unclosed")",
        R"({"A": "text"} {"B": "more"})",
        R"(["A", "B"])",
        R"("A")",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Write("Terms_German.json", text);
        // The same file is rewritten in each round, so the manager must forget the table of the
        // round before.
        LocalizationManager::Reset();
        // German has to be selectable even when its file does not parse, so the file's presence
        // makes the language, not its content.
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
        // The general parser supplies the expected answer. When it refuses the text, isText is
        // false for all four terms and the table must act as empty.
        const std::optional<Json> json = ParseJson(text);
        for (const char* term : {"A", "B", "C", "D"}) {
            // The key is checked before at() is called, because at() throws for a missing key.
            const bool isText =
                json && json->is_object() && json->contains(term) && json->at(term).is_string();
            // English, the fallback for an empty German text, has none of these terms.
            EXPECT_EQ(LocalizationManager::GetTranslation(term),
                      isText ? json->at(term).get<std::string>() : "")
                << term;
            EXPECT_EQ(LocalizationManager::HasTerm(term), isText) << term;
        }
    }
}

}  // namespace
}  // namespace engine
