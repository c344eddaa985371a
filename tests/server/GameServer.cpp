/*
 * Plays the game's backend for tests, keeping accounts in memory and answering the REST endpoints
 * over a local HTTP server. The constructor registers each endpoint, and a request then reaches
 * Handle, which picks the method that builds the reply. Logins find or create an account, and
 * pushes merge save data into it and record which device wrote last; that record decides whether
 * the next push is accepted. All this state is guarded by one mutex that Handle holds while a
 * reply is built, so the private helpers expect it to be held already. Only the hook that delays
 * pushes runs outside it.
 */
#include "tests/server/GameServer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace testserver {
namespace {

using Json = nlohmann::ordered_json;

// Endpoints that only answer success; those in the second list answer with an empty array of rows.
const char* const kPlainObjectEndpoints[] = {"friend_add_facebook_friends",
                                             "user_update_version",
                                             "user_comfirm_code",
                                             "team_request_wait_speedup",
                                             "team_info_get_list",
                                             "user_info_get_list",
                                             "user_info_get_list_facebook",
                                             "email_user_check_has_mail",
                                             "email_user_read",
                                             "email_user_claim_gift",
                                             "team_create",
                                             "team_edit",
                                             "team_get_info",
                                             "team_join",
                                             "team_leave",
                                             "team_change_leader",
                                             "team_me",
                                             "team_offer_join",
                                             "User_get_rank_team",
                                             "team_get_achievement_by_user",
                                             "team_request_accept",
                                             "team_request_reject",
                                             "event_EndlessTreasure_get_event_info_this_week",
                                             "event_pharmacy_get_event_info_this_week",
                                             "save-gems",
                                             "save-coins",
                                             "user_drop_save"};
// Handle searches this list by name, and whatever it does not find is answered with an empty
// object. Moving a name between the two lists therefore changes the shape of its answer.
const char* const kPlainArrayEndpoints[] = {"friend_get_all",   "email_user_get",  "team_search",
                                            "team_top_country", "team_top_global", "user_top_country",
                                            "user_top_global"};

// The default clock. gmtime_r fills a local structure, so threads do not share a buffer, and the
// 19 characters of the text fit well within 32. A replacement clock must also begin with
// year/month/day, because Schedule parses that part.
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
    return text;
}

// The HTTP code is 200 even for a refusal; the outcome is in "status", where "0" is success and
// "1" failure. The ordered JSON type keeps the members in the order they are added.
Reply Envelope(const std::string& status, Json data, const std::string& msg = "") {
    Json body = Json::object();
    body["status"] = status;
    body["data"] = std::move(data);
    body["msg"] = msg;
    return Said(200, body.dump(), "application/json");
}

// A field that was not sent and one sent empty give the same result, so callers cannot tell them
// apart.
std::string Field(const Request& request, const char* name) {
    auto it = request.form.find(name);
    return it == request.form.end() ? std::string() : it->second;
}

// Missing text, text without a leading number and a number too large for int all become 0, because
// both exceptions of stoi derive from std::exception. Trailing characters are ignored: "12abc"
// gives 12.
int IntField(const Request& request, const char* name) {
    try {
        return std::stoi(Field(request, name));
    } catch (const std::exception&) {
        return 0;
    }
}

Json ParseOr(const std::string& text, Json fallback) {
    // The false argument makes the parser return a discarded value instead of throwing, so empty
    // or broken text leads to the fallback.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? fallback : parsed;
}

