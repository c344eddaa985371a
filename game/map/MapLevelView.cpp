/*
 * Builds a hospital scene in code and runs a plain map screen in it, with a level label, a notice
 * line and a Play button. A static initialiser registers BuildScene for seven hospitals;
 * BuildScene makes the camera, the ManagerHospital and the canvas, and Start connects the button
 * and shows the map. OnClickPlay checks the lives, loads the tables, builds the hospital and hands
 * over to StartLevel. ArriveAtHospital must run before the level is read, since it can raise the
 * stored progress.
 */
#include "game/map/MapLevelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/map/HeartController.h"
#include "game/map/MapController.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashion.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Map";

// Both anchors sit at the parent's centre, so the position is an offset from there and the size
// delta is the label's real size. The object belongs to the parent; only its text component is
// returned.
engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

// Runs during static initialisation, before a scene is asked for by name. One builder serves all
// seven names, because the hospital is read from GameSetting later and not from the scene.
const bool kRegistered = [] {
    for (int hospital = 1; hospital <= 7; ++hospital)
        engine::SceneManager::Register(MapLevelView::SceneName(hospital), &MapLevelView::BuildScene);
    return true;
}();

}  // namespace

int MapLevelView::FirstLevel(int hospital) {
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto* rows = config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    // Ids start at 1 and the row is found by position, so the table must list the hospitals in
    // order. The range check comes before the cast below, where id 0 would wrap to a huge index.
    // Id 3 reads the third row, and an UnlockLevel of 40 there gives 41.
    if (!rows || hospital < 1 || hospital > static_cast<int>(rows->size())) return 1;
    return (*rows)[static_cast<std::size_t>(hospital - 1)].UnlockLevel + 1;
}

// Called by ShowMap and again by OnClickPlay, so it must bear repeating: progress is written only
// when it lies behind, and the bundle is replaced only when its name differs.
void MapLevelView::ArriveAtHospital() {
    const int hospital = GameSetting::IDHospital();
    // Levels are numbered across the world map; a player who is shown a hospital before reaching its
    // levels (a fresh profile sent there) starts at its first one, and that hospital counts as reached,
    // so nothing later reads the stored progress as belonging to an earlier hospital.
    const int first = FirstLevel(hospital);
    DataManager* data = DataManager::GetInstance();
    if (data && GameData::OnGetLevel() < first) {
        ENGINE_LOG_INFO(kCategory, "hospital {} starts at level {}", hospital, first);
        DataWorldmap& world = data->GetDataWorldmap(GameSetting::IDWorldMap);
        world.Level(first);
        if (world.HospitalUnlocked() < hospital) world.HospitalUnlocked(hospital);
    }
    // Hospitals above 3 are built from their content bundle; it is loaded once per hospital.
    const std::string bundle = DownloadBundle::kHospitalBundle + std::to_string(hospital);
    if (hospital > 3 && (!GameSetting::assetBundleHos || GameSetting::assetBundleHos->name != bundle)) {
        // Data taken from the previous bundle is released before that bundle is replaced, so one
        // hospital's data is not paired with another's bundle.
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle(bundle);
    }
    // Bundles the player will need next are fetched ahead.
    DownloadBundleHospital::CanDownNextHos();
    DownloadBundleFashion::CanDownLoadFashion();
}

void MapLevelView::BuildScene(engine::Scene&) {
    // Frames the hospital below the level's top bar.
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0.9f, -10});
    // The orthographic size is half the visible height: 5.9 around a centre of 0.9 shows heights
    // from -5.0 to 6.8.
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(5.9f);
    engine::GameObject::Create("ManagerHospital")->AddComponent<ManagerHospital>();

    auto* canvasObject = engine::GameObject::Create("MapCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* view = canvasObject->AddComponent<MapLevelView>();
    // The root is the canvas that also carries this view, so hiding it in OnClickPlay switches off
    // the view along with its labels and button.
    view->mapRoot = canvasObject;
    view->txtLevel = Label(canvasObject, "TxtLevel", {0, 120}, {800, 90}, 64);
    view->txtNotice = Label(canvasObject, "TxtNotice", {0, -160}, {800, 60}, 32);

    auto* play = engine::GameObject::Create("BtnPlay", canvasObject);
    auto* rect = engine::RectTransform::Ensure(play);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({320, 110});
    rect->SetAnchoredPosition({0, -20});
    auto* image = play->AddComponent<engine::Image>();
    image->SetColor({0.34f, 0.72f, 0.44f, 1});
    view->btnPlay = play->AddComponent<engine::Button>();
    engine::Text* caption = Label(play, "Text", {0, 0}, {320, 110}, 48);
    caption->SetText("Play");
}

