/*
 * Starts the account manager and passes its requests on to the server. Start picks the base URL
 * first, since both the login and Post depend on it, and goes no further when there is none. Both
 * forms of SendPostAPI meet in Post, which sends the request, holds it for a test or fails it as
 * offline. Held requests are completed in the order they were posted by Answer and Fail, which
 * share one index into sent_.
 */
#include "game/startup/APIServerManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/SocialDataManager.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/SocialPlatformManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "startup";

// A request given as an endpoint name and a ready form.
class RawRequest : public APIBase {
public:
    RawRequest(std::string protocol, const Form& form) : protocol_(std::move(protocol)) {
        for (const auto& [name, value] : form) AddField(name, value);
    }
    std::string protocol() const override { return protocol_; }

private:
    std::string protocol_;
};

}  // namespace

std::string APIServerManager::PickBaseUrl() {
    // The setting of the chosen server type wins over a server given to the game. A given server S
    // is used as S followed by "/apix/"; with neither, the result is empty and means offline.
    const std::string& chosen = type_server == SERVER_TYPE::Dev ? DevServerUrl : LiveServerUrl;
    if (!chosen.empty()) return chosen;
    return BundleLinks::Server().empty() ? std::string() : BundleLinks::Server() + "/apix/";
}

void APIServerManager::Start() {
    // A second copy of the singleton is not Instance() and must not log in again.
    if (Instance() != this) return;
    SERVER_API_BASE_URL = PickBaseUrl();
    // Offline (no server configured) nothing logs in: the game plays on its local save.
    if (SERVER_API_BASE_URL.empty()) return;
    // The push and the account dialogs ask the reachability watcher whether the network is there;
    // nothing else of the start-up makes one, and without it the game never pushes.
    if (!SkeletonIRVExample::Instance()) {
        engine::GameObject* watcher = engine::GameObject::Create("SkeletonIRVExample");
        engine::DontDestroyOnLoad(watcher);
        watcher->AddComponent<SkeletonIRVExample>();
    }
    DoLogin();
    SocialDataManager::LoadTeamDatas(nullptr, true);
}

void APIServerManager::OnEnable() {
    // Without the flag, a second enable would connect twice and OnSceneLoaded would run twice for
    // one load.
    if (Instance() != this || sceneSubscribed_) return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    sceneSubscribed_ = true;
}

void APIServerManager::OnDisable() {
    // The connected lambda holds a bare this, so it has to be disconnected before the object goes.
    // OnDestroy comes through here too, and the flag makes a repeated call harmless.
    if (sceneSubscribed_) engine::SceneManager::sceneLoaded().Disconnect(sceneLoaded_);
    sceneSubscribed_ = false;
}

void APIServerManager::OnDestroy() { OnDisable(); }

SocialPlatformManager* APIServerManager::socialManager() const { return SocialPlatformManager::Instance(); }

void APIServerManager::SendPostAPI(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed) {
    Post(std::move(request), std::move(onSuccess), std::move(onFailed));
}

void APIServerManager::SendPostAPI(const std::string& protocol, const APIBase::Form& form,
                                   OnSuccess onSuccess, OnFailed onFailed) {
    Post(std::make_unique<RawRequest>(protocol, form), std::move(onSuccess), std::move(onFailed));
}

void APIServerManager::Post(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed) {
    // A null request is dropped without running either callback.
    if (!request) return;
    if (SERVER_API_BASE_URL.empty()) {
        if (holdUnsent_) {
            sent_.push_back({std::move(request), std::move(onSuccess), std::move(onFailed)});
            return;
        }
        // No game server: the reply a request gets offline, without keeping it or its callbacks.
        engine::Http::Offline([self = engine::Handle<APIServerManager>(this),
                               onFailed = std::move(onFailed)](const engine::HttpResponse& r) {
            // The offline reply comes later, when the manager may be gone; the handle then gives
            // null and the callback is skipped.
            if (self.Get() && onFailed) onFailed(0, r.error);
        });
        return;
    }
    APIExtensions::SendPostAPI(this, SERVER_API_BASE_URL, *request, std::move(onSuccess),
                               std::move(onFailed));
}

bool APIServerManager::Answer(const std::string& replyBody) {
    if (answered_ >= sent_.size()) return false;
    // The index moves on before the callback runs, so a nested Answer takes the next request, not
    // this one again.
    SentRequest& entry = sent_[answered_++];
    if (!entry.onSuccess) return true;
    try {
        std::unique_ptr<APIResultBase> result = APIResultBase::_Parse(replyBody, entry.request->_protocol());
        entry.onSuccess(*result);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "{}: reply handling failed: {}", entry.request->_protocol(), e.what());
    }
    return true;
}

// Uses the same index as Answer. With three requests held, Answer, Fail, Answer complete the
// first, second and third, and a fourth call returns false.
bool APIServerManager::Fail(std::int64_t code, const std::string& message) {
    if (answered_ >= sent_.size()) return false;
    SentRequest& entry = sent_[answered_++];
    if (entry.onFailed) entry.onFailed(code, message);
    return true;
}

}  // namespace game