// A push body into the stored snapshot: whole members ({"ch": "<text>"}) replace a category, change
// entries ("<text of {ch, del}>") merge into it.
void ApplyPush(std::string& save, const std::string& body) {
    // The snapshot is an object whose values are themselves JSON text, one per category. A push
    // with no usable content still writes it back, so an empty save becomes "{}" and no longer
    // counts as empty at the next login.
    Json snapshot = ParseOr(save.empty() ? "{}" : save, Json::object());
    const Json pushed = ParseOr(body, Json::object());
    // Valid JSON that is not an object, such as a list, leaves the save exactly as it was.
    if (!pushed.is_object()) return;
    for (const auto& [category, value] : pushed.items()) {
        if (value.is_object()) {
            auto ch = value.find("ch");
            // Without "ch" there is nothing to replace, and the stored category is kept.
            if (ch == value.end()) continue;
            // Content that arrives as JSON instead of text is turned into text, because later
            // merges read only string values from the snapshot.
            snapshot[category] = ch->is_string() ? ch->get<std::string>() : ch->dump();
            continue;
        }
        if (!value.is_string()) continue;
        // The entry is JSON inside a JSON string and needs a second parse. If that fails, it
        // becomes an empty object and changes no keys.
        const Json entry = ParseOr(value.get<std::string>(), Json::object());
        Json stored = Json::object();
        if (auto it = snapshot.find(category); it != snapshot.end() && it->is_string())
            stored = ParseOr(it->get<std::string>(), Json::object());
        // An earlier whole replacement may have stored a list or a number. Assigning a string key
        // to such a value would throw, so the merge starts from an empty object instead.
        if (!stored.is_object()) stored = Json::object();
        // Changes are applied before deletions, so a key named in both ends up removed. Stored
        // {"a":1,"b":2} with "ch" {"a":5} and "del" ["b"] becomes {"a":5}.
        if (auto ch = entry.find("ch"); ch != entry.end() && ch->is_object())
            for (const auto& [key, v] : ch->items()) stored[key] = v;
        if (auto del = entry.find("del"); del != entry.end() && del->is_array())
            for (const auto& key : *del)
                if (key.is_string()) stored.erase(key.get<std::string>());
        // Written back as text, so the next push can parse and merge it in the same way.
        snapshot[category] = stored.dump();
    }
    save = snapshot.dump();
}

// A schedule of the built-in design (`design` names its content member), no bundle, from the start of
// the server clock's day for `days` days.
Json Schedule(const std::string& serverNow, const char* design, int days) {
    std::tm day{};
    // Only the date is parsed and the rest of the clock text is ignored. A clock text without a
    // readable date gives an empty list, meaning no event.
    if (!strptime(serverNow.c_str(), "%Y/%m/%d", &day)) return Json::array();
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // timegm reads the fields as UTC. mktime would apply the machine's time zone and move the
    // start away from midnight.
    const std::time_t start = timegm(&day);
    auto format = [](std::time_t at) {
        std::tm utc{};
        gmtime_r(&at, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &utc);
        return std::string(text);
    };
    // Every element is a pair that starts with a string, so the JSON library builds an object and
    // not a list. With the clock on 2026/03/01 and 7 days, the event runs from 2026/03/01 00:00:00
    // to 2026/03/08 00:00:00.
    return Json{{"id", 1},
                {design, 1},
                {"status", 1},
                {"id_bundle", 0},
                {"link_download", ""},
                {"flag_download", ""},
                {"time_from", format(start)},
                {"time_to", format(start + days * 24 * 3600)},
                {"version", ""}};
}

// The result is a JSON string that contains the object's text, not a nested object, so the
// receiver has to parse it separately.
Json OtherInfo(const Account& account) {
    Json info = Json::object();
    info["device_name"] = account.lastDeviceName;
    return info.dump();
}

}  // namespace

// The order matters: a later registration replaces an earlier one for the same path. The handlers
// keep a pointer to this object, so it must live as long as the local server can still call them.
GameServer::GameServer(LocalServer& server) : server_(server), clock_(UtcNow) {
    for (const char* endpoint :
         {"user_login_by_device_id", "user_login_by_cloud_username", "user_sync_data", "user_delete_data",
          "user_change_profile", "user_data_get_list_id", "country"})
        Restore(endpoint);
    for (const char* endpoint : kPlainObjectEndpoints) Restore(endpoint);
    for (const char* endpoint : kPlainArrayEndpoints) Restore(endpoint);
    // Replaces the plain answers of the team and mail endpoints.
    social_ = std::make_unique<SocialServer>(server_, *this);
    services_ = std::make_unique<ServicesServer>(server_);
    rush_ = std::make_unique<RushServer>(server_, *this);
    racing_ = std::make_unique<RacingServer>(server_, *this);
    // The level-statistics server's aggregate, at the root rather than under the REST prefix.
    server_.Serve(kLevelAggregatePath, Said(200, R"({"status":"ok"})", "application/json"));
    // Both part servers exist by now, so Restore asks them first and uses the handler of this
    // class only if neither takes the endpoint.
    Restore("event_getall_config_ssp");
    Restore("event_getall_config_fs");
}

void GameServer::ServeFashionWeek(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    fashionWeek_ = on;
}