void MapLevelView::OnEnable() {
    // The first view keeps the place; a second one does not displace it.
    if (!instance_) instance_ = this;
}

void MapLevelView::OnDestroy() {
    // Only the view that holds the place gives it up, so destroying another one leaves the
    // instance intact.
    if (instance_ == this) instance_.Reset();
}

void MapLevelView::Start() {
    if (engine::Button* play = btnPlay.Get()) {
        // The click handler keeps a handle instead of this, so a tap after the view has gone finds
        // null and does nothing.
        engine::Handle<MapLevelView> self(this);
        // Connected in Start and not in OnEnable, which can run again and would add a second
        // handler, making one tap count twice.
        play->onClick.Connect([self] {
            if (MapLevelView* view = self.Get()) view->OnClickPlay();
        });
    }
    ShowMap();
}

void MapLevelView::ShowMap() {
    MapController::SetAcitve(true, false);
    if (engine::GameObject* root = mapRoot.Get()) root->SetActive(true);
    // Comes before the label is written, as it may raise the level the label shows.
    ArriveAtHospital();
    if (engine::Text* level = txtLevel.Get()) level->SetText("Level " + std::to_string(GameData::OnGetLevel()));
    if (engine::Text* notice = txtNotice.Get()) notice->SetText("");
}

// Returns true only once a level has been set going. Each refusal comes before the map is hidden,
// so the player stays on a working screen.
bool MapLevelView::OnClickPlay() {
    // A driver means a hospital is already built or in play, so a second tap is ignored.
    if (GameController::Instance()) return false;
    // An empty heart count still allows play while unlimited time is running.
    if (HeartController::GetCurrentHeart() <= 0 && !HeartController::CheckHasTimeInfinity()) {
        if (engine::Text* notice = txtNotice.Get()) notice->SetText(kNoLives);
        return false;
    }
    ManagerHospital* hospitals = ManagerHospital::Instance();
    if (!hospitals) return false;
    ArriveAtHospital();
    const int hospital = GameSetting::IDHospital();
    const int level = GameData::OnGetLevel();
    // The level is endless once it is past the hospital's last one: with a last level of 40, level
    // 40 is an ordinary one and 41 is endless.
    GameSetting::IsEndLess = GameSetting::TotalLevelHos(hospital) < level;
    GameSetting::Num_Levels = level;
    ConnectDB::LoadInfoLevel(level);
    ConnectDB::LoadInfoItem(hospital);
    ConnectDB::LoadInfoDoctor(hospital);
    if (GameConfigManager* config = GameConfigManager::Instance())
        config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
    GameSetting::LoadGroup();
    GameSetting::GoalLevel = GameSetting::Goal1;
    // Built while the map is still up and after the tables are loaded; if it fails, the notice can
    // be read and Play tried again.
    if (!hospitals->InsHos()) {
        if (engine::Text* notice = txtNotice.Get()) notice->SetText("This hospital is not ready yet");
        return false;
    }
    MapController::SetAcitve(false, true);
    if (engine::GameObject* root = mapRoot.Get()) root->SetActive(false);
    // The map's object is hidden now; the hospital's own driver carries on.
    if (GameController* driver = GameController::Instance()) driver->StartRoutine(StartLevel());
    ENGINE_LOG_INFO(kCategory, "level {} of hospital {} starts", level, hospital);
    return true;
}

engine::Routine MapLevelView::StartLevel() {
    // One frame so the devices have started and filled the order lists.
    co_await engine::NextFrame();
    // Looked up again after the wait, since the driver may have gone during that frame. Load comes
    // before PlayGame, which starts what was loaded.
    if (GameController* driver = GameController::Instance()) {
        driver->Load();
        driver->PlayGame();
    }
}

}  // namespace game
