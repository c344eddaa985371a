// GameUtils' reward granting: the one switch that sends each kind of reward to the store that keeps
// it (with its analytics), the unlocked avatar and frame lists, and the random booster draw.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Random.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/RewardKinds.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/JsonText.h"
#include "game/map/HeartController.h"
#include "game/map/TopbarMapController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "core";
// Both names are keys in model->common, where each list is kept as JSON text. Under a changed key,
// a list already saved would no longer be found and would read as empty.
constexpr const char* kUnlockedAvatars = "unlocked_avatars";
constexpr const char* kUnlockedFrames = "unlocked_frames";

// Reward types of the eleven boosters, in BOOST_TYPE order.
constexpr std::array<REWARD_TYPE, 11> kBoostRewards = {REWARD_TYPE::FREEZE,
                                                       REWARD_TYPE::ROCKET,
                                                       REWARD_TYPE::ROBOTSERVICE,
                                                       REWARD_TYPE::SUPERMACHINE,
                                                       REWARD_TYPE::DOUBLEREVENUE,
                                                       REWARD_TYPE::CLEANMACHINE,
                                                       REWARD_TYPE::DOCTORSKILL,
                                                       REWARD_TYPE::NMT,
                                                       REWARD_TYPE::NMC,
                                                       REWARD_TYPE::PATIENCE,
                                                       REWARD_TYPE::NSC};

// Finds the type in kBoostRewards and returns its position as the BOOST_TYPE: ROCKET stands at
// index 1, so boost becomes BOOST_TYPE 1. This holds only while the table keeps the enum's order.
// When the type is not in the table, boost is left as it was, so callers read it only after true.
bool IsBoostReward(REWARD_TYPE type, BOOST_TYPE& boost) {
    for (std::size_t i = 0; i < kBoostRewards.size(); ++i) {
        if (kBoostRewards[i] != type) continue;
        boost = static_cast<BOOST_TYPE>(i);
        return true;
    }
    return false;
}

// Parses the JSON array stored under key. A missing data model or an empty text gives an empty
// list without a log entry, while text that is not a JSON array is logged and also gives an empty
// list.
std::vector<int> ReadIdList(const char* key) {
    DataModel* model = DataManager::GetDataModel();
    const std::string text = model ? model->common.GetString(key) : std::string();
    if (text.empty()) return {};
    auto json = engine::ParseJson(text);
    std::vector<int> ids;
    if (json && json->is_array()) {
        // Entries that are not integers are dropped one by one rather than failing the list: [3,
        // "x", 5] reads as 3 and 5.
        for (const auto& id : *json)
            if (id.is_number_integer()) ids.push_back(id.get<int>());
    } else {
        engine::Log::Error(kCategory, std::string("\"") + key + "\" is not a list of ids: " + text);
    }
    return ids;
}

// Reads the whole list, adds the id at the end and writes the whole list back. The id is not
// looked up first, so adding 4 to [4] stores [4,4]; code that counts entries must allow for
// repeats. Without a data model the id is not stored.
void AppendId(const char* key, int id) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    std::vector<int> ids = ReadIdList(key);
    ids.push_back(id);
    model->common.SetString(key, JsonText::Dump(engine::OrderedJson(ids)));
}

// The kinds kept in the stores of the player's progress that need more than one call.
void GrantSpecial(DataModel& model, REWARD_TYPE rewardType, int quantity, int map, bool raiseEvents) {
    switch (rewardType) {
        // The quantity is a number of seconds. With events off, grants of 600 and then 300 leave
        // 900 in the backup value.
        case REWARD_TYPE::INFINITY_HEART:
            if (raiseEvents)
                HeartController::AddTimeSecondsInfinity(quantity, true);
            else  // parked until the top bar next refreshes; a second grant adds to the first
                HeartController::TimeSecondsInfinityBackup(HeartController::TimeSecondsInfinityBackup() +
                                                           quantity);
            break;
        case REWARD_TYPE::SKIP_LOSE:
            model.common.SetInt("SkipLoseCount", model.common.GetInt("SkipLoseCount", 0) + quantity);
            model.common.SetInt("SkipLoseCountMax", quantity);
            break;
        case REWARD_TYPE::DECO: {
            // Cards always go to the map being played, whatever the reward names.
            DataWorldmap& world = model.GetDataWorldmap(GameSetting::IDWorldMap);
            world.TotalCard(world.TotalCard() + quantity);
            // The new total is stored before the bar is told to update. The bar may be absent, in
            // which case only the stored total changes.
            if (TopbarMapController* topbar = TopbarMapController::Instance()) topbar->UpdateCard();
            break;
        }
        // Unlike the cards above, keys go to the map the caller worked out from the reward, which
        // may differ from the one being played.
        case REWARD_TYPE::KEY: {
            DataWorldmap& world = model.GetDataWorldmap(map);
            world.TotalKeys(world.TotalKeys() + quantity);
            break;
        }
        // The last stop for a reward type: one matched neither here nor by the caller changes
        // nothing.
        default:
            break;
    }
}

}  // namespace

