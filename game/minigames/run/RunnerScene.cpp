// The runner's objects in the scene "MiniGameRun": the two backdrops, the road and roadside segments
// with their renewal and removal markers, the lane points and touch areas, the ambulance, the finish
// object, the spawner's item template, the start markers, the demonstration items and the HUD. The
// whole tree is built inactive and switched on at the end, so every component wakes with its fields
// set. Also the hub's runner entry.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/WarningLockMinigame.h"
#include "game/minigames/run/Runner.h"
#include "game/popups/UIController.h"
#include "game/popups/UiScaler.h"

namespace game {
namespace {

const std::string kArt = "Sprites/MiniGameRun/";
// The spawn position, the trigger offset and the starting layout are derived from this width, so
// the segment art has to match it or the road shows gaps or overlaps.
constexpr float kSegment = 8;                // width of a road or roadside segment
constexpr float kRenewX = 12, kGoneX = -14;  // the "SpawnWay" and "DestroyBg" markers
// Lanes 1 to 3 from top to bottom, 1.5 apart. Lane points, touch areas, item positions and the
// ambulance's start read the same values, which keeps them lined up.
constexpr float kLaneY[3] = {-0.7f, -2.2f, -3.7f};
constexpr float kItemX = 13;

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec3 at = {}) {
    auto* object = engine::GameObject::Create(name);
    object->SetParent(parent);
    object->transform().SetLocalPosition(at);
    return object;
}

engine::SpriteRenderer* Art(engine::GameObject* object, const std::string& sprite, int order) {
    auto* art = object->AddComponent<engine::SpriteRenderer>();
    art->SetSprite(kArt + sprite);
    art->SetSortingOrder(order);
    return art;
}

engine::GameObject* Picture(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                            int order, engine::Vec3 at = {}, bool active = true) {
    engine::GameObject* object = Node(name, parent, at);
    Art(object, sprite, order);
    object->SetActive(active);
    return object;
}

// Kinematic and without gravity, so the object stays where its script puts it and does not fall or
// get pushed.
void Body(engine::GameObject* object) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
}

// Each box is a trigger: it reports contacts and blocks nothing.
engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vec2 size, engine::Vec2 offset = {}) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(true);
    return box;
}

engine::GameObject* Marker(const char* tag, float x, engine::GameObject* parent) {
    engine::GameObject* marker = Node(tag, parent, {x, 0, 0});
    marker->SetTag(tag);
    Box(marker, {0.2f, 14});
    return marker;
}

// A segment template and its spawner; the first segments already lie on screen, the one touching the
// renewal marker makes the next.
void Segments(const char* name, const std::string& sprite, float y, int order, bool background,
              engine::GameObject* parent) {
    // The holder carries the height, so the segments below it need an x alone.
    engine::GameObject* holder = Node(name, parent, {0, y, 0});
    engine::GameObject* templ = Node(std::string(name) + "Segment", holder);
    Picture("Art", templ, sprite, order);
    Body(templ);
    // A thin trigger on the segment's right edge, 4 units from its centre. The renewal marker at
    // 12 therefore meets it when the segment's centre is at 8, and a new segment centred on 16
    // begins exactly at 12, with no gap.
    Box(templ, {0.2f, 1}, {kSegment / 2, 0});
    templ->AddComponent<ItemWay>()->background = background;
    // The template stays off and serves for copying, so a copy has to be switched on after it is
    // placed.
    templ->SetActive(false);
    engine::GameObject* at = Node("posSpawm", holder, {kRenewX + kSegment / 2, 0, 0});
    auto* spawner = holder->AddComponent<SpawnWay>();
    spawner->background = background;
    spawner->itemSpawn = templ;
    spawner->posSpawm = at;
    // Centres fall at 8, 0, -8 and -16, covering -20 to 12. The first one's right edge already
    // lies on the renewal marker, which starts the chain; the last one's edge at -12 has 2 units
    // to go to the removal marker.
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* made = engine::Instantiate(templ, holder);
        made->transform().SetLocalPosition({kRenewX + kSegment / 2 - kSegment * static_cast<float>(k), 0, 0});
        made->SetActive(true);
    }
}

engine::GameObject* ItemTemplate(engine::GameObject* spawner) {
    engine::GameObject* templ = Node("ItemSpawn", spawner);
    auto* item = templ->AddComponent<ItemSpawn>();
    item->iconItem = Art(templ, "item_1", 12);
    // The glow is sorted one below the icon's 12 and the sparkle one above it, so the icon sits
    // between them.
    item->Blur = Picture("Blur", templ, "glow", 11)->GetComponent<engine::SpriteRenderer>();
    item->lstEffect.emplace_back(Picture("Sparkle", templ, "sparkle", 13, {}, false));
    // The list index equals the number in the picture's name. RunnerSpawnRules gives out numbers
    // up to 15, from Sprite and ObstacleLook, so kSprites and the art have to cover that range.
    for (int i = 0; i < ItemSpawn::kSprites; ++i) item->lstIcon.push_back(kArt + "item_" + std::to_string(i));
    // One entry point per lane, all at the same x, in the order of lanes 1 to 3.
    item->Point1 = {kItemX, kLaneY[0], 0};
    item->Point2 = {kItemX, kLaneY[1], 0};
    item->Point3 = {kItemX, kLaneY[2], 0};
    Body(templ);
    templ->SetActive(false);
    return templ;
}

