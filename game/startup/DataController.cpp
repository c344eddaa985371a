#include "game/startup/DataController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/AudioManager.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nManager.h"
#include "game/data/DataManager.h"
#include "game/map/MapScene.h"
#include "game/popups/UIController.h"
#include "game/popups/animlib/AnimationController.h"
#include "game/popups/effects/EffectController.h"
#include "game/store/IAPController.h"

#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashion.h"
#include "game/startup/DownloadBundleFashionWeek.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/startup/SocialPlatformManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "DataController";
constexpr const char* kTitleBackground = "Sprites/Title/background";

// Persistent managers are made once; a second visit of the scene finds them alive.
template <class T>
T* EnsurePersistent(const char* name) {
    if (T* existing = T::Instance()) return existing;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

// The title stays a moment, then the current hospital's map follows.
engine::Routine OpenMapAfterTitle() {
    co_await engine::WaitForSecondsRealtime(1.5f);
    engine::SceneManager::LoadScene(MapScene::SceneName(GameSetting::IDHospital()));
}

const bool registered = [] {
    engine::SceneManager::Register(DataController::SCENE_DOWNLOAD, &DataController::BuildScene);
    return true;
}();

}  // namespace

void DataController::BuildScene(engine::Scene&) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* background = engine::GameObject::Create("Background", canvasObject);
    engine::RectTransform::Ensure(background)->Stretch();
    background->AddComponent<engine::Image>()->SetSprite(kTitleBackground);
    auto* label = engine::GameObject::Create("Status", canvasObject);
    engine::RectTransform::Ensure(label)->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 36;
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto* controller = engine::GameObject::Create("DataController")->AddComponent<DataController>();
    controller->status_ = text;
}

void DataController::Start() {
    EnsurePersistent<DataManager>("DataManager");
    GameConfigManager* config = EnsurePersistent<GameConfigManager>("GameConfigManager");
    if (!config->IsLoaded()) {
        startupError_ = config->LoadError().empty() ? "the configuration is not loaded" : config->LoadError();
        ENGINE_LOG_ERROR(kCategory, "start-up stopped: {}", startupError_);
    } else {
        // The popup opener and the sound service read the tables, so they come after them.
        EnsurePersistent<AudioManager>("AudioManager");
        EnsurePersistent<I18nManager>("I18nManager");
        EnsurePersistent<UIController>("UIController");
        // Reward flights need both; without them a flight only calls back.
        EnsurePersistent<EffectController>("EffectController");
        // The four content-bundle loaders, kept for the run.
        EnsurePersistent<DownloadBundle>("DownloadBundle");
        EnsurePersistent<DownloadBundleFashion>("DownloadBundleFashion");
        EnsurePersistent<DownloadBundleFashionWeek>("DownloadBundleFashionWeek");
        EnsurePersistent<DownloadBundleHospital>("DownloadBundleHospital");
        // The REST client and the social sign-in holder outlive every scene.
        EnsurePersistent<SocialPlatformManager>("SocialPlatformManager");
        EnsurePersistent<APIServerManager>("APIServerManager");
        if (!AnimationController::instance()) {
            auto* library = engine::GameObject::Create("AnimationController");
            engine::DontDestroyOnLoad(library);
            library->AddComponent<AnimationController>();
        }
        // Until the menu scene's start sequence exists, the purchasing wrapper starts here.
        EnsurePersistent<IAPController>("IAPController")->DoInit();
        // The booster table too: the level road reads it and nothing else loads it yet.
        try {
            ConnectDB::LoadBoostData();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR(kCategory, "the booster table could not be loaded: {}", e.what());
        }
        StartRoutine(OpenMapAfterTitle());
    }
    if (engine::Text* text = status_.Get()) {
        if (startupError_.empty()) {
            // The game's name, large, in the sky above the hospital of the backdrop.
            if (auto* rect = engine::RectTransform::Of(text->gameObject())) rect->SetAnchors({0, 0.5f}, {1, 0.9f});
            text->fontSize = 120;
            text->SetText("Corvenna");
            text->SetColor({0.894f, 0.341f, 0.31f, 1});
            auto* outline = text->gameObject()->AddComponent<engine::Outline>();
            outline->effectColor = {0.23f, 0.21f, 0.32f, 1};   // the art's ink
            outline->effectDistance = {3, -3};
        } else {
            text->SetText("The game data could not be loaded:\n" + startupError_);
            text->SetColor({0.85f, 0.1f, 0.1f, 1});
        }
    }
}

}  // namespace game