// Id 0 means no bundle: Handle then leaves the id, flag and link of the schedule at their empty
// defaults.
void GameServer::ServeFashionWeekBundle(int idBundle, const std::string& flag, const std::string& link) {
    std::lock_guard<std::mutex> lock(mutex_);
    fashionBundle_ = idBundle;
    fashionFlag_ = flag;
    fashionLink_ = link;
}

// Puts back the normal answer of an endpoint, for example after a test has served its own. The
// null checks are needed because the constructor calls this before the rush and racing servers are
// made.
void GameServer::Restore(const std::string& endpoint) {
    if (rush_ && rush_->Restore(endpoint)) return;
    if (racing_ && racing_->Restore(endpoint)) return;
    // The endpoint name is copied into the handler, which is called long after this function has
    // returned.
    server_.Serve(kPrefix + endpoint, [this, endpoint](const Request& r) { return Handle(endpoint, r); });
}

// The mutex cannot be locked twice by one thread, so code running under Handle's lock calls clock_
// directly and not this method.
std::string GameServer::Now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_();
}

// The given function runs while the mutex is held. It must not call back into a method of this
// class that locks, or the thread would wait for itself.
void GameServer::SetClock(std::function<std::string()> clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = std::move(clock);
}

void GameServer::SetCountry(std::string name, std::string code) {
    std::lock_guard<std::mutex> lock(mutex_);
    countryName_ = std::move(name);
    countryCode_ = std::move(code);
}

// Copies are returned, so a test can read them without the lock, but they do not follow later
// requests.
std::vector<Account> GameServer::Accounts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Account> out;
    for (const auto& [id, account] : accounts_) out.push_back(account);
    return out;
}

// `out` is left untouched when the id is unknown.
bool GameServer::FindAccount(int id, Account& out) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(id);
    if (it == accounts_.end()) return false;
    out = it->second;
    return true;
}

// The given device counts as the last writer, as if it had pushed the save. Its own next push is
// accepted, while one from another device is refused unless it is forced.
int GameServer::AddAccount(const std::string& device, const std::string& save,
                           const std::string& deviceName) {
    std::lock_guard<std::mutex> lock(mutex_);
    Account& account = Create();
    account.devices.insert(device);
    account.save = save;
    account.lastDevice = device;
    account.lastDeviceName = deviceName;
    account.lastTimeSync = clock_();
    return account.id;
}

// Linking lets the device log in to this account but does not make it the last writer. If another
// device wrote last, the first unforced push from here is still refused.
bool GameServer::LinkDevice(int id, const std::string& device) {
    std::lock_guard<std::mutex> lock(mutex_);
    Account* account = Find(id);
    if (!account) return false;
    account->devices.insert(device);
    return true;
}

// An empty function removes the hook again, since Handle calls it only when one is set.
void GameServer::HoldPushes(std::function<void(const Request&)> hold) {
    std::lock_guard<std::mutex> lock(mutex_);
    hold_ = std::move(hold);
}

// The pointer leads into the account map, so it may be used only under the mutex and until that
// account is erased.
Account* GameServer::Find(int id) {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

Account& GameServer::Create() {
    // The counter only goes up, so the id of a deleted account is not given out again.
    Account& account = accounts_[++nextId_];
    account.id = nextId_;
    return account;
}

Reply GameServer::Handle(const std::string& endpoint, const Request& request) {
    if (endpoint == "user_sync_data") {
        // The hook is copied under the lock and called from the copy, so a test can replace it
        // while a push is still waiting in it.
        std::function<void(const Request&)> hold;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hold = hold_;
        }
        if (hold) hold(request);  // outside the lock: a held push must not stop the other endpoints
    }
    // Held until the reply is built, so requests are handled one at a time and each sees the
    // complete effect of the one before.
    std::lock_guard<std::mutex> lock(mutex_);
    if (endpoint == "user_login_by_device_id") return LoginByDevice(request);
    if (endpoint == "user_login_by_cloud_username") return LoginBySocial(request);
    if (endpoint == "user_sync_data") return Push(request);
    if (endpoint == "user_delete_data") return Delete(request);
    if (endpoint == "user_change_profile") return ChangeProfile(request);
    if (endpoint == "user_data_get_list_id") return Profiles(request);
    if (endpoint == "event_getall_config_ssp") return Envelope("0", Schedule(clock_(), "id_ssp", 30));
    if (endpoint == "event_getall_config_fs") {
        if (!fashionWeek_) return Envelope("0", Json::array());
        Json week = Schedule(clock_(), "id_fsw", 7);
        // Schedule returns a list when the clock text has no readable date, and setting named
        // members on a list would throw.
        if (week.is_object() && fashionBundle_ != 0) {
            week["id_bundle"] = fashionBundle_;
            week["flag_download"] = fashionFlag_;
            week["link_download"] = fashionLink_;
        }
        return Envelope("0", week);
    }
    if (endpoint == "country") {
        // This answer has no status envelope; its two members sit at the top level.
        Json body = {{"country", countryName_}, {"countryCode", countryCode_}};
        return Said(200, body.dump(), "application/json");
    }
    for (const char* name : kPlainArrayEndpoints)
        if (endpoint == name) return Envelope("0", Json::array());
    return Envelope("0", Json::object());
}

