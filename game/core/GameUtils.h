#pragma once
// The game's shared helpers, called by nearly every subsystem: the one granting switch through which
// every reward reaches the player's stores, with the reward icons, amount texts and random boosters;
// the tests of the running level's kind, the scene state and the screen's shape; feature unlocks,
// balance checks and connectivity; countdown and age texts; offer auto-show step paths; the profile
// upload. Static, stateless (the stores and GameSetting hold the state); main thread only. Countdowns
// and ages are judged against the game clock (TimeUtils).
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/DateTime.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameUtils {
public:
    // --- Reward granting ---
    // Grants one reward into its store. `changeType` names the source ("PiggyBank"), `detail` the
    // occasion ("Buy_PiggyBank"); both reach the stores' analytics. Callers that refresh the screen
    // themselves pass raiseEvents false. A type without a store is ignored.
    static void SaveGameRewardItem(const GameRewardItem& reward, const std::string& changeType,
                                   TYPE_ECONOMY type, const std::string& detail, bool raiseEvents);
    // Grants the entries with a quantity above 0, in order, then asks the server client to push.
    static void SaveListGameRewardItem(const std::vector<GameRewardItem>& rewards,
                                       const std::string& changeType, TYPE_ECONOMY type,
                                       const std::string& detail, bool raiseEvents);
    static void SaveGameRewardType(REWARD_TYPE rewardType, int quantity, const std::string& changeType,
                                   TYPE_ECONOMY type, const std::string& detail, bool raiseEvents);
    // Reports a booster change as "Change_" + boostName.
    static void TrackEventBoost(const std::string& boostName, int quantity, TYPE_ECONOMY type,
                                const std::string& detail);

    // Unlocked avatars and frames: JSON arrays of ids in the common store. Appending keeps duplicates.
    static void SetListUnlockedAvatar(int id);
    static void SetListUnlockedFrame(int id);
    static std::vector<int> GetListUnlockedAvatar();
    static std::vector<int> GetListUnlockedFrame();

    // BOOST_TYPE 0..10 -> REWARD_TYPE 5, 6, 7, 12..19; NONE for anything else.
    static REWARD_TYPE ConvertBoostTypeToRewardType(BOOST_TYPE type);
    // `count` draws among Freeze, Rocket and RobotService, one reward per booster drawn, in order of
    // first draw; empty for a count of 0 or less.
    static std::vector<GameRewardItem> RandomBoost(int count);

    // --- Reward icons and amounts ---
    // An empty sprite when a wardrobe part has no image anywhere.
    static engine::Sprite GetRewardIcon(REWARD_TYPE rewardType, REWARD_SIZE rewardSize, int id = 0,
                                        int idPartFashion = -1, int idmap = 1);
    static engine::Sprite GetAvatarIcon(int id);  // falls back to avatar 1
    static engine::Sprite GetFrameIcon(int id);   // falls back to frame 1
    static engine::Sprite GetRewardIconLock(REWARD_TYPE rewardType, REWARD_SIZE rewardSize, int id = 0,
                                            int idPartFashion = -1, int idmap = 1);
    // "120", "30m" / "1.5h" for timed rewards, "" for outfits, avatars and frames, else "x3".
    static std::string GetRewardQuantityFormat(REWARD_TYPE rewardType, int quantity);

    // --- Level kind and scene ---
    static bool IsEndLess();
    static bool IsMinigameEndless();
    static bool IsEventEmergencyRush();
    static bool IsLevelNormal();
    // The play button opens the level popup directly (the upgrade screen's A/B control group).
    static bool IsControlUpgrade();
    static std::string GetCurrentScene();
    static bool InSceneMap();
    static bool InSceneGameplay();
    static bool IsSceneMiniGame();

    // --- Screen shape ---
    static bool IsScreenIpad();  // width / height below 1.65
    static bool IsScreenMax();   // width / height at least 2.0
    // The safe area differs from the screen; this platform layer has no insets, so never.
    static bool IPhoneX();

    // --- Unlocks, balances, connectivity ---
    static bool CheckUnlockFeature(int level);
    // Enough coins on the current world map; `shortfall` is what is missing (0 when enough).
    static bool CheckEnoughCoin(int price, int& shortfall);
    static bool CheckEnoughCoin(int price);
    static bool CheckEnoughGem(int price, int& shortfall);
    static bool CheckEnoughGem(int price);
    static bool CheckEnoughBoost(BOOST_TYPE type);
    static bool CheckHasInternet();
    // Every upgrade item of hospitals 1 to the current one is at its maximum rank.
    static bool CheckFullUpgrade();

    // --- Texts ---
    // Replaces the tokens %dd/%d, %hh/%h, %mm/%m, %ss/%s and %ms; a unit is reduced by the larger one
    // only when a token of that larger unit is present ("%mm:%ss" shows total minutes).
    static std::string GetTimeString(const std::string& format, int seconds);
    // The map buttons' countdown: "4d 15h" above 100:59:59, "" below 1 s, else "hh:mm:ss".
    static std::string GetTimeStringUIMap(int seconds);
    static std::string GetTimeStringUIMap(const std::string& format, int seconds);
    // The top bar's short countdown of unlimited lives ("1d 2h", "2h 5m", "5m", "40s").
    static std::string GetShortTimeString(int seconds);
    // A chat message's age against the game clock ("a minute ago", "3 days ago").
    static std::string TimeAgo2(DateTime time);
    // Shows the current language's header image (English, Japanese, Korean, Chinese, Thai) or, for
    // any other language, the text header.
    static void LoadImageHeaderPopup(const std::vector<engine::Sprite>& images, engine::Image* image,
                                     engine::Text* text);
    // Drops other characters (control, format, surrogate, private use, unassigned), other symbols
    // (emoji among them) and the enclosing keycap U+20E3. Invalid UTF-8 bytes are dropped too.
    static std::string RemoveEmoji(std::string_view text);

    // --- Offer auto-show steps ---
    // The path after passing step `step` (from 1) of `list`, or "" when `current` is not the path of
    // the steps before it.
    static std::string AddStepAutoShowPopup(const std::vector<std::string>& list, const std::string& current,
                                            int step);
    static bool CheckStepAutoShowPopup(const std::vector<std::string>& list, const std::string& current);

    // --- Profile upload ---
    // Posts the player's avatar, name, frame and social avatar address ("user_change_profile").
    static void SendProfile();
};

}  // namespace game
