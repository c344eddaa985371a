#pragma once
// The persistent account manager and REST client of the game. Every feature sends its requests through
// SendPostAPI, so a request outlives the scene that started it (a transfer ends with this object). It
// logs the player in when it starts (by device or by social account), retries a failed login, syncs the
// server clock, asks for the event schedules once a run, chooses between the local and the server save,
// pushes the save log periodically and handles the device conflict and the logout. Its schedules are
// named invocations on this object (game time). The base URL is a setting per server type; with none
// (the offline default) no login starts and every request fails at the next frame with status 0 and the
// offline error, keeping nothing; a test that answers by hand holds them instead (HoldUnsent).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/SingletonPersistent.h"
#include "game/data/StorageData.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIExtensions.h"
#include "game/startup/APIResultBase.h"

namespace game {

class APILoginResult;
class APIPushDataResult;
class SocialPlatformManager;

enum class SERVER_TYPE : int { Dev = 0, Live = 1 };

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    const char* TypeName() const override { return "APIServerManager"; }

    // Which server the client speaks to; Live unless a build for the development server sets it.
    static inline SERVER_TYPE type_server = SERVER_TYPE::Live;
    // The base URL of each server type (deployment settings, ending in "/apix/"); empty: not configured.
    // A server given to the game (`--server URL`) stands in for both when they are empty.
    static inline std::string LiveServerUrl;
    static inline std::string DevServerUrl;
    // The base URL in use, picked when the manager starts.
    static inline std::string SERVER_API_BASE_URL;
    static std::string PickBaseUrl();
    // The two-letter country code of the QA team's devices (a setting).
    static inline std::string QACountryCode = "ZZ";
    // How long the country lookup may take; the lookup asks for no time-out, this keeps a silent
    // server from holding the request for the whole run.
    static inline float CountryLookupTimeoutSeconds = 60;

    using OnSuccess = APIExtensions::OnSuccess;
    using OnFailed = APIExtensions::OnFailed;
    using Action = std::function<void()>;

    void SendPostAPI(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed);
    void SendPostAPI(const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess,
                     OnFailed onFailed);

    SocialPlatformManager* socialManager() const;

    // Login.
    void DoLogin();
    void LoginByFacebook();
    void LoginFacebookCallBack(const std::string& fbId, const std::string& fbName);
    void CheckEvent();
    void GetCountry();
    bool CheckLogin() const { return isLogin; }
    void CancelRetryLogin() { loginRetryTimes = 0; }
    void StopDoLoginAfterSeconds() { CancelInvoke("DoLogin"); }

    // Save choice and scenes.
    void DoChooseData(const std::string& allDatas, const engine::OrderedJson* data, Action callBack);
    void LoadMapData(StorageData& summary);
    void InvokeDoChooseData();

    // Wipe and logout. The wipe waits for the last whole-save push of a social account; `done` gets
    // false when the server did not take that push, and then nothing was wiped (the push resumes).
    // With `accountDeleted` the server account is already gone and the wipe happens whatever the push
    // did.
    void DoDeleteData(std::function<void(bool)> done = nullptr, bool accountDeleted = false);
    void LogOutFB(std::function<void(bool)> done = nullptr);
    void NewGame();
    void SendAPIFacebookFriendAdd();

    // The periodic push.
    void DoSyncAfterSeconds();
    void StopSyncAfterSeconds();
    void DoSyncData();
    void SendAPIPushData(bool allData, bool forceLastDeviceId);
    void DoRetryPushData();
    void ResetRetryPushData();
    void CancelRetryPushData() { ResetRetryPushData(); }
    // Asked for after a change of the save; sends nothing itself (the next periodic push carries it).
    void DOPushData() {}
    void DoMultipleDeviceLogin(const std::string& allDatas, const engine::OrderedJson* data, int userId,
                               Action chooseLocalCallBack);

    int loginRetryTimes = 0;
    Action doChooseDataCb;
    bool isCallCheckEvent = false;
    bool isLogin = false;
    Action actionNextStep;
    int idScene = 0;
    bool CanLoadNavi = false;
    bool IsChooseData = false;
    bool isRetryPushData = false;
    int pushDataRetryTimes = 0;

    // Tests that answer requests by hand: with no server configured, requests are held here in order
    // for Answer or Fail instead of failing.
    void HoldUnsent(bool hold) { holdUnsent_ = hold; }
    // Held requests, oldest first.
    struct SentRequest {
        std::unique_ptr<APIBase> request;
        OnSuccess onSuccess;
        OnFailed onFailed;
    };
    const std::vector<SentRequest>& SentRequests() const { return sent_; }
    // Completes the oldest unanswered held request with a reply body (parsed as its endpoint's reply
    // kind), or with a transport failure.
    bool Answer(const std::string& replyBody);
    bool Fail(std::int64_t code, const std::string& message);

    bool LoginInFlight() const { return loginInFlight_; }
    bool PushInFlight() const { return pushInFlight_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Post(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed);
    void LoginByDevice();
    void SendAPILoginByFacebook();
    void OnDeviceLogin(int generation, APIResultBase& reply);
    void OnSocialLogin(int generation, APIResultBase& reply);
    void DeviceLoginKeyStep(const APILoginResult& login, bool raiseEvent);
    void SocialNameStep(int userId);
    void DoRetryLogin();
    void EndLogin(int generation);
    void SendLogin(bool restart);
    void OnPushReply(APIResultBase& reply);
    void OnPushFailed(std::int64_t code);
    // The whole save once more before a wipe; `accepted` says whether the server took it.
    void SendFinalPush(std::function<void(bool)> accepted);
    void WipeAndRelogin();
    void LoadHospitalScene(int id);
    void OnSceneLoaded();

    std::vector<SentRequest> sent_;
    std::size_t answered_ = 0;
    bool loginInFlight_ = false;
    int loginGeneration_ = 0;
    bool pushInFlight_ = false;
    int pushGeneration_ = 0;
    bool countryAsked_ = false;
    engine::ConnectionId sceneLoaded_ = 0;
    bool sceneSubscribed_ = false;
    bool holdUnsent_ = false;
};

}  // namespace game
