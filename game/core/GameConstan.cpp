/*
 * Keeps the overridable texts of GameConstan in the preference store and reads version and decimal
 * texts strictly. A macro writes a getter and a setter for each text. CompareString splits two
 * dotted versions into whole numbers and compares them from the left. Both number readers trim
 * blanks, accept a leading plus and throw std::invalid_argument on anything left over.
 */
#include "game/core/GameConstan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"

namespace game {

// #name makes the member's own name the storage key, so renaming a member leaves values already
// saved under the old key unread.
#define GAME_CONSTAN_PREF_TEXT(name, fallback)                                            \
    std::string GameConstan::name() { return engine::Prefs::GetString(#name, fallback); } \
    void GameConstan::name(std::string_view value) { engine::Prefs::SetString(#name, value); }

// IAP_LimatedSale and IAP_Bundle1_Sale, at the end of the list, share a default but have separate
// keys, so overriding one leaves the other.
GAME_CONSTAN_PREF_TEXT(MailSupport, DefaultMailSupport)
GAME_CONSTAN_PREF_TEXT(IAP_Pack01, "hospital.pack01")
GAME_CONSTAN_PREF_TEXT(IAP_Pack02, "hospital.pack02")
GAME_CONSTAN_PREF_TEXT(IAP_Pack03, "hospital.pack03")
GAME_CONSTAN_PREF_TEXT(IAP_Pack04, "hospital.pack04")
GAME_CONSTAN_PREF_TEXT(IAP_Gem01, "hospital.gem01")
GAME_CONSTAN_PREF_TEXT(IAP_Gem02, "hospital.gem02")
GAME_CONSTAN_PREF_TEXT(IAP_Gem03, "hospital.gem03")
GAME_CONSTAN_PREF_TEXT(IAP_Gem04, "hospital.gem04")
GAME_CONSTAN_PREF_TEXT(IAP_Gem05, "hospital.gem05")
GAME_CONSTAN_PREF_TEXT(IAP_Gem06, "hospital.gem06")
GAME_CONSTAN_PREF_TEXT(IAP_Gem07, "hospital.gem07")
GAME_CONSTAN_PREF_TEXT(IAP_Daily01, "hospital.daily01")
GAME_CONSTAN_PREF_TEXT(IAP_Daily02, "hospital.daily02")
GAME_CONSTAN_PREF_TEXT(IAP_Daily03, "hospital.daily03")
GAME_CONSTAN_PREF_TEXT(IAP_Daily04, "hospital.daily04")
GAME_CONSTAN_PREF_TEXT(IAP_Daily05, "hospital.daily05")
GAME_CONSTAN_PREF_TEXT(IAP_Zone01, "hospital.zone01")
GAME_CONSTAN_PREF_TEXT(IAP_Zone02, "hospital.zone02")
GAME_CONSTAN_PREF_TEXT(IAP_Zone03, "hospital.zone03")
GAME_CONSTAN_PREF_TEXT(IAP_Zone04, "hospital.zone04")
GAME_CONSTAN_PREF_TEXT(IAP_Flash01, "hospital.flash01")
GAME_CONSTAN_PREF_TEXT(IAP_Flash02, "hospital.flash02")
GAME_CONSTAN_PREF_TEXT(IAP_Flash03, "hospital.flash03")
GAME_CONSTAN_PREF_TEXT(IAP_Flash04, "hospital.flash04")
GAME_CONSTAN_PREF_TEXT(IAP_Flash05, "hospital.flash05")
GAME_CONSTAN_PREF_TEXT(IAP_Flash06, "hospital.flash06")
GAME_CONSTAN_PREF_TEXT(IAP_Flash07, "hospital.flash07")
GAME_CONSTAN_PREF_TEXT(IAP_Flash08, "hospital.flash08")
GAME_CONSTAN_PREF_TEXT(IAP_Flash09, "hospital.flash09")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy01, "hospital.piggy01")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy02, "hospital.piggy02")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy03, "hospital.piggy03")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy04, "hospital.piggy04")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy05, "hospital.piggy05")
GAME_CONSTAN_PREF_TEXT(IAP_Piggy06, "hospital.piggy06")
GAME_CONSTAN_PREF_TEXT(IAP_Starterpack, "hospital.starterpack")
GAME_CONSTAN_PREF_TEXT(IAP_Special, "hospital.special")
GAME_CONSTAN_PREF_TEXT(IAP_Noads, "hospital.noads")
GAME_CONSTAN_PREF_TEXT(IAP_LimatedSale, "bundle01sale")
GAME_CONSTAN_PREF_TEXT(IAP_Bundle1_Sale, "bundle01sale")
#undef GAME_CONSTAN_PREF_TEXT

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign and surrounding blanks, as version texts are written.
int ParseWhole(std::string_view part) {
    std::string_view s = Trim(part);
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses text that only begins with a number, such as "7b"; a value too large
    // for int arrives as an error code and throws as well.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("version part is not a whole number: \"" + std::string(part) + "\"");
    return value;
}

std::vector<int> SplitVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        // "1.10.2" gives 1, 10, 2. An empty text, a doubled dot or a trailing dot produces an
        // empty part, which ParseWhole refuses.
        parts.push_back(ParseWhole(text.substr(start, dot == std::string_view::npos ? dot : dot - start)));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

bool GameConstan::CompareString(std::string_view oldVersion, std::string_view newVersion) {
    // Copied to a local because newVersion may become a view into it, and a view does not keep its
    // text alive.
    const std::string fallback = GameSetting::strVersion;
    if (newVersion.empty()) newVersion = fallback;
    const std::vector<int> olds = SplitVersion(oldVersion);
    const std::vector<int> news = SplitVersion(newVersion);
    const std::size_t common = std::min(olds.size(), news.size());
    for (std::size_t i = 0; i < common; ++i) {
        // The first differing part decides: from "1.9" to "1.10", 10 > 9 gives true, where a text
        // comparison would rank "1.10" lower.
        if (news[i] > olds[i]) return true;
        if (news[i] < olds[i]) return false;
    }
    // Equal over the shared parts: a longer new version counts as later, even with zero extra parts.
    return news.size() > olds.size();
}

float GameConstan::ConvertStringToFloat(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    // std::from_chars ignores the locale: "2.5" reads as 2.5 everywhere, and "2,5" stops at the
    // comma and throws.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

}  // namespace game
