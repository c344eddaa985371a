/*
 * Reads a login reply in two stages: the base class parses the envelope, then the account keys are
 * read from dataResponse when that is an object. An absent key keeps its field's default, while a
 * wrong type in a plain number or text field throws. accountRead_ is set as the last step and
 * IsSucessRequest depends on it, so a new result whose reading fails part-way does not count as a
 * login. Reading also changes shared state: the game clock and the test-user flags.
 */
#include "game/startup/APILoginResult.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/core/GameSetting.h"
#include "game/services/CheatQA.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// Whole numbers in the int range only: a converted 1e30 or 2^31 would be undefined or wrap.
void ReadInt(const engine::OrderedJson& data, const char* key, int& out) {
    auto it = data.find(key);
    if (it == data.end()) return;
    // An unsigned number also answers true to is_number_integer, so this is asked first.
    // 2147483647 passes; 2147483648, 5.0 and the text "5" reach the throw below.
    if (it->is_number_unsigned()) {
        if (const auto v = it->get<std::uint64_t>(); v <= std::uint64_t(std::numeric_limits<int>::max())) {
            out = static_cast<int>(v);
            return;
        }
    } else if (it->is_number_integer()) {
        if (const auto v = it->get<std::int64_t>();
            v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return;
        }
    }
    throw std::out_of_range(std::string(key) + " is not a whole number in range");
}

void ReadText(const engine::OrderedJson& data, const char* key, std::string& out) {
    if (auto it = data.find(key); it != data.end()) out = it->get<std::string>();
}

}  // namespace

APILoginResult& APILoginResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    // An envelope without a data object leaves accountRead_ as it was, false on a new result.
    if (!dataResponse || !dataResponse->is_object()) return *this;
    const engine::OrderedJson& d = *dataResponse;
    ReadOwnKeys("APILoginResult", [&] {
        ReadInt(d, "user_id", userId);
        ReadText(d, "fullname", fullName);
        ReadText(d, "all_data", allDatas);
        ReadInt(d, "need_pull", needPull);
        ReadInt(d, "need_force_push", needForcePush);
        ReadInt(d, "show_choice_popup", showChoicePopup);
        ReadText(d, "sync_last_time", syncLastTime);
        ReadInt(d, "need_create_new_device", needCreateNewDeviceId);
        ReadInt(d, "is_first_login_cloud", firstLoginCloud);
        ReadInt(d, "relogin_cloud_as_new", reloginAsNew);
        ReadInt(d, "avatar_id", avatar_id);
        ReadText(d, "avatar_url", avatar_url);
        if (auto it = d.find("server_time"); it != d.end()) {
            DateTime parsed;
            // A time that is not text, does not parse or is not sane is skipped without a throw,
            // so it does not cost the player the login.
            if (it->is_string() && DateTimeUtils::TryParseExactFormat(it->get<std::string>(), parsed) &&
                TimeUtils::IsSaneServerTime(parsed)) {
                serverTime = parsed;
                // The clock is set at once and stays set even if a later key throws.
                TimeUtils::SyncServerTime(parsed);
            }
        }
        ReadText(d, "ref_code", ref_code);
        ReadText(d, "start_version", start_version);
        ReadInt(d, "avatar_frame", avatar_frame);
        // Without the key both test flags keep their earlier values; 0 clears them and any other
        // number in range sets them.
        if (auto it = d.find("TestButton"); it != d.end()) {
            ReadInt(d, "TestButton", testbutton);
            GameSetting::isUserTest = testbutton != 0;
            if (CheatQA* qa = CheatQA::Instance()) qa->isDebugAndroid = testbutton != 0;
        }
        accountRead_ = userId > 0;  // every key read and an account named
    });
    return *this;
}

std::unique_ptr<APILoginResult> APILoginResult::_Parse(std::string_view json) {
    auto result = std::make_unique<APILoginResult>();
    result->Parse(json);
    return result;
}

}  // namespace game