Reply GameServer::LoginByDevice(const Request& request) {
    const std::string device = Field(request, "device_id");
    if (device.empty()) return Envelope("1", {{"need_create_new_device", 1}}, "no device id");
    Account* account = Find(IntField(request, "user_id"));
    // A guest account is accepted by id only if this device already belongs to it. An account with
    // a social id is accepted from a new device as well, and that device is added to it below.
    if (account && !account->devices.count(device) && account->socialId.empty()) account = nullptr;
    // Without a usable id, the guest account that already lists this device is taken. Social
    // accounts are left out, so a device that knows only its own id does not slip into one.
    if (!account)
        for (auto& [id, candidate] : accounts_)
            if (candidate.socialId.empty() && candidate.devices.count(device)) account = &candidate;
    const bool created = !account;
    if (created) {
        account = &Create();
        // The guest name is built from the new id, so the account with id 3 becomes "Guest3".
        account->fullname = "Guest" + std::to_string(account->id);
    }
    account->devices.insert(device);
    const Json client = ParseOr(Field(request, "client_info"), Json::object());
    // The name is kept for Push, which receives only the device id. A client that sends no name is
    // remembered under its id.
    if (client.is_object()) deviceNames_[device] = client.value("device_name", device);
    Json data = Json::object();
    data["user_id"] = account->id;
    data["fullname"] = account->fullname;
    data["all_data"] = account->save;
    const bool otherWriter = !account->lastDevice.empty() && account->lastDevice != device;
    data["need_pull"] = 0;
    // An account without a save has nothing to compare, so the client is told to send everything.
    data["need_force_push"] = account->save.empty() ? 1 : 0;
    data["show_choice_popup"] = otherWriter ? 0 : 1;
    data["sync_last_time"] = account->lastTimeSync;
    data["last_time_sync"] = account->lastTimeSync;
    data["other_info"] = OtherInfo(*account);
    data["server_time"] = clock_();
    data["ref_code"] = "R" + std::to_string(account->id);
    data["start_version"] = client.is_object() ? client.value("app_version", "") : "";
    data["TestButton"] = 0;
    return Envelope("0", std::move(data));
}

Reply GameServer::LoginBySocial(const Request& request) {
    const std::string socialId = Field(request, "username");
    // Both fields must be present; the refusal comes before any account is looked up or created.
    if (socialId.empty() || Field(request, "token").empty())
        return Envelope("1", {{"relogin_cloud_as_new", 0}}, "the social account was not verified");
    Account* account = nullptr;
    for (auto& [id, candidate] : accounts_)
        if (candidate.socialId == socialId) account = &candidate;
    int firstLogin = 0;
    if (!account) {
        // The device's own account becomes the social one; without it a new account is made.
        Account* own = Find(IntField(request, "user_id"));
        // A guest account keeps its id and save when it becomes social. One already tied to a
        // different social id is left alone, and a new account is created.
        account = own && own->socialId.empty() ? own : &Create();
        account->socialId = socialId;
        firstLogin = 1;
    }
    account->fullname = Field(request, "fullname");
    // The social login names no device: a save of this account reached from another local account is
    // compared; the player's own account pushes its save whole.
    const bool otherWriter = !account->save.empty() && IntField(request, "user_id") != account->id;
    Json data = Json::object();
    data["user_id"] = account->id;
    data["fullname"] = account->fullname;
    data["all_data"] = account->save;
    data["need_pull"] = 0;
    // If account 3 has a save and the request comes from local account 5, the client gets the
    // choice and no forced push. If it comes from account 3 itself, or the save is empty, it
    // pushes everything.
    data["need_force_push"] = otherWriter ? 0 : 1;
    data["show_choice_popup"] = otherWriter ? 1 : 0;
    data["is_first_login_cloud"] = firstLogin;
    data["avatar_url"] = Field(request, "avatar_url");
    data["last_time_sync"] = account->lastTimeSync;
    data["other_info"] = OtherInfo(*account);
    data["server_time"] = clock_();
    data["ref_code"] = "R" + std::to_string(account->id);
    return Envelope("0", std::move(data));
}

