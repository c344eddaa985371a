/*
 * Reads a mail's JSON into an EmailData and later unpacks its gift text on demand. from_json
 * copies the members and leaves the gift as plain text. ParseRewards then picks a reader by the
 * mail's kind: ordinary gifts are a JSON array, forced-progress gifts an object with "reward" and
 * "map". Both readers and ParseResDatas keep their result in the record, so later calls return the
 * same shared list. A failed read is logged and leaves that list null, which callers must expect.
 */
#include "game/social/EmailData.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

// A missing or null member leaves the field's default untouched. A string field also accepts a
// value that is not a string by storing its JSON text, so a gift sent as [{...}] and one sent as a
// quoted array end up alike.
template <class T>
void Read(const engine::OrderedJson& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        out = it->is_string() ? it->get<std::string>() : it->dump();
    } else {
        out = it->get<T>();
    }
}

// All or nothing: one item that fails to convert throws, and the caller then caches no list. An
// empty array is a valid result and gives an empty list, not null.
std::vector<GameRewardItem> ReadRewards(const engine::OrderedJson& array) {
    if (!array.is_array()) throw std::invalid_argument("rewards are not a JSON array");
    std::vector<GameRewardItem> out;
    for (const auto& item : array) out.push_back(item.get<GameRewardItem>());
    return out;
}

// A value that may be the array itself or the JSON text of one.
engine::OrderedJson Unwrapped(const engine::OrderedJson& value) {
    // Text that is not valid JSON throws here, so calls belong inside the caller's try block.
    return value.is_string() ? engine::ParseOrderedJsonOrThrow(value.get<std::string>()) : value;
}

}  // namespace

// Throws when the value is not an object, so whoever converts a mail must be ready to catch it.
void from_json(const engine::OrderedJson& json, EmailData& mail) {
    if (!json.is_object()) throw std::invalid_argument("mail is not a JSON object");
    Read(json, "id", mail.id);
    Read(json, "title", mail.title);
    Read(json, "content", mail.content);
    Read(json, "time_send", mail.time_send);
    Read(json, "sent_by", mail.sent_by);
    Read(json, "expire_time", mail.expire_time);
    Read(json, "email_type", mail.email_type);
    Read(json, "is_read", mail.is_read);
    Read(json, "gift", mail.gift);
    Read(json, "tracking_location", mail.tracking_location);
    Read(json, "isClaim", mail.isClaim);
}

// Besides choosing the grant, this decides which shape the gift text is expected to have.
bool EmailData::IsForceSet() const {
    return email_type == static_cast<int>(EMAIL_TYPE::FORCESET) ||
           email_type == static_cast<int>(EMAIL_TYPE::FORCESET_NO_CONFIRM);
}

std::shared_ptr<std::vector<GameRewardItem>> EmailData::ParseRewards() {
    return IsForceSet() ? ParseRewardsForceSet() : TryParseGameRewardItem(gift);
}

// The cached list wins over the argument: after one successful read, another non-empty text gets
// the first list back. Empty text returns null before the cache is looked at.
std::shared_ptr<std::vector<GameRewardItem>> EmailData::TryParseGameRewardItem(const std::string& json) {
    if (json.empty()) return nullptr;
    if (gameRewardItems) return gameRewardItems;
    try {
        gameRewardItems =
            std::make_shared<std::vector<GameRewardItem>>(ReadRewards(engine::ParseOrderedJsonOrThrow(json)));
    } catch (const std::exception& e) {
        // The cache stays null here, so the next call parses and logs again.
        ENGINE_LOG_ERROR(kCategory, "mail {}: gift not read: {}", id, e.what());
    }
    return gameRewardItems;
}

// The optional is filled even when the text cannot be parsed, so a bad gift is parsed and logged
// once. The returned pointer leads into jObject and holds only while this record lives and jObject
// is not replaced.
const engine::OrderedJson* EmailData::GiftObject() {
    if (!jObject) {
        jObject = engine::ParseOrderedJson(gift).value_or(engine::OrderedJson());
        if (!jObject->is_object())
            ENGINE_LOG_ERROR(kCategory, "mail {}: forced-progress gift is not an object", id);
    }
    return jObject->is_object() ? &*jObject : nullptr;
}

std::shared_ptr<std::vector<GameRewardItem>> EmailData::ParseRewardsForceSet() {
    if (gameRewardItems) return gameRewardItems;
    const engine::OrderedJson* object = GiftObject();
    if (!object || !object->contains("reward")) return nullptr;
    try {
        gameRewardItems =
            std::make_shared<std::vector<GameRewardItem>>(ReadRewards(Unwrapped(object->at("reward"))));
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "mail {}: rewards not read: {}", id, e.what());
    }
    return gameRewardItems;
}

std::shared_ptr<std::vector<MapData>> EmailData::ParseResDatas() {
    if (resDatas) return resDatas;
    const engine::OrderedJson* object = GiftObject();
    if (!object || !object->contains("map")) return nullptr;
    try {
        const engine::OrderedJson entries = Unwrapped(object->at("map"));
        if (!entries.is_array()) throw std::invalid_argument("map entries are not a JSON array");
        // Entries are gathered in a local list and moved to resDatas after the last one passes, so
        // a bad third entry cannot leave two cached.
        auto list = std::make_shared<std::vector<MapData>>();
        for (const auto& entry : entries) {
            if (!entry.is_object()) throw std::invalid_argument("a map entry is not an object");
            // A missing "id" or "level" reads as 0, and level 0 forces nothing.
            list->push_back(MapData{entry.value("id", 0), entry.value("level", 0)});
        }
        resDatas = std::move(list);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "mail {}: map entries not read: {}", id, e.what());
    }
    return resDatas;
}

DateTime EmailData::TryParseExpireTime() {
    DateTimeUtils::TryParseExactFormat(expire_time, expiredAt);
    return expiredAt;
}

// The names must stay in the order of EMAIL_TYPE's numbers, and the bound must match their count:
// 3 gives "FORCESET", 7 gives "7".
std::string EmailTypeName(int kind) {
    static constexpr const char* kNames[] = {"NORMAL", "GIFT", "IMPORTANT", "FORCESET",
                                             "FORCESET_NO_CONFIRM"};
    return kind >= 0 && kind < 5 ? kNames[kind] : std::to_string(kind);
}

}  // namespace game