// The canvas gets no parent, so it lies outside the inactive root and is not held back by it. When
// the template is missing the canvas remains, a warning is logged and the null result tells the
// caller to skip the wiring.
engine::GameObject* Hud(engine::Camera* camera) {
    auto* canvasObject = engine::GameObject::Create("RunnerCanvas");
    engine::RectTransform::Ensure(canvasObject);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(100);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    auto* fit = canvasObject->AddComponent<UiScaler>();
    fit->scaler = scaler;
    // Needs the scaler assigned first, and runs before the HUD is created under the canvas.
    fit->Apply();
    if (!engine::Templates::Exists(TopbarMinigameRun::kTemplate)) {
        engine::Log::Warning("MiniGameRun", std::string("no HUD template ") + TopbarMinigameRun::kTemplate);
        return nullptr;
    }
    return engine::Templates::Instantiate(TopbarMinigameRun::kTemplate, canvasObject);
}

}  // namespace

void BuildRunnerScene(engine::Camera* camera) {
    auto* root = engine::GameObject::Create("MiniGameRun");
    root->SetActive(false);
    auto* c = root->AddComponent<MiniGameRunController>();
    c->_camera = camera;
    c->RankGame.emplace_back(Picture("Background1", root, "backdrop_1", -90));
    c->RankGame.emplace_back(Picture("Background2", root, "backdrop_2", -90));
    // Sorting runs from the backdrops at -90 through the roadside at -60 to the road at -50, so
    // the road covers the roadside where they meet.
    Segments("Roadside", "roadside", 0.75f, -60, true, root);
    Segments("Road", "road", -2.2f, -50, false, root);
    Marker("SpawnWay", kRenewX, root);
    Marker("DestroyBg", kGoneX, root);

    for (int i = 0; i < 3; ++i) {
        engine::GameObject* point = Node("p" + std::to_string(i + 1), root, {-5.5f, kLaneY[i], 0});
        (i == 0 ? c->p1 : i == 1 ? c->p2 : c->p3) = point;
        // Nearer the camera than the items, so a touch on an item still reaches its lane.
        engine::GameObject* area = Node("btn" + std::to_string(i + 1), root, {0, kLaneY[i], -1});
        // The three areas meet without overlapping: lane 1 spans -1.45 to 1.55, lane 2 -2.95 to
        // -1.45 and lane 3 -4.45 to -2.95. A touch on one side of a border thus belongs to one
        // lane. Changing kLaneY means working these sizes out again.
        Box(area, {40, i == 0 ? 3.f : 1.5f}, {0, i == 0 ? 0.75f : 0});  // lane 1's area reaches the top
        // Ids count from 1, as RunnerLanes numbers its lanes.
        area->AddComponent<MoveCusMinigame>()->id = i + 1;
        (i == 0 ? c->btn1 : i == 1 ? c->btn2 : c->btn3) = area;
    }
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* marker =
            Picture(i ? "StartSign" : "StartLine", root, i ? "start_sign" : "start_line", i ? -40 : -45);
        Body(marker);
        marker->AddComponent<ItemWay>();  // scrolls away with the road, no collider
        c->objStart.emplace_back(marker);
    }

    // The ambulance with its shield, the patient carried and the nurse of the pickup scene.
    engine::GameObject* car = Node("CusMinigameRun", root, {-12, kLaneY[1], 0});
    car->SetTag(CusMinigameRun::kTag);
    Body(car);
    // The box reaches 0.35 above and below the lane's centre, well under the 1.5 between lanes, so
    // at rest the ambulance leaves its neighbours' lanes free.
    Box(car, {2.1f, 0.7f});
    auto* vehicle = car->AddComponent<CusMinigameRun>();
    // Ambulance 20, patient 21, shield 22, nurse 23: the patient shows over the vehicle and under
    // the shield. The last three start hidden.
    vehicle->art = Picture("Ambulance", car, "ambulance", 20)->GetComponent<engine::SpriteRenderer>();
    vehicle->item = Picture("Shield", car, "shield", 22, {}, false);
    vehicle->cus = Picture("Patient", car, "patient", 21, {0.25f, 0.2f, 0}, false);
    vehicle->nurse = Picture("Nurse", car, "nurse", 23, {0.6f, -0.4f, 0}, false);
    vehicle->_camera = camera;
    c->objCus = car;

    // The finish: its line on the road meets the ambulance in any lane.
    engine::GameObject* end = Node("ItemEndGame", root, {12.6f, -2.77f, 0});
    end->SetTag("ItemWin");
    Body(end);
    // The box centre is at 8.6, -2.2 in the scene, and its height of 5 spans -4.7 to 0.3, past the
    // outer lanes at -0.7 and -3.7. The line's picture uses the same offset, so what is seen and
    // what is touched agree.
    Box(end, {0.4f, 5}, {-4, 0.57f});
    Picture("Hospital", end, "finish", -30, {0.4f, 1.7f, 0});
    Picture("FinishLine", end, "start_line", -44, {-4, 0.57f, 0});
    auto* finish = end->AddComponent<ItemEndGame>();
    finish->cus = Picture("Waiting", end, "patient", 15, {-0.6f, 0.3f, 0}, false);
    // Vehicle and finish hold the same waiting patient, so hiding it through one hides it for the
    // other.
    vehicle->cusItemEndGame = finish->cus;
    // Both points are children of the finish and travel with it. Their 0.57 lifts them from -2.77
    // to -2.2, the middle lane.
    vehicle->pointend = Node("pointend", end, {-1.6f, 0.57f, 0});
    vehicle->pointWin = Node("pointWin", end, {14, 0.57f, 0});
    end->SetActive(false);
    c->objEndGame = end;

    engine::GameObject* spawnerObject = Node("SpawnItemMinigameRun", root);
    auto* spawner = spawnerObject->AddComponent<SpawnItemMinigameRun>();
    spawner->itemSpawn = ItemTemplate(spawnerObject);

    // The demonstration uses the spawner's own pictures, 0 for an obstacle and 1 for a point, and
    // puts them in different lanes: middle and top.
    c->itemTutDie = Picture("itemTutDie", root, "item_0", 12, {0, kLaneY[1], 0}, false);
    c->itemTutReward = Picture("itemTutReward", root, "item_1", 12, {3, kLaneY[0], 0}, false);
    c->objMC = Picture("MC", root, "nurse_big", 30, {-6.5f, 1.9f, 0}, false);

    // The HUD is optional. Without the template or its component these controller fields keep
    // their defaults.
    if (engine::GameObject* hud = Hud(camera))
        if (auto* bar = hud->GetComponent<TopbarMinigameRun>()) {
            c->imgBlur = bar->imgBlur;
            c->btnPlay = bar->btnPlay;
            c->txtStart = bar->txtStart;
            c->processBar = bar->processBar;
            c->processTimeBoost = bar->processTimeBoost;
            game::Show(bar->objBoost, false);
        }
    root->SetActive(true);
}

