// The chat's word filter over the shipped word lists: bad words as whole words in any case and in
// look-alike spellings, domain names, runs of capitals and of punctuation; clean text passes unchanged.
// And the UTF-16 length the chat's limit counts in.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/social/WordFilterManager.h"

namespace game {
namespace {

class WordFilter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemory();
        WordFilterManager::Reset();
        WordFilterManager::Init();
    }
    void TearDown() override { WordFilterManager::Reset(); }
};

TEST_F(WordFilter, ShippedListsAreNamedOnceEach) {
    EXPECT_EQ(WordFilterManager::listFilterWords, (std::vector<std::string>{"English", "Spanish", "French"}));
    WordFilterManager::Init();  // every opening of the chat runs it again
    EXPECT_EQ(WordFilterManager::listFilterWords.size(), 3u);
    EXPECT_EQ(WordFilterManager::listFilterSources.size(), 3u);
}

TEST_F(WordFilter, ReplacesByKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"this is shit", "this is ****"},
        {"Shit happens", "**** happens"},
        {"SHIT!", "****!"},
        {"5h1t and sh!t and $hit", "**** and **** and ****"},
        {"what a b1tch", "what a *****"},
        {"go to cheapgems.com now", "go to ************* now"},
        {"see https://www.free-coins.io/claim?x=1 ok", "see *********************************** ok"},
        {"STOP SHOUTING PLEASE", "STOP Shouting Please"},  // four capitals in a row stay
        {"NASA and OK stay", "NASA and OK stay"},
        {"really?!?!?!?!", "really?!?"},
        {"wait...", "wait..."},
        {"classic glass assessment", "classic glass assessment"},
        {"Hello team, level 31 is hard :)", "Hello team, level 31 is hard :)"},
        {"mierda y merde", "****** y *****"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WordFilterManager::Replace(in), out) << in;
}

TEST_F(WordFilter, NonAsciiTextPassesUntouched) {
    EXPECT_EQ(WordFilterManager::Replace("mañana café ☕"), "mañana café ☕");
}

TEST(Utf16Length, CountsCodeUnits) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("é"), 1);
    EXPECT_EQ(Utf16Length("☕"), 1);
    EXPECT_EQ(Utf16Length("😀"), 2);
    EXPECT_EQ(Utf16Length("\xff\xfe"), 2);  // malformed bytes count one each
}

}  // namespace
}  // namespace game