// Tries the counted boosters first, then the timed ones, then the switch, whose default hands the
// rest to GrantSpecial; one reward ends in one of these places. What quantity means depends on the
// kind: an amount, a number of seconds or an id. Nothing is pushed to the server here, so that a
// list can be saved with one push; the two wrappers below do it, and a direct caller has to see to
// it separately.
void GameUtils::SaveGameRewardItem(const GameRewardItem& reward, const std::string& changeType,
                                   TYPE_ECONOMY type, const std::string& detail, bool raiseEvents) {
    DataManager* data = DataManager::GetInstance();
    // Without the data manager there is no store to write to, so the reward is dropped and its
    // type logged.
    if (!data) {
        engine::Log::Error(kCategory,
                           "reward of type " + std::to_string(reward.type) + " lost: no data manager");
        return;
    }
    DataModel& model = data->Model();
    const auto rewardType = static_cast<REWARD_TYPE>(reward.type);
    const int quantity = reward.quantity;
    // A map_id of 0 means the map being played; other values pass through unchanged, so 3 stays 3.
    const int map = reward.map_id == 0 ? GameSetting::IDWorldMap : reward.map_id;
    BOOST_TYPE boost{};
    // Boosters are identified by table rather than by cases in the switch, so a booster type added
    // to kBoostRewards is handled here without another case. The return keeps it from also
    // reaching the switch.
    if (IsBoostReward(rewardType, boost)) {
        model.currency.AddBoost(boost, changeType, detail, type, quantity, raiseEvents);
        TrackEventBoost(EnumToString(boost), quantity, type, detail);
        return;
    }
    // Timed boosters go to AddBoostInfi under their REWARD_TYPE, as they have no place in the
    // BOOST_TYPE table. The tracking call is the same as for counted ones, with the reward type's
    // name in place of the booster's.
    if (IsTimedBoostReward(rewardType)) {
        model.currency.AddBoostInfi(rewardType, changeType, detail, type, quantity, raiseEvents);
        TrackEventBoost(EnumToString(rewardType), quantity, type, detail);
        return;
    }
    switch (rewardType) {
        case REWARD_TYPE::NO_ADS:
            // A flag, not a count: quantity is ignored and a second grant leaves the value at 1.
            model.iap.SetInt("No_ads", 1);
            break;
        case REWARD_TYPE::COIN:
            data->AddWorldmapCoin(map, quantity, changeType, detail, type, raiseEvents);
            break;
        case REWARD_TYPE::GEM:
            model.currency.AddGem(quantity, type, changeType, detail, raiseEvents);
            break;
        case REWARD_TYPE::HEART:
            HeartController::AddHeart(quantity, raiseEvents);
            break;
        case REWARD_TYPE::HEAD:
            // The second argument tells the four fashion kinds apart: 1 for HEAD, 2 for BODY, 3
            // for SHOES, 4 for ACCESSORY. It has to stay matched to the case it stands in.
            model.fashion.AddFashion(quantity, 1);
            break;
        case REWARD_TYPE::BODY:
            model.fashion.AddFashion(quantity, 2);
            break;
        case REWARD_TYPE::SHOES:
            model.fashion.AddFashion(quantity, 3);
            break;
        case REWARD_TYPE::ACCESSORY:
            model.fashion.AddFashion(quantity, 4);
            break;
        case REWARD_TYPE::AVATAR:
            // For avatars and frames quantity carries the id to unlock, not an amount: a reward
            // with quantity 12 appends id 12 to the list.
            SetListUnlockedAvatar(quantity);
            break;
        case REWARD_TYPE::FRAME:
            SetListUnlockedFrame(quantity);
            break;
        case REWARD_TYPE::POINT_SSP:
            // Score and level both go to the pass whose ID the manager gives at the moment of the
            // grant; the reward itself names no season.
            model.seasonPass.AddScore(SeasonPassManager::ID(), quantity, raiseEvents);
            break;
        case REWARD_TYPE::RANK_SSP:
            model.seasonPass.AddLevel(SeasonPassManager::ID(), quantity, raiseEvents);
            break;
        case REWARD_TYPE::DOLA:
            model.currency.AddUSD(quantity, raiseEvents);
            break;
        default:
            GrantSpecial(model, rewardType, quantity, map, raiseEvents);
            break;
    }
}