// --- ItemRunner ---

void ItemRunner::Refresh() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Reset first, so with no configuration or an empty table the level requirement is 0.
    levelUnlock = 0;
    if (config && !config->tableGameDraw.datas.empty())
        levelUnlock = config->tableGameDraw.datas.front().LevelUnlock;
    problem = config ? RunnerRules::TableProblem(config->tableLevelMinigameRun) : "no configuration";
    if (!problem.empty()) engine::Log::Warning("MiniGameRun", "the runner is unavailable: " + problem);
    DataModel* model = DataManager::GetDataModel();
    // Without a data model the level counts as 0, which keeps the entry locked whenever a level
    // above 0 is required.
    const int level = model ? model->GetDataWorldmap(GameSetting::IDWorldMap).Level() : 0;
    const bool open = problem.empty() && level >= levelUnlock;
    // Three states come out of this. Open shows the play button; a level lock shows the icon, the
    // lock button and the text; a table problem shows the icon and text without the lock button,
    // since no level would open it.
    game::Show(btnPlay, open);
    game::Show(iconLock, !open);
    game::Show(btnLock, problem.empty() && !open);
    game::Show(txtUnlock, !open);
    if (engine::Text* text = txtUnlock.Get()) {
        if (!problem.empty()) {
            I18nExtension::SetTextI18n(text, "MiniGame/RunnerUnavailable");
        } else if (const std::string map = ItemPullPin::UnlockMapName(levelUnlock); map.empty()) {
            // No map name belongs to that level, so there is nothing to put into the "unlock at"
            // text.
            I18nExtension::SetTextI18n(text, "MapNavigation/Commingsoon");
        } else {
            I18nExtension::SetTextI18n(text, "MiniGame/UnlockAt",
                                       {{"0", map}, {"1", std::to_string(levelUnlock)}});
        }
    }
    // Refresh may run again on the same buttons. Without clearing, one click would call Play once
    // for each earlier Refresh.
    for (auto* button : {&btnPlay, &btnLock})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
    // The callbacks hold a handle in place of a bare pointer, so a click after the entry is gone
    // does nothing.
    engine::Handle<ItemRunner> self(this);
    if (engine::Button* b = btnPlay.Get())
        b->onClick.Connect([self] {
            if (ItemRunner* entry = self.Get()) entry->Play();
        });
    if (engine::Button* b = btnLock.Get())
        b->onClick.Connect([self] {
            if (ItemRunner* entry = self.Get()) entry->ClickLock();
        });
}

void ItemRunner::Play() {
    // Checked here too, so a call that does not come through the hidden button still cannot start
    // a run on an unusable table.
    if (!problem.empty()) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    GameSetting::IDGameDraw = 0;
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMiniGameRunner([] { TopbarManager::HideTopbarMap(); });
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
}

// Shows the level found by the last Refresh, so Refresh has to run first.
void ItemRunner::ClickLock() {
    WarningLockMinigame::Open(levelUnlock, ItemPullPin::UnlockMapName(levelUnlock));
}

}  // namespace game
