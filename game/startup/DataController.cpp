/*
 * Carries start-up from the first frame to the menu as a chain of downloads with a fallback at
 * each link. StartDownFileVersion opens the chain, and IndexDownload tells the shared callbacks
 * which download has just ended: 1 for the version file, 2 for the database, 3 for the banner.
 * Success and failure both lead on towards CheckNextScene, which starts the managers and loads the
 * tables, and then to LoadSceneMenu. The consent download and the fake bar run as separate
 * coroutines beside the chain. menuRequested_ and startupError_ are the two latches that end it.
 */
#include "game/startup/DataController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/net/HttpReply.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nManager.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/animlib/AnimationController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/ByteBrewRemoteConfig.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/CheatQA.h"
#include "game/services/GDPRController.h"
#include "game/services/GetTypeUsers.h"
#include "game/services/OnesignalManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialResouces.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashion.h"
#include "game/startup/DownloadBundleFashionWeek.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/startup/LoadingDontDestroy.h"
#include "game/startup/SceneLoadingHandle.h"
#include "game/startup/SocialPlatformManager.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPController.h"
#include "game/upgrade/DownloadDecor.h"

namespace game {
namespace {

constexpr const char* kCategory = "DataController";

// Returns the running instance if there is one, so a second visit to this scene does not create
// the service twice. Otherwise the component goes on a new object of its own that outlives scene
// changes. The order of the calls is therefore the order in which the services come up.
template <class T>
T* EnsurePersistent(const char* name) {
    if (T* existing = T::Instance()) return existing;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

// Turns a std::exception from one loader into a log line, so a broken table of this kind does not
// hold up the launch. The main configuration does not go through here, because its failure has to
// stop start-up.
template <class Load>
void LoadTable(const char* what, Load load) {
    try {
        load();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "{} not loaded: {}", what, e.what());
    }
}

std::string Now() { return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()); }

// The initialiser runs during static initialisation and ties the scene name to its builder, so
// nobody has to call a registration function. The bool is there only to give that lambda something
// to initialise.
const bool registered = [] {
    engine::SceneManager::Register(DataController::SCENE_DOWNLOAD, &DataController::BuildScene);
    return true;
}();

}  // namespace

std::string DataController::ServerUrl(const std::string& path) {
    const std::string& server = BundleLinks::Server();
    // Callers depend on the empty result: ServerUrl("") serves as the test for whether a server is
    // configured at all.
    return server.empty() ? std::string() : server + path;
}

void DataController::BuildScene(engine::Scene&) {
    SceneLoadingHandle::Create();
    LoadingDontDestroy* loading = LoadingDontDestroy::Create();
    auto* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Loading");
    canvas->SetSortingOrder(150);
    auto* label = engine::GameObject::Create("Status", canvasObject);
    auto* rect = engine::RectTransform::Ensure(label);
    rect->SetAnchors({0.05f, 0.3f}, {0.95f, 0.55f});
    // Zero offsets make the label fill its anchor band exactly, from 5% to 95% of the width and
    // from 30% to 55% of the height.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(36);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.85f, 0.1f, 0.1f, 1});
    auto* controller = engine::GameObject::Create("DataController")->AddComponent<DataController>();
    // These fields are filled after AddComponent, so Awake and OnEnable must not depend on them;
    // Start is the first to read them.
    controller->status_ = text;
    controller->_loadingController = loading;
    controller->_stateDatabase = STATEDATABASE::DEV;
    controller->percentFake = 5;
}

void DataController::Awake() {
    instance_.Take(this);
    const std::string app = engine::Device::AppVersion();
    // StartVersion keeps the version the player began with. With neither key, both become the
    // running version; with only CurrentVersion stored, say 2.3.0, that older value is copied.
    // Once StartVersion exists it is left alone here.
    if (!engine::Prefs::HasKey("CurrentVersion")) {
        engine::Prefs::SetString("CurrentVersion", app);
        engine::Prefs::SetString("StartVersion", app);
    } else if (!engine::Prefs::HasKey("StartVersion")) {
        engine::Prefs::SetString("StartVersion", engine::Prefs::GetString("CurrentVersion"));
    }
    DataLoginUtils::CurrentVersion(app);
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    if (language.empty() || language == "Vietnamese" || language == "Thai")
        engine::LocalizationManager::SetCurrentLanguage(engine::LocalizationManager::kDefaultLanguage);
}

void DataController::OnEnable() {
    // Holds the moment this scene became active, not a time to wait for; LoadSceneMenu passes it
    // to the scene completion event.
    timeNextScene = engine::Time::time();
    StartDownFileGDPR();
}

void DataController::OnDestroy() {}