// Saves the rewards in list order, passing over those with a quantity of zero or less, and pushes
// to the server once after the loop. Three rewards therefore cost one push, made after all three
// are stored. An empty list still pushes when a server manager exists.
void GameUtils::SaveListGameRewardItem(const std::vector<GameRewardItem>& rewards,
                                       const std::string& changeType, TYPE_ECONOMY type,
                                       const std::string& detail, bool raiseEvents) {
    for (const GameRewardItem& reward : rewards)
        if (reward.quantity > 0) SaveGameRewardItem(reward, changeType, type, detail, raiseEvents);
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
}

// Wraps a single kind and amount in a reward item, saves it and pushes at once. Calling this in a
// loop pushes every time, so several rewards are better gathered for SaveListGameRewardItem. The
// quantity is not filtered here as it is there.
void GameUtils::SaveGameRewardType(REWARD_TYPE rewardType, int quantity, const std::string& changeType,
                                   TYPE_ECONOMY type, const std::string& detail, bool raiseEvents) {
    SaveGameRewardItem(GameRewardItem::CreateNew(static_cast<int>(rewardType), quantity, -1), changeType,
                       type, detail, raiseEvents);
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
}

// Sends the booster's name twice, in the event name and as a parameter: boostName "X" gives the
// event "Change_X" with BoostName "X". The quantity is sent as text.
void GameUtils::TrackEventBoost(const std::string& boostName, int quantity, TYPE_ECONOMY type,
                                const std::string& detail) {
    ByteBrewTracking::Instance()->TrackBoostChange(
        "Change_" + boostName, detail, type,
        {{"BoostName", boostName}, {"ValueChange", std::to_string(quantity)}});
}

void GameUtils::SetListUnlockedAvatar(int id) { AppendId(kUnlockedAvatars, id); }
void GameUtils::SetListUnlockedFrame(int id) { AppendId(kUnlockedFrames, id); }
std::vector<int> GameUtils::GetListUnlockedAvatar() { return ReadIdList(kUnlockedAvatars); }
std::vector<int> GameUtils::GetListUnlockedFrame() { return ReadIdList(kUnlockedFrames); }

// The reverse of IsBoostReward, reading the same table by index. Values outside it, such as -1 or
// 11, give NONE instead of reading past the array.
REWARD_TYPE GameUtils::ConvertBoostTypeToRewardType(BOOST_TYPE type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(kBoostRewards.size()) ? kBoostRewards[index]
                                                                        : REWARD_TYPE::NONE;
}

// Draws count times and merges equal draws into one reward each. Draws 1, 0, 1, 1, 2 give the
// order 1, 0, 2 and the rewards ROCKET x3, FREEZE x1, ROBOTSERVICE x1. The quantities add up to
// count, and a count of zero or less gives an empty list.
std::vector<GameRewardItem> GameUtils::RandomBoost(int count) {
    // Tallies of Freeze, Rocket and RobotService, and the order in which each was first drawn.
    std::array<int, 3> tally{};
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        // The number indexes tally and is later cast to a BOOST_TYPE, so it must stay within 0 to
        // 2. Widening the draw means enlarging tally too.
        const int drawn = engine::Random::Range(0, 3);
        // The test sees the tally from before the increment, so a booster enters order only on its
        // first draw.
        if (tally[drawn]++ == 0) order.push_back(drawn);
    }
    std::vector<GameRewardItem> rewards;
    for (int boost : order)
        rewards.push_back(GameRewardItem::CreateNew(
            static_cast<int>(ConvertBoostTypeToRewardType(static_cast<BOOST_TYPE>(boost))), tally[boost],
            -1));
    return rewards;
}

}  // namespace game
