#pragma once
// One server mail: its texts, kind, read and claim marks and its gift payload, with the parsed
// rewards and forced-progress entries cached in the record on first use. The first eleven fields are
// the server's JSON members by name. Plain value; parsing never throws.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/GameRewardItem.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

enum class EMAIL_TYPE : int { NORMAL = 0, GIFT = 1, IMPORTANT = 2, FORCESET = 3, FORCESET_NO_CONFIRM = 4 };
// The member's name ("GIFT"); another number reads as itself.
std::string EmailTypeName(int kind);

// One forced-progress entry; a level below 1 forces nothing.
struct MapData {
    int id = 0;
    int level = 0;
};

struct EmailData {
    int id = 0;
    std::string title;
    std::string content;
    std::string time_send;
    std::string sent_by;  // "Social": a gift from a teammate's help
    std::string expire_time;
    int email_type = 0;
    int is_read = 0;
    std::string gift;
    std::string tracking_location;
    int isClaim = 0;

    DateTime expiredAt = DateTimeUtils::MinValue();
    std::shared_ptr<std::vector<GameRewardItem>> gameRewardItems;
    std::shared_ptr<std::vector<MapData>> resDatas;
    std::optional<engine::OrderedJson> jObject;
    bool parseDate = false;

    bool IsForceSet() const;
    // The gift's rewards by kind; null when the gift has none or cannot be read.
    std::shared_ptr<std::vector<GameRewardItem>> ParseRewards();
    std::shared_ptr<std::vector<GameRewardItem>> TryParseGameRewardItem(const std::string& json);
    std::shared_ptr<std::vector<GameRewardItem>> ParseRewardsForceSet();
    std::shared_ptr<std::vector<MapData>> ParseResDatas();
    // The expiry, or the minimum time when it is empty or not in the stored format.
    DateTime TryParseExpireTime();

private:
    // The forced-progress gift object, parsed once; null when it is not a JSON object.
    const engine::OrderedJson* GiftObject();
};

void from_json(const engine::OrderedJson& json, EmailData& mail);

}  // namespace game
