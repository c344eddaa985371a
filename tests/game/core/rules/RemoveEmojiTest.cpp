/*
 * Feeds UTF-8 names to RemoveEmoji and compares the result byte for byte. Letters of any script
 * shown here, digits, punctuation, currency signs and combining accents pass through, while emoji,
 * control and format characters, private-use and unassigned code points and malformed bytes are
 * dropped without a replacement.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameUtils.h"

namespace game {
namespace {

TEST(RemoveEmojiTest, DropsEmojiFlagsKeycapsAndInvisibleCharacters) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // A broken lead byte must not swallow its neighbour: after \xc3 the "!" survives. The "b"
    // after \xaf is a separate literal because a hex escape runs on over following hex digits and
    // would take it in.
    const Case cases[] = {
        {"plain", "Galaxy S21", "Galaxy S21"},
        {"letters of every script", "Jos\u00e9 \u738b \u0410\u043d\u043d\u0430 \u0645\u062d\u0645\u062f",
         "Jos\u00e9 \u738b \u0410\u043d\u043d\u0430 \u0645\u062d\u0645\u062f"},
        {"emoji", "Anna\U0001F600\U0001F389's phone", "Anna's phone"},
        {"symbols of the basic plane", "I\u2665NY \u2600\u2122", "INY "},
        {"flag", "\U0001F1FB\U0001F1F3 Lan", " Lan"},
        {"keycap keeps its key and variation selector", "1\uFE0F\u20E3 Team", "1\uFE0F Team"},
        {"bare keycap mark", "#\u20E3", "#"},
        {"family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467!", "!"},
        {"skin tone", "\U0001F44D\U0001F3FD ok", " ok"},
        {"controls and formats", "a\tb\u200Bc\u202Ed\r\n", "abcd"},
        {"private use", "x\uE000y", "xy"},
        {"unassigned", "x\u0378y", "xy"},
        {"punctuation and currency stay", "R&D (v2) \u20ac5 - 50%", "R&D (v2) \u20ac5 - 50%"},
        {"combining accents stay", "e\u0301", "e\u0301"},
        {"invalid bytes", std::string("ok\xff\xc3") + "!" + "\xed\xa0\x80", "ok!"},
        {"overlong slash", std::string("a\xc0\xaf") + "b", "ab"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::RemoveEmoji(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace game