void DataController::Start() {
    // The scene sets its values after creation, so the URLs follow the data state here.
    const bool live = _stateDatabase == STATEDATABASE::LIVE;
    Url_FileConfig = ServerUrl(live ? Url_FileConfigLive : Url_FileConfigDev);
    Url_Database = ServerUrl(live ? Url_DatabaseLive : Url_DatabaseDev);
    // IEApplyDatabase reads this copy to decide whether the downloaded tables need decrypting
    // before they are checked.
    GameSetting::_stateDatabase = _stateDatabase;
    InitLoadingFake();
    // The ceiling lies between 80 and 95 percent, so the fake bar stops short of full and leaves
    // the rest to the real scene load.
    maxPercentDownload = engine::Random::Range(0.8f, 0.95f);
    WriteLaunchKeys();
    LoadBuildCode();
    // The save and the network watcher come first: the launch and the remote configuration read them.
    EnsurePersistent<DataManager>("DataManager");
    EnsurePersistent<SkeletonIRVExample>("SkeletonIRVExample");
    // The consent file's reply asks the consent controller; the push manager starts with the app.
    EnsurePersistent<GDPRController>("GDPRController");
    EnsurePersistent<OnesignalManager>("OnesignalManager");
    EnsurePersistent<CheatQA>("CheatQA");
    StartRoutine(IEStartRemoteConfig());
    DownloadDecor::Create();
}

engine::Routine DataController::IEStartRemoteConfig() {
    // The analytics wrapper picks the online or the offline branch on its first frame, so the server's
    // probe answers first (its time-out bounds the wait).
    while (!engine::Reachability::Answered()) co_await engine::NextFrame();
    EnsurePersistent<ByteBrewRemoteConfig>("ByteBrewRemoteConfig");
    // With a server configured the routine ends here, and the empty answer below is not sent.
    if (!BundleLinks::Server().empty()) co_return;
    co_await engine::NextFrame();  // the wrapper has started
    // No remote configuration stands behind the sandbox services: it answers at once, with no values.
    ByteBrewRemoteConfig* remote = ByteBrewRemoteConfig::Instance();
    // Skipped once StartDownFileVersion has run, because the chain is already moving by then.
    if (remote && GameUtils::CheckHasInternet() && !isStartDownFileVersion) remote->OnRemoteConfig({});
}

void DataController::WriteLaunchKeys() {
    // Written once and then kept, unlike session_play below, which is renewed at every start.
    if (!engine::Prefs::HasKey("session_start")) engine::Prefs::SetString("session_start", Now());
    engine::Prefs::SetInt("session_count", engine::Prefs::GetInt("session_count", 0) + 1);
    engine::Prefs::SetString("session_play", Now());
    engine::Prefs::SetInt("totalAdsInter", 0);
    engine::Prefs::SetInt("totalAdsReward", 0);
    // Folds the time left over from the last session into the total. With 600 stored and 45
    // temporary the total becomes 645; deleting the temporary key afterwards keeps those 45 from
    // being added again next time.
    engine::Prefs::SetInt("time_playing", engine::Prefs::GetInt("time_playing", 0) +
                                              engine::Prefs::GetInt("time_playingTemp", 0));
    engine::Prefs::DeleteKey("time_playingTemp");
}

void DataController::LoadBuildCode() {
    const auto text = engine::Resources::LoadText(kBuildInfo);
    // A missing or empty resource leaves versionBuildCode as it was without a message. A resource
    // that is present but lacks build_code, or holds something other than a number there, throws
    // and is logged below.
    if (!text || text->empty()) return;
    try {
        GameSetting::versionBuildCode =
            std::to_string(engine::Json::parse(*text).at("build_code").get<int>());
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "BuildInfo unreadable: {}", e.what());
    }
}

// --- the fake loading bar ---

void DataController::InitLoadingFake() {
    // percentFake is the input and the fill is derived from it: the 5 set by BuildScene opens the
    // bar at 0.05.
    fillAmountFake = static_cast<float>(percentFake) / 100.f;
    isPauseLoadFake = false;
    if (LoadingDontDestroy* bar = _loadingController.Get()) bar->Show(fillAmountFake, percentFake);
    StartLoadingFake();
}

// Starts the bar again with a new ceiling. percentFake is not reset, so the bar goes on from the
// percentage it last reached.
void DataController::StartLoading() {
    InitLoadingFake();
    maxPercentDownload = engine::Random::Range(0.8f, 0.95f);
}

void DataController::StartLoadingFake() { StartRoutine(IELoadFake()); }

