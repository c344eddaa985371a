#pragma once
// Fixed names and links of the game, the store product ids (each overridable through the preference
// store, read with its default), the support mail address, the step lists some offers wait for before
// they auto-show, the dotted-version comparison and a float parser that reads "." as the decimal
// point on every device. Static; main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameConstan {
public:
    static constexpr const char* NameGame = "Corvenna";
    static constexpr int totalHos = 8;
    static constexpr int totalWorldMap = 2;
    static constexpr const char* dataName = "Database.zip";

    // Deployment settings, with this build's values.
    static inline std::string APP_BUNDLE_ID = "com.corvenna.hospital";
    static inline std::string Link_App =
        "https://play.google.com/store/apps/details?id=com.corvenna.hospital";
    static inline std::string Link_Policy = "https://corvenna.example/privacy-policy";
    static inline std::string DefaultMailSupport = "support@corvenna.example";

    // Each entry names a popup the player must pass, then the return to the map.
    static inline const std::vector<std::string> StepAutoShowSpecialOffer = {"UIUpgrade", "BackMap"};
    static inline const std::vector<std::string> StepAutoShowDontGiveUp = {"UIStore", "BackMap"};
    static inline const std::vector<std::string> StepAutoShowStarterPack = {"UIEditProfile", "BackMap"};

    // Preference-backed texts: the getter reads with the default, the setter writes.
#define GAME_CONSTAN_PREF_TEXT(name) \
    static std::string name();       \
    static void name(std::string_view value);
    GAME_CONSTAN_PREF_TEXT(MailSupport)
    GAME_CONSTAN_PREF_TEXT(IAP_Pack01)
    GAME_CONSTAN_PREF_TEXT(IAP_Pack02)
    GAME_CONSTAN_PREF_TEXT(IAP_Pack03)
    GAME_CONSTAN_PREF_TEXT(IAP_Pack04)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem01)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem02)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem03)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem04)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem05)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem06)
    GAME_CONSTAN_PREF_TEXT(IAP_Gem07)
    GAME_CONSTAN_PREF_TEXT(IAP_Daily01)
    GAME_CONSTAN_PREF_TEXT(IAP_Daily02)
    GAME_CONSTAN_PREF_TEXT(IAP_Daily03)
    GAME_CONSTAN_PREF_TEXT(IAP_Daily04)
    GAME_CONSTAN_PREF_TEXT(IAP_Daily05)
    GAME_CONSTAN_PREF_TEXT(IAP_Zone01)
    GAME_CONSTAN_PREF_TEXT(IAP_Zone02)
    GAME_CONSTAN_PREF_TEXT(IAP_Zone03)
    GAME_CONSTAN_PREF_TEXT(IAP_Zone04)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash01)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash02)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash03)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash04)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash05)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash06)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash07)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash08)
    GAME_CONSTAN_PREF_TEXT(IAP_Flash09)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy01)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy02)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy03)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy04)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy05)
    GAME_CONSTAN_PREF_TEXT(IAP_Piggy06)
    GAME_CONSTAN_PREF_TEXT(IAP_Starterpack)
    GAME_CONSTAN_PREF_TEXT(IAP_Special)
    GAME_CONSTAN_PREF_TEXT(IAP_Noads)
    GAME_CONSTAN_PREF_TEXT(IAP_LimatedSale)
    GAME_CONSTAN_PREF_TEXT(IAP_Bundle1_Sale)
#undef GAME_CONSTAN_PREF_TEXT

    // True when newVersion is a later dotted version than oldVersion; an empty newVersion stands for
    // GameSetting::strVersion. Parts compare as numbers; a part that is not a whole number throws
    // std::invalid_argument.
    static bool CompareString(std::string_view oldVersion, std::string_view newVersion);

    // Reads a float with "." as the decimal point whatever the device's language; throws
    // std::invalid_argument on a text that is not a number.
    static float ConvertStringToFloat(std::string_view text);
};

}  // namespace game