Reply GameServer::Push(const Request& request) {
    Account* account = Find(IntField(request, "user_id"));
    if (!account) return Envelope("1", {{"need_relogin", 1}}, "unknown user");
    const std::string device = Field(request, "device_id");
    const bool force = Field(request, "is_force_update") == "1";
    // The first push to an account is accepted from whichever device sends it, because no writer
    // is recorded yet. After that, only the last writer may push without force.
    if (!force && !account->lastDevice.empty() && account->lastDevice != device) {
        Json data = Json::object();
        data["show_choice_popup"] = 1;
        // The refusal carries the stored save, its time and its device name, so the client can
        // show both sides. The account itself is not changed.
        data["all_data"] = account->save;
        data["last_time_sync"] = account->lastTimeSync;
        data["other_info"] = OtherInfo(*account);
        return Envelope("1", std::move(data), "another device wrote this account");
    }
    // A forced push replaces the save: categories missing from its body are gone, whereas an
    // ordinary push keeps them.
    if (force) account->save.clear();
    ApplyPush(account->save, Field(request, "data_sync"));
    auto name = deviceNames_.find(device);
    // A device that has not logged in by device id has no recorded name and is shown by its id.
    account->lastDeviceName = name == deviceNames_.end() ? device : name->second;
    // From here on the previous writer is the other device, and its next unforced push is refused.
    account->lastDevice = device;
    account->lastTimeSync = clock_();
    // Counts accepted pushes only, since refusals have returned earlier.
    ++account->pushes;
    Json data = Json::object();
    data["last_time_sync"] = account->lastTimeSync;
    data["fullname"] = account->fullname;
    return Envelope("0", std::move(data));
}

Reply GameServer::Delete(const Request& request) {
    // erase returns the number of accounts removed, so 0 means the id was unknown, and deleting
    // the same account twice fails the second time.
    if (!accounts_.erase(IntField(request, "user_id"))) return Envelope("1", Json::object(), "unknown user");
    return Envelope("0", Json::object());
}

Reply GameServer::ChangeProfile(const Request& request) {
    Account* account = Find(IntField(request, "user_id"));
    if (!account) return Envelope("1", Json::object(), "unknown user");
    // The text is stored as sent, even if it is not valid JSON; Profiles deals with that when it
    // reads it.
    account->profile = Field(request, "new_profile");
    const Json profile = ParseOr(account->profile, Json::object());
    // The account name follows the profile only when a text is given, so a profile without one
    // keeps the old name.
    if (profile.is_object() && profile.contains("fullname") && profile["fullname"].is_string())
        account->fullname = profile["fullname"].get<std::string>();
    return Envelope("0", Json::object());
}

Reply GameServer::Profiles(const Request& request) {
    const Json ids = ParseOr(Field(request, "user_ids"), Json::array());
    if (!ids.is_array()) return Envelope("1", Json::object(), "user_ids is not a list");
    Json data = Json::object();
    for (const auto& id : ids) {
        // Entries that are not whole numbers and ids without an account are skipped, so the answer
        // can hold fewer profiles than were asked for. A repeated id only writes the same member
        // again.
        if (!id.is_number_integer()) continue;
        Account* account = Find(id.get<int>());
        if (!account) continue;
        Json profile = ParseOr(account->profile, Json::object());
        if (!profile.is_object()) profile = Json::object();
        // Accounts that never changed their profile still answer with a name, such as the guest
        // name from their first login.
        if (!profile.contains("fullname")) profile["fullname"] = account->fullname;
        // Members of a JSON object are named by text, so id 7 is found under "7".
        data[std::to_string(account->id)] = profile;
    }
    return Envelope("0", std::move(data));
}

}  // namespace testserver