engine::Routine DataController::IELoadFake() {
    while (percentFake <= 99 && fillAmountFake < maxPercentDownload) {
        // speedLoadFake is a fraction of the bar per second. At 60 frames a second the default 2
        // adds about 0.033 a frame, so going from 0.05 to a ceiling of 0.9 takes 26 frames, under
        // half a second.
        fillAmountFake = std::clamp(fillAmountFake + engine::Time::deltaTime() * speedLoadFake, 0.f, 1.f);
        percentFake = static_cast<int>(std::nearbyint(fillAmountFake * 100.f));
        // The flag limits the short hold at the ceiling to one per InitLoadingFake, which clears
        // it.
        if (fillAmountFake >= maxPercentDownload && !isPauseLoadFake) {
            isPauseLoadFake = true;
            co_await engine::WaitForSeconds(0.2f);
        }
        // The limits are members and can change during the wait, so they are tested again. If the
        // ceiling still holds, the loop ends before Show, and the step that reached it is not
        // drawn.
        if (!(percentFake <= 99 && fillAmountFake < maxPercentDownload)) break;
        // The router takes the bar on from here, so the fake never moves it back.
        if (LoadingDontDestroy* bar = _loadingController.Get(); bar && fillAmountFake > bar->value())
            bar->Show(fillAmountFake, percentFake);
        co_await engine::NextFrame();
    }
}

// --- the consent file, beside the other downloads ---

void DataController::StartDownFileGDPR() {
    if (ServerUrl("").empty()) return;
    StartRoutine(IEDownloadGDPR());
}

engine::Routine DataController::IEDownloadGDPR() {
    engine::HttpOptions options;
    options.timeoutSeconds = 5;
    const engine::HttpReply reply =
        engine::HttpReply::Download(ServerUrl(Url_FileConfigGDPR), PersistentFile(kFileGDPR), this, options);
    co_await reply.Wait();
    // A failed or timed-out download ends here quietly: the consent setting keeps its value and
    // the consent controller is not asked from this routine.
    if (reply.response().ok()) SetGDPR();
}

void DataController::SetGDPR() {
    const auto values = ParseFlat(engine::Files::ReadText(PersistentFile(kFileGDPR)).value_or(""));
    // An empty map means the file was unreadable or held nothing, so the current setting stays.
    if (values.empty()) return;
    auto it = values.find("gdpr");
    // A readable file without the key counts as 1. A value of 0 arrives as the text "0" and gives
    // 0, while true arrives as "true", which std::stoi refuses, and the method returns with
    // nothing changed.
    int gdpr = 1;
    if (it != values.end()) {
        try {
            gdpr = std::stoi(it->second);
        } catch (const std::exception&) {
            return;
        }
    }
    GameSetting::StateOnOffGDPR = gdpr;
    if (GDPRController* consent = GDPRController::Instance()) consent->CheckShowGDPR();
}

// --- the version file, the database and the banner ---

void DataController::StartDownFileVersion() {
    if (isStartDownFileVersion) return;
    // Set before any work, because without a URL the rest of the chain, up to the request for the
    // menu, can run inside this very call.
    isStartDownFileVersion = true;
    ByteBrewTracking::CustomEventTracking("StartDownloadFlagDB", {});
    // Must be set before DownloadFile, since OnSavedToDisk and OnDownloadError choose their step
    // by it.
    IndexDownload = 1;
    if (Url_FileConfig.empty()) {
        SetVersionInfo(true);
        return;
    }
    DownloadFile(Url_FileConfig, std::string(kFileVersion) + ".download", nullptr, nullptr, nullptr, false,
                 10, false);
}

void DataController::OnSavedToDisk() {
    DownloadHandle::OnSavedToDisk();
    switch (IndexDownload) {
        case 1:
            ByteBrewTracking::CustomEventTracking("EndDownloadFlagDB", {});
            SetVersionInfo(false);
            break;
        case 2:
            // Applying the archive waits for a worker thread, so it needs a coroutine; the
            // callback itself returns at once.
            StartRoutine(IEApplyAndGoOn());
            break;
        case 3:
            // Marks the banner of this version as fetched. For version 2.5.0 the key is
            // DownLoadSprUpdate2.5.0, and CheckNextScene then goes straight to the menu. A failed
            // download leaves the key unset, so a later launch asks again.
            engine::Prefs::SetString("DownLoadSprUpdate" + GameSetting::strVersion, "OK");
            LoadSceneMenu();
            break;
        default:
            break;
    }
}

engine::Routine DataController::IEApplyAndGoOn() {
    // The result is not checked: a refused database leaves the earlier tables in use, and start-up
    // goes on either way. The wait matters because CheckNextScene reads tables, which must be in
    // place by then.
    co_await IEApplyDatabase();
    CheckNextScene();
    // Cleared last, so StartDownDatabase ignores further calls while the archive is still being
    // applied.
    isStartDownDatabase = false;
}

// Each failure costs only its own step. Without the version file the cached or built-in one is
// applied, and that path asks for no database; without the database the present tables are read;
// without the banner the menu opens anyway.
void DataController::OnDownloadError() {
    DownloadHandle::OnDownloadError();
    switch (IndexDownload) {
        case 1:
            SetVersionInfo(true);
            break;
        case 2:
            CheckNextScene();
            break;
        case 3:
            LoadSceneMenu();
            break;
        default:
            break;
    }
}

