#pragma once
// The game's REST endpoints on a LocalServer, with accounts and saves kept in memory for as long as the
// object lives. Its choices where the game leaves them to the server are written down in README.md.
// Handlers run on the server's threads; every account access holds one lock. Tests may still script
// any path on the LocalServer afterwards (a later Serve replaces the endpoint).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/server/LocalServer.h"
#include "tests/server/RacingServer.h"
#include "tests/server/RushServer.h"
#include "tests/server/ServicesServer.h"
#include "tests/server/SocialServer.h"

namespace testserver {

struct Account {
    int id = 0;
    std::string socialId;  // empty for an account made by a device login
    std::string fullname;
    std::set<std::string> devices;  // device ids that logged in to it
    std::string save;               // the whole save as a snapshot text {category: "<JSON text>"}, "" none
    std::string lastDevice;         // the device that wrote the save last
    std::string lastDeviceName;
    std::string lastTimeSync;
    std::string profile;  // the last "new_profile"
    int pushes = 0;
};

class GameServer {
public:
    static constexpr const char* kPrefix = "/apix/";
    static constexpr const char* kLevelAggregatePath = "/api/track-level-agg";

    // Installs every endpoint under kPrefix on `server`.
    explicit GameServer(LocalServer& server);

    // The time the server reports, "yyyy/MM/dd HH:mm:ss" (UTC now unless replaced).
    void SetClock(std::function<std::string()> clock);
    std::string Now() const;
    void SetCountry(std::string name, std::string code);

    std::vector<Account> Accounts() const;
    bool FindAccount(int id, Account& out) const;
    // An account whose save another device wrote last, as if it had pushed it.
    int AddAccount(const std::string& device, const std::string& save,
                   const std::string& deviceName = "Other");
    // Lets another device log in to an account, as a sign-in on it elsewhere would.
    bool LinkDevice(int id, const std::string& device);
    // Runs `hold` on the server's thread before each push is handled (a test may block it there).
    void HoldPushes(std::function<void(const Request&)> hold);
    // "event_getall_config_fs" answers a fashion week (content 1, no bundle) from 00:00:00 of the server
    // clock's day for 7 days instead of "[]".
    void ServeFashionWeek(bool on);
    // The week then comes with content bundle `idBundle` at `link` (a test serves the zip), version `flag`.
    void ServeFashionWeekBundle(int idBundle, const std::string& flag, const std::string& link);
    // Answers `endpoint` (a name under kPrefix) again, after a test scripted it.
    void Restore(const std::string& endpoint);
    // The team and mail endpoints, with the chat relay's share of them.
    SocialServer& social() { return *social_; }
    // The device services' endpoints (reachability probe, support, social graph).
    ServicesServer& services() { return *services_; }
    // The emergency rush's endpoints.
    RushServer& rush() { return *rush_; }
    // The racing event's endpoints.
    RacingServer& racing() { return *racing_; }

private:
    Reply Handle(const std::string& endpoint, const Request& request);
    Reply LoginByDevice(const Request& request);
    Reply LoginBySocial(const Request& request);
    Reply Push(const Request& request);
    Reply Delete(const Request& request);
    Reply ChangeProfile(const Request& request);
    Reply Profiles(const Request& request);
    Account* Find(int id);
    Account& Create();

    LocalServer& server_;
    mutable std::mutex mutex_;
    std::map<int, Account> accounts_;
    std::map<std::string, std::string> deviceNames_;  // device id -> the name its login gave
    int nextId_ = 1000;
    std::function<std::string()> clock_;
    std::function<void(const Request&)> hold_;
    bool fashionWeek_ = false;
    int fashionBundle_ = 0;
    std::string fashionFlag_, fashionLink_;
    std::string countryName_ = "United States", countryCode_ = "US";
    std::unique_ptr<SocialServer> social_;
    std::unique_ptr<ServicesServer> services_;
    std::unique_ptr<RushServer> rush_;
    std::unique_ptr<RacingServer> racing_;
};

}  // namespace testserver