bool DataController::StartManagers() {
    GameConfigManager* config = EnsurePersistent<GameConfigManager>("GameConfigManager");
    if (!config->IsLoaded()) {
        // The text must not be empty, because CheckNextScene takes a non-empty startupError_ as
        // the sign that start-up has stopped.
        startupError_ = config->LoadError().empty() ? "the configuration is not loaded" : config->LoadError();
        ENGINE_LOG_ERROR(kCategory, "start-up stopped: {}", startupError_);
        return false;
    }
    // The popup opener and the sound service read the tables, so they come after them.
    EnsurePersistent<AudioManager>("AudioManager");
    EnsurePersistent<I18nManager>("I18nManager");
    EnsurePersistent<UIController>("UIController");
    // Reward flights need both; without them a flight only calls back.
    EnsurePersistent<EffectController>("EffectController");
    EnsurePersistent<DownloadBundle>("DownloadBundle");
    EnsurePersistent<DownloadBundleFashion>("DownloadBundleFashion");
    EnsurePersistent<DownloadBundleFashionWeek>("DownloadBundleFashionWeek");
    EnsurePersistent<DownloadBundleHospital>("DownloadBundleHospital");
    EnsurePersistent<SocialPlatformManager>("SocialPlatformManager");
    // The team cache and the chat connection listen for the login that the REST client starts.
    EnsurePersistent<SocialDataManager>("SocialDataManager");
    EnsurePersistent<GameSocketManager>("GameSocketManager");
    EnsurePersistent<SocialResouces>("SocialResouces");
    EnsurePersistent<AIHelpServiceManager>("AIHelpServiceManager");
    EnsurePersistent<APIServerManager>("APIServerManager");
    EnsurePersistent<IAPController>("IAPController");
    // Built by hand because this class offers instance() in lower case, which EnsurePersistent
    // does not call.
    if (!AnimationController::instance()) {
        auto* library = engine::GameObject::Create("AnimationController");
        engine::DontDestroyOnLoad(library);
        library->AddComponent<AnimationController>();
    }
    return true;
}

void DataController::CheckNextScene() {
    // Several paths end here, so a call that comes after the menu was requested, or after start-up
    // failed, does nothing.
    if (menuRequested_ || !startupError_.empty()) return;
    ByteBrewTracking::CustomEventTracking("StartLoadSceneMenu", {});
    if (!StartManagers()) {
        ShowStatus();
        return;
    }
    ConnectDB::LoadInfoVersion();
    LoadTable("the player types", [] { ConnectDB::LoadConfigTypeUser(); });
    EnsurePersistent<GetTypeUsers>("GetTypeUsers");
    LoadTable("the country table", [] { ConnectDB::LoadCountry(); });
    LoadTable("the interstitial rules", [] { ConnectDB::LoadDataAdsInterRemote(); });
    LoadTable("the fashion sets", [] { ConnectDB::LoadSetFashionIAP(); });
    bool newer = false;
    try {
        // The comparison runs only when the state is "ON", so a malformed version text does no
        // harm while it is off. If it throws, newer stays false and the menu opens without the
        // banner.
        newer = GameSetting::strState == "ON" &&
                GameConstan::CompareString(engine::Device::AppVersion(), GameSetting::strVersion);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "version \"{}\" not comparable: {}", GameSetting::strVersion, e.what());
    }
    if (newer && !engine::Prefs::HasKey("DownLoadSprUpdate" + GameSetting::strVersion) &&
        !ServerUrl("").empty())
        isStartDownUpdateSprite();
    else
        LoadSceneMenu();
}

// Starts the banner download, although the name reads like a question. Both outcomes, saved or
// failed, finish in LoadSceneMenu.
void DataController::isStartDownUpdateSprite() {
    IndexDownload = 3;
    DownloadFile(ServerUrl(Url_BannerUpdate), kFileBanner, nullptr, nullptr, nullptr, false, 10, true);
}

void DataController::LoadSceneMenu() {
    if (menuRequested_) return;
    // Set before the work below, so the completion event and the scene change are not repeated by
    // a later call.
    menuRequested_ = true;
    ByteBrewTracking::TrackCompleteScene(SCENE_DOWNLOAD, timeNextScene);
    LoadTable("the fashion names", [] { ConnectDB::LoadFashionName(); });
    if (SceneLoadingHandle* router = SceneLoadingHandle::Instance()) router->LoadSceneMainMenu();
}

// Shows the reason on the loading scene, which stays up because CheckNextScene returns without
// requesting the menu.
void DataController::ShowStatus() {
    if (engine::Text* text = status_.Get())
        text->SetText("The game data could not be loaded:\n" + startupError_);
}

}  // namespace game
