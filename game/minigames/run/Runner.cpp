/*
 * Carries one lane-dodging run from the start screen through the intro and the drive to a crash or
 * the finish, and back to the start screen on a restart. The controller holds the state the others
 * read: pause and win flags, speeds, the shield and the claimed totals. Items, segments and the
 * finish object take their velocity from it on each update, so a pause or a zero speed set there
 * stops the scene. StartGame loads the table values before it restarts the spawner, Delay then
 * lifts the pause, and trigger contacts on the vehicle and the items drive the rest.
 */
#include "game/minigames/run/Runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

constexpr const char* kTutorialRun = "TutorialMinigameRun1";
// The x of the three lane points, picked by screen shape in PlaceStart; the heights come from the
// scene.
constexpr float kTabletX = -4.5f, kWideX = -5.5f;
// Restarting puts the finish object back here, since a run leaves it wherever it had scrolled to.
constexpr engine::Vec3 kEndGameStart{12.6f, -2.77f, 0};

void Play(AudioType clip, bool loop = false) {
    Sound(&AudioManager::PlayMusicNormal, clip, std::string{}, loop);
}

// A positive speed scrolls left: 5 gives a velocity of -5 on x, and a pause gives 0. The velocity
// persists on the body, so callers repeat this on each update to make a pause or a changed speed
// take hold. An object without a rigidbody is left as it is.
void SetVelocity(engine::GameObject* object, float speed, bool paused) {
    if (auto* body = object->GetComponent<engine::Rigidbody2D>())
        body->SetVelocity({paused ? 0.f : -speed, 0});
}

// Takes a ratio, not an amount. Clamping keeps a clock that has run slightly past its end from
// overfilling the bar or going below empty.
void Fill(const engine::Handle<engine::GameObject>& bar, float value) {
    if (auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(std::clamp(value, 0.f, 1.f));
}

// Grows the icon to 1.2 and back to 1, each in 0.2 s. The running tween is killed first, so two
// quick pickups don't pull the scale in two directions. The second half starts from a callback, by
// which time the icon may be gone, hence the handle.
void Pulse(engine::GameObject* icon) {
    if (!icon) return;
    engine::Tweens::Kill(icon);
    engine::Handle<engine::GameObject> held(icon);
    engine::Tweens::Scale(icon, 1.2f, 0.2f).OnComplete([held] {
        if (held) engine::Tweens::Scale(held.Get(), 1.f, 0.2f);
    });
}

}  // namespace

// --- MiniGameRunController ---

void MiniGameRunController::Awake() {
    // The order counts here: the music is silenced before the siren loop starts, and PlaceStart
    // sets the lane points' x before LanePoint(2) is read as the vehicle's goal.
    Sound(&AudioManager::StopAllMusic);
    ShowBackground();
    SetLaneAreas(TutorialManage::HasTutorial(kTutorialRun));
    Play(AudioType::CarMinigameRunner, true);
    instance_.Claim(this);
    PlaceStart();
    // Lanes count from 1 and the array from 0, so lane 3 is stored at index 2.
    for (int lane = 1; lane <= 3; ++lane) lanes.laneY[lane - 1] = LanePoint(lane).y;
    lanes.Reset();
    // The vehicle starts 7 units left of the middle lane point, at -12.5 when that point is at
    // -5.5, and drives in over kMoveX seconds. Update rewrites its y but keeps its x, so it
    // doesn't undo the drive.
    if (engine::GameObject* car = objCus.Get()) {
        const engine::Vec3 to = LanePoint(2);
        car->transform().SetPosition({to.x - 7, to.y, 0});
        engine::Tweens::Move(car, to, kMoveX);
    }
    // True here means that the tutorial is not needed: the lane areas are live from the start and
    // Delay skips Tutorial.
    const bool tutored = TutorialManage::HasTutorial(kTutorialRun);
    game::Show(objMC, !tutored);
    if (!tutored && objMC) {  // "ShowMC": the nurse pops in
        objMC->transform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(objMC.Get(), 1.f, 0.4f).SetEase(engine::Ease::OutBack);
    }
    // The same alpha FadeIn begins with, so the first frame of the fade shows no jump.
    Veil(0.95f);
    game::Show(btnPlay, true);
    StartRoutine(FadeIn());
    LoadInforRank();
}

void MiniGameRunController::Start() {
    // Holds the run on the start screen until Delay clears the flag after the intro.
    isPauseGame = true;
    started_ = true;
}

// Fades the veil out over half a second: at 0.25 s the alpha is 0.95 * 0.5 = 0.475. The loop may
// end a little short of zero, so the veil is hidden outright afterwards.
engine::Routine MiniGameRunController::FadeIn() {
    for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
        Veil(0.95f * (1 - t / 0.5f));
        co_await engine::NextFrame();
    }
    if (auto* button = btnPlay ? btnPlay->GetComponent<engine::Button>() : nullptr) {
        // Clearing first leaves a single listener, so one click starts one run. It is connected
        // after the fade, so StartGame can't be reached from this button before then.
        button->onClick.Clear();
        button->onClick.Connect([this] { StartGame(); });
    }
    game::Show(imgBlur, false);
    if (CusMinigameRun* car = CusMinigameRun::Instance()) car->SetAnim("action-idle");
    lanes.line = 2;
}

// Sets the alpha and keeps the veil's colour. It also switches the veil on, so a fade has to end
// by hiding it, as FadeIn and Restarting do.
void MiniGameRunController::Veil(float alpha) {
    engine::GameObject* veil = imgBlur.Get();
    if (!veil) return;
    veil->SetActive(true);
    if (auto* image = veil->GetComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

// A lane point that isn't set yields a default vector instead of failing.
engine::Vec3 MiniGameRunController::LanePoint(int lane) const {
    const engine::Handle<engine::GameObject>& p = lane == 1 ? p1 : (lane == 2 ? p2 : p3);
    return p ? p->transform().position() : engine::Vec3{};
}

void MiniGameRunController::PlaceStart() {
    const bool tablet = GameUtils::IsScreenIpad();
    for (auto* p : {&p1, &p2, &p3})
        if (engine::GameObject* point = p->Get()) {
            // Just x and z are replaced. The y is kept because it is the lane's height, which
            // Awake copies into lanes.laneY.
            const engine::Vec3 at = point->transform().position();
            point->transform().SetPosition({tablet ? kTabletX : kWideX, at.y, 0});
        }
    for (const auto& marker : objStart)
        if (marker) marker->transform().SetPosition({tablet ? -2.07f : -3.07f, -2.71f, 0});
}

// Variant 1 shows the first backdrop and any other value the second. The size checks let the list
// hold fewer than two entries.
void MiniGameRunController::ShowBackground() {
    const bool first = GameSetting::BackGroundMiniGameRunner() == 1;
    if (RankGame.size() > 0) game::Show(RankGame[0], first);
    if (RankGame.size() > 1) game::Show(RankGame[1], !first);
}

void MiniGameRunController::SetLaneAreas(bool on) {
    for (auto* area : {&btn1, &btn2, &btn3})
        if (engine::GameObject* object = area->Get()) object->SetActive(on);
}

// Resets the totals and the clock, then fills the run's values from the first table row. The reset
// comes before the early return, so a missing or empty table still leaves zeros rather than the
// last run's counts. StartGame calls it again, which also restores the speeds that ReachFinish has
// set to zero.
void MiniGameRunController::LoadInforRank() {
    totalPointClaim = totalGemClaim = totalCoinClaim = totalBoostSpeed = totalBoostTime = totalBoostClean =
        totalBoostOrder = totalBoostDoubleCoin = totalBoostDoctorSkill = totalBoostSuperMachine =
            totalBoostHeart = 0;
    timeplay = 0;
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableLevelMinigameRun.datas.empty()) return;
    data = config->tableLevelMinigameRun.datas.front();
    // The draw supplies the run's length and the spawn interval for the player's rank; the other
    // values below come straight from the row.
    run = RunnerRules::DrawDifficulty(data, GameSetting::RankMinigameRun());
    totalTimeWin = run.totalTimeWin;
    durationSpawnItem = run.durationSpawnItem;
    maxRank = data.maxRank;
    speedItem = data.speedItem;
    speedWay = data.speedWay;
    speedBg = data.speedBackground;
    maxItemDie = data.maxItemDie;
    maxItemReward = data.maxItemReward;
    rewardCoin = data.rewardCoin;
    rewardHeart = data.rewardHeart;
    percentDie = data.percentDie;
    percentPoint = data.percentPoint;
    percentGem = data.percentGem;
    percentCoin = data.percentCoin;
    percentBoostGP = data.percentBoostGP;
    percentBoostMiniGame = data.percentBoostMiniGame;
    // Both start equal, so the ratio that Update shows on the shield bar begins at 1.
    timeBoost = timeusingBoost = data.timeBoost;
    gemRetry = data.gemRetry;
}

// Prepares the run while it is still paused; Delay sets it moving. The button is disabled at once
// so that a second click during the intro can't start another Delay, and Restarting enables it
// again.
void MiniGameRunController::StartGame() {
    Sound(&AudioManager::PlaySoundClickBtn);
    lanes.line = 2;
    if (auto* button = btnPlay ? btnPlay->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(false);
    ishowWin = false;
    LoadInforRank();
    // Must follow LoadInforRank, because the spawner's rules restart from the controller's data
    // and run.
    if (SpawnItemMinigameRun* spawner = SpawnItemMinigameRun::Instance()) spawner->RestartGame();
    if (TopbarMinigameRun* bar = TopbarMinigameRun::Instance()) {
        bar->gameObject()->SetActive(true);
        bar->Show(0, 0, 0);
    }
    game::Show(objMC, false);
    game::Show(txtStart, false);  // "ShowMinigame": the start text gives way to the run's bar
    game::Show(processBar, true);
    StartRoutine(Delay());
}

// Waits out the intro, then releases the run. Clearing isWin here gives the vehicle's height back
// to Update and lets Press work again after a won run.
engine::Routine MiniGameRunController::Delay() {
    co_await engine::WaitForSeconds(kIntro);
    game::Show(btnPlay, false);
    isWin = false;
    if (CusMinigameRun* car = CusMinigameRun::Instance()) car->SetAnim("action");
    isPauseGame = false;
    if (!TutorialManage::HasTutorial(kTutorialRun)) StartRoutine(Tutorial());
}

// Lets the run roll for 0.75 s with the two sample items on view, then freezes it while the
// tutorial speaks.
engine::Routine MiniGameRunController::Tutorial() {
    game::Show(itemTutDie, true);
    game::Show(itemTutReward, true);
    co_await engine::WaitForSeconds(0.75f);
    isPauseGame = true;
    // The tutorial's own lane steps unpause the run; its end (or nothing to show) does too, so a
    // missing tutorial leaves no run paused for good.
    engine::Handle<MiniGameRunController> self(this);
    // May be called long after this routine has gone on, so it looks the controller up through the
    // handle. It also switches on the lane areas, which Awake left off because the tutorial was
    // still due.
    auto resume = [self] {
        MiniGameRunController* c = self.Get();
        if (!c) return;
        c->SetLaneAreas(true);
        game::Show(c->itemTutDie, false);
        game::Show(c->itemTutReward, false);
        c->isPauseGame = false;
    };
    if (TutorialManage* tutorial = TutorialManage::Instance())
        tutorial->InitStepTutorialMap(true, 10, resume);
    else
        resume();
}

// Ignores the lane already chosen and any press after the finish, so neither makes a sound. The
// pause is not tested here but in MoveCusMinigame, before the call.
void MiniGameRunController::Press(int lane) {
    if (lane == lanes.line || isWin) return;
    Sound(&AudioManager::PlayMusicNormal, AudioType::Sound_appear_box, std::string{}, false);
    lanes.Press(lane, isWin);
}

void MiniGameRunController::PlaceVehicle(engine::Vec3 at) {
    if (engine::GameObject* car = objCus.Get()) car->transform().SetPosition(at);
    // The lane change is stopped and its height set to the new place. Otherwise Update would write
    // the old lanes.y back on the next frame and the vehicle would jump away.
    lanes.Stop();
    lanes.y = at.y;
}

// Struck has set lanes.line to the lane of the obstacle that was hit, so the vehicle returns there
// even if it crashed halfway through a lane change. Obstacles are cleared before the pause is
// lifted, so it can't run straight into one that is already on screen; pickups stay.
void MiniGameRunController::Continue() {
    PlaceVehicle(LanePoint(lanes.line));
    // Gathered first and destroyed afterwards, so that the world's objects don't change while they
    // are being walked.
    std::vector<engine::GameObject*> obstacles;
    engine::World::ForEachObject(
        [&](engine::GameObject& object) {
            if (object.CompareTag("ItemDie")) obstacles.push_back(&object);
        },
        false);
    for (engine::GameObject* object : obstacles) engine::Destroy(object);
    if (CusMinigameRun* car = CusMinigameRun::Instance()) car->SetAnim("action");
    isPauseGame = false;
}

void MiniGameRunController::Update() {
    const float dt = engine::Time::deltaTime();
    lanes.Step(dt);
    // After the finish the vehicle belongs to the tweens in Finish, and writing lanes.y here would
    // fight them.
    if (engine::GameObject* car = objCus.Get(); car && !isWin) {
        const engine::Vec3 at = car->transform().position();
        car->transform().SetPosition({at.x, lanes.y, at.z});
    }
    // The clock's step reports when the finish is due; the object shown then scrolls in like the
    // items, through its own FixedUpdate.
    if (RunnerClock::Step(dt)) game::Show(objEndGame, true);
    // The filled part is the share of the run driven, so 15 s of a 60 s run gives 0.25. The length
    // stays 0 when no table was loaded, and the test avoids dividing by it.
    if (!isPauseGame && totalTimeWin > 0) Fill(processBar, timeplay / totalTimeWin);
    if (isHaveBoost && timeBoost > 0) Fill(processTimeBoost, timeusingBoost / timeBoost);
    // Repeated on each frame without a shield, so whoever clears the flag need not hide both
    // views. It also covers a shield lost while its icon is still flying: Arrive shows objBoost,
    // and the next Update hides it again.
    if (!isHaveBoost) {
        if (CusMinigameRun* car = CusMinigameRun::Instance()) game::Show(car->item, false);
        if (TopbarMinigameRun* bar = TopbarMinigameRun::Instance()) game::Show(bar->objBoost, false);
    }
}

void MiniGameRunController::RestartGame() { StartRoutine(Restarting()); }

// Returns to the start screen behind the veil. The veil darkens from 0.85 to 1 in half a second
// (0.925 halfway), the camera, vehicle, lanes and bar are reset while it is opaque, and then it
// clears. The run does not start here: that takes another press on Play, which leads through
// StartGame and Delay.
engine::Routine MiniGameRunController::Restarting() {
    Veil(0.85f);
    ShowBackground();
    if (engine::GameObject* end = objEndGame.Get()) {
        end->SetActive(false);
        end->transform().SetPosition(kEndGameStart);
    }
    PlaceStart();
    for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
        Veil(0.85f + 0.15f * t / 0.5f);
        co_await engine::NextFrame();
    }
    Veil(1);
    // Undoes the zoom of ReachFinish, which leaves the size at 4 or 3.5.
    if (engine::Camera* camera = _camera.Get()) camera->SetOrthographicSize(5);
    Fill(processBar, 0);
    CusMinigameRun* car = CusMinigameRun::Instance();
    if (car) car->SetAnim("action");
    // Places the vehicle directly, since Update leaves it alone while isWin from a won run is
    // still set.
    PlaceVehicle(LanePoint(2));
    lanes.Reset();
    Play(AudioType::Siren_red_lamp, true);
    for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
        Veil(1 - t / 0.5f);
        co_await engine::NextFrame();
    }
    // Looked up again because frames have passed since the first lookup, and the vehicle may have
    // gone meanwhile.
    if ((car = CusMinigameRun::Instance())) car->SetAnim("action-idle");
    game::Show(btnPlay, true);
    if (auto* button = btnPlay ? btnPlay->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(true);
    if (engine::GameObject* text = txtStart.Get()) {
        text->SetActive(true);
        text->transform().SetLocalScale({1, 1, 1});
    }
    game::Show(imgBlur, false);
}

// --- CusMinigameRun ---

void CusMinigameRun::Awake() { instance_.Claim(this); }

// Stores the name and nothing more; Update turns it into a pose on its next frame.
void CusMinigameRun::SetAnim(const std::string& name) { animCar = name; }

void CusMinigameRun::Update() {
    // The looks of the three animations: driving bobs, standing rests, crashed tilts.
    engine::SpriteRenderer* body = art.Get();
    if (!body) return;
    wobble_ += engine::Time::deltaTime();
    // Both start at zero each frame, so any name other than the two below, such as "action-idle",
    // puts the body upright at rest.
    float y = 0, angle = 0;
    // A bob of 0.04 either way, about 2.9 times a second (18 / 2π).
    if (animCar == "action") y = 0.04f * std::sin(wobble_ * 18);
    if (animCar == "idle2") angle = 8;
    body->transform().SetLocalPosition({0, y, 0});
    body->transform().SetLocalEulerAngles({0, 0, angle});
}

void CusMinigameRun::OnTriggerEnter2D(engine::Collider2D* other) {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (!other || !c) return;
    if (other->CompareTag("ItemDie")) {
        // An obstacle without an ItemSpawn still counts as a hit. One already taken does not,
        // which matters because a struck obstacle stays in the scene for a moment.
        auto* struck = other->gameObject()->GetComponent<ItemSpawn>();
        if (c->isWin || (struck && struck->taken)) return;
        // Copied before either side reacts, because HitObstacle clears the flag.
        const bool shielded = c->isHaveBoost;
        if (struck) struck->Struck(shielded);
        HitObstacle(shielded);
    } else if (other->CompareTag("ItemWin")) {
        if (!c->isWin) ReachFinish();
    }
}

// With a shield the hit costs the flag and the run goes on. Without one the run freezes, lane
// change included, and the lose popup follows 0.75 s later so that the tilted vehicle can be seen
// first.
void CusMinigameRun::HitObstacle(bool shielded) {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (!c) return;
    if (shielded) {
        c->isHaveBoost = false;
        game::Show(item, false);
        return;
    }
    SetAnim("idle2");
    c->isPauseGame = true;
    c->lanes.Stop();
    StartRoutine(LoseLater());
}

engine::Routine CusMinigameRun::LoseLater() {
    co_await engine::WaitForSeconds(0.75f);
    if (UIController* opener = UIController::Instance()) opener->InitUILoseMiniGameRun();
}

// Needs a live controller, which OnTriggerEnter2D has checked. Zero speeds halt the scrolling
// without a pause, and isWin blocks further presses and contacts and stops Update from steering
// the vehicle. The speeds stay zero until the next LoadInforRank.
void CusMinigameRun::ReachFinish() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    c->speedItem = c->speedWay = c->speedBg = 0;
    c->isWin = true;
    if (SpawnItemMinigameRun* spawner = SpawnItemMinigameRun::Instance()) spawner->DestroyAll();
    if (engine::Camera* camera = _camera.Get()) {
        engine::Handle<engine::Camera> held(camera);
        // Zooms in by shrinking the view from its current size. It takes 1.75 s on the real clock,
        // just inside the 2 s drive in Finish, and the handle covers a camera destroyed before the
        // tween ends.
        engine::Tweens::Float(camera->orthographicSize(), GameUtils::IsScreenIpad() ? 4.f : 3.5f, 1.75f,
                              [held](float size) {
                                  if (held) held->SetOrthographicSize(size);
                              })
            .SetEase(engine::Ease::OutSine)
            .SetClock(engine::Clock::Real)
            .SetTarget(camera);
    }
    StartRoutine(Finish());
}

// Plays the ending as a timed chain: a 2 s drive to pointend, the pickup scene of 2.4 s, then 1 s
// of driving off before the next popup, 5.4 s in all. The waits are matched to the tweens they
// cover, so changing a duration means changing its partner.
engine::Routine CusMinigameRun::Finish() {
    if (pointend) engine::Tweens::Move(gameObject(), pointend->transform().position(), 2.f);
    co_await engine::WaitForSeconds(2.f);
    Sound(&AudioManager::StopAllMusic);
    if (TopbarMinigameRun* bar = TopbarMinigameRun::Instance()) bar->gameObject()->SetActive(false);
    SetAnim("action-idle");
    // The pickup scene and its three events.
    co_await engine::WaitForSeconds(0.3f);
    SetAnimStart();
    co_await engine::WaitForSeconds(0.9f);
    SetAnimClose();
    co_await engine::WaitForSeconds(0.6f);
    SetCus();
    // The waits of 0.3, 0.9 and 0.6 s above make up the 1.8, so 0.6 s of the scene remains here.
    co_await engine::WaitForSeconds(kPickupScene - 1.8f);
    game::Show(nurse, false);
    SetAnim("action");
    if (pointWin) engine::Tweens::Move(gameObject(), pointWin->transform().position(), 1.5f);
    // Shorter than the 1.5 s drive, so the popup opens while the vehicle is still leaving.
    co_await engine::WaitForSeconds(1.f);
    if (MiniGameRunController* c = MiniGameRunController::Instance()) c->isPauseGame = true;
    if (UIController* opener = UIController::Instance()) opener->InitUINextMinigameRun();
}

// The walk from 0.6 to 2.2 takes 0.8 s and so ends within the 0.9 s that Finish waits before
// calling SetAnimClose.
void CusMinigameRun::SetAnimStart() {
    game::Show(cus, false);
    Play(AudioType::Car_open_door);
    animYta = "WalkRight";
    if (engine::GameObject* walker = nurse.Get()) {
        walker->SetActive(true);
        walker->transform().SetLocalPosition({0.6f, -0.4f, 0});
        engine::Tweens::MoveLocalX(walker, 2.2f, 0.8f);
    }
}

// The way back takes 0.6 s, exactly the wait before SetCus shows the passenger view.
void CusMinigameRun::SetAnimClose() {
    animYta = "WalkRight2";
    if (engine::GameObject* walker = nurse.Get()) engine::Tweens::MoveLocalX(walker, 0.6f, 0.6f);
}

void CusMinigameRun::SetCus() {
    Play(AudioType::Sound_BlingSound);
    game::Show(cus, true);
    game::Show(cusItemEndGame, false);
}

// --- MoveCusMinigame ---

void MoveCusMinigame::OnMouseDown() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    // A tap while paused is dropped, not remembered, so it has no effect once the run goes on.
    if (!c || c->isPauseGame) return;
    if (id == 1) c->ClickLine1();
    if (id == 2) c->ClickLine2();
    if (id == 3) c->ClickLine3();
}

// --- TopbarMinigameRun ---

void TopbarMinigameRun::Show(int point, int gem, int coin) {
    if (engine::Text* t = txtPoint.Get()) t->SetText(std::to_string(point));
    if (engine::Text* t = txtGem.Get()) t->SetText(std::to_string(gem));
    if (engine::Text* t = txtCoin.Get()) t->SetText(std::to_string(coin));
}

// --- ItemSpawn ---

bool ItemSpawn::IsUnlock(int Level_unlock) { return GameUtils::CheckUnlockFeature(Level_unlock); }

// Turns a fresh copy into an item for lane index 0 to 2: place, kind, tag, sprite, scale and
// collider. The tag decides who handles the contact: "ItemDie" is left to the vehicle, while
// pickups react in OnTriggerEnter2D below.
void ItemSpawn::SetData(int index, RunnerSpawnRules& rules) {
    // Kept counting from 1 like lanes.line, to which Struck copies it.
    inline_ = index + 1;
    const engine::Vec3 at = index == 0 ? Point1 : (index == 1 ? Point2 : Point3);
    transform().SetPosition(at);
    kind = rules.NextKind();
    int sprite = 0;
    float scale = 1;
    if (kind == kPlainObstacle) {
        gameObject()->SetTag("ItemDie");
    } else if (kind == kObstacle) {
        gameObject()->SetTag("ItemDie");
        const auto look = RunnerSpawnRules::ObstacleLook(engine::Random::Range(0, 4),
                                                         GameSetting::BackGroundMiniGameRunner());
        sprite = look.first, scale = look.second;
    } else {
        gameObject()->SetTag(RunnerSpawnRules::Tag(kind));
        sprite = RunnerSpawnRules::Sprite(kind);
    }
    // Relies on the order of the kinds: whatever is numbered above kObstacle is a pickup.
    const bool pickup = kind > kObstacle;
    if (engine::SpriteRenderer* icon = iconItem.Get())
        icon->SetSprite(sprite < static_cast<int>(lstIcon.size()) ? lstIcon[sprite] : std::string{});
    transform().SetLocalScale({scale, scale, 1});
    if (Blur) Blur->gameObject()->SetActive(pickup);
    // "itemMinigameRun": every pickup but the gem and the coin sways.
    spin_ = pickup && kind != kGem && kind != kCoin ? 1.f : 0.f;
    // A new collider fits the chosen sprite.
    if (auto* old = gameObject()->GetComponent<engine::PolygonCollider2D>()) engine::Destroy(old);
    // Added after the sprite is set, since its outline is fitted to that sprite. As a trigger it
    // reports contacts without pushing the vehicle.
    auto* collider = gameObject()->AddComponent<engine::PolygonCollider2D>();
    collider->FitToSprite();
    collider->SetIsTrigger(true);
}

void ItemSpawn::FixedUpdate() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (c) SetVelocity(gameObject(), c->speedItem, c->isPauseGame);
}

// spin_ is both switch and clock: 0 means no sway, and SetData starts it at 1 so that it passes
// the test and then counts up. The icon swings 10 degrees either way, once in about 1.26 s (2π /
// 5).
void ItemSpawn::Update() {
    if (spin_ <= 0 || !iconItem) return;
    spin_ += engine::Time::deltaTime();
    iconItem->transform().SetLocalEulerAngles({0, 0, 10 * std::sin(spin_ * 5)});
}

void ItemSpawn::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || taken) return;
    // An object tagged "ItemWin" is exempt from this cleanup at the edge.
    if (other->CompareTag("DestroyBg") && !gameObject()->CompareTag("ItemWin")) {
        taken = true;
        engine::Destroy(gameObject());
        return;
    }
    // Obstacles are left to the vehicle's own handler; reacting here as well would resolve one hit
    // twice.
    if (!other->CompareTag(CusMinigameRun::kTag) || gameObject()->CompareTag("ItemDie")) return;
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (!c || c->isWin) return;
    Play(AudioType::Sound_key);
    Pickup();
}

// Marks the obstacle as taken at once, because it lives on for 0.05 s after a shielded hit or 1 s
// after a crash. A crash also records its lane, which Continue uses to put the vehicle back; a
// shielded hit leaves the player's chosen lane alone.
void ItemSpawn::Struck(bool shielded) {
    taken = true;
    Play(AudioType::Weather_Thunder_random);
    if (!shielded)
        if (MiniGameRunController* c = MiniGameRunController::Instance()) c->lanes.line = inline_;
    StartRoutine(DestroyAfter(shielded ? 0.05f : 1.f));
}

engine::Routine ItemSpawn::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Destroy(gameObject());
}

// Taking the body out of the simulation keeps the scroll velocity from pulling against the flight
// to the top bar. The shield works from this moment, while counted rewards are added in Arrive.
// The caller has already checked that the controller exists.
void ItemSpawn::Pickup() {
    taken = true;
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
    TopbarMinigameRun* bar = TopbarMinigameRun::Instance();
    engine::GameObject* target = nullptr;
    if (kind == kShield) {
        MiniGameRunController* c = MiniGameRunController::Instance();
        c->ShieldPickup();
        if (CusMinigameRun* car = CusMinigameRun::Instance()) game::Show(car->item, true);
        target = bar ? bar->objBoost.Get() : nullptr;
    } else if (bar) {
        // The boosters share the box icon as their goal. Without a bar the target stays null, and
        // Fly uses the item's own position.
        target = kind == kGem     ? bar->iconGem.Get()
                 : kind == kPoint ? bar->iconPoint.Get()
                 : kind == kCoin  ? bar->iconCoin.Get()
                                  : bar->iconBox.Get();
    }
    StartRoutine(Fly(target, kind != kBoostFirst + 1));  // the time booster flies without the sparkle
}

engine::Routine ItemSpawn::Fly(engine::GameObject* target, bool sparkle) {
    if (sparkle && !lstEffect.empty() && lstEffect[0]) {
        engine::Handle<engine::GameObject> effect = lstEffect[0];
        engine::Tweens::DelayedCall(0.1f, [effect] {
            if (effect) effect->SetActive(true);
        });
    }
    const engine::Vec3 from = transform().position();
    // The target is read before the wait, so the raw pointer is not needed while the item is in
    // flight.
    const engine::Vec3 to = target ? target->transform().position() : from;
    engine::Handle<ItemSpawn> self(this);
    co_await EffectController::MoveParabolDuration(
        gameObject(), from, to, 0.5f, 0.5f,
        [self] {
            if (ItemSpawn* item = self.Get()) item->Arrive();
        },
        false, 0, false);
}

// Books the reward at the end of the flight, then removes the item. Most kinds add 1, but coins
// add rewardCoin and hearts rewardHeart: three coins at 5 each make 15. If the controller is gone,
// the item is removed without counting.
void ItemSpawn::Arrive() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    TopbarMinigameRun* bar = TopbarMinigameRun::Instance();
    if (c) switch (kind) {
            case kShield:
                if (bar) game::Show(bar->objBoost, true);
                break;
            case kGem:
                ++c->totalGemClaim;
                break;
            case kPoint:
                ++c->totalPointClaim;
                break;
            case kCoin:
                c->totalCoinClaim += c->rewardCoin;
                break;
            case kBoostFirst:
                ++c->totalBoostSpeed;
                break;
            case kBoostFirst + 1:
                ++c->totalBoostTime;
                break;
            case kBoostFirst + 2:
                ++c->totalBoostClean;
                break;
            case kBoostFirst + 3:
                ++c->totalBoostOrder;
                break;
            case kBoostFirst + 4:
                ++c->totalBoostDoctorSkill;
                break;
            case kBoostFirst + 5:
                ++c->totalBoostDoubleCoin;
                break;
            case kBoostFirst + 6:
                ++c->totalBoostSuperMachine;
                break;
            case kBoostLast:
                c->totalBoostHeart += c->rewardHeart;
                break;
            default:
                break;
        }
    if (c && bar) {
        // Comes after the switch so that the bar shows totals with this item included.
        bar->Show(c->totalPointClaim, c->totalGemClaim, c->totalCoinClaim);
        if (kind == kGem) Pulse(bar->iconGem.Get());
        if (kind == kPoint) Pulse(bar->iconPoint.Get());
        if (kind == kCoin) Pulse(bar->iconCoin.Get());
    }
    engine::Destroy(gameObject());
}

// --- SpawnItemMinigameRun ---

void SpawnItemMinigameRun::Start() {
    instance_.Claim(this);
    if (MiniGameRunController* c = MiniGameRunController::Instance()) timeSpwan = c->durationSpawnItem;
}

// Forgets the handles without destroying the items, which is DestroyAll's job. The controller's
// data and run must already be loaded.
void SpawnItemMinigameRun::RestartGame() {
    lstItemSpawn.clear();
    if (MiniGameRunController* c = MiniGameRunController::Instance()) rules.Restart(c->data, c->run);
}

// Counts down while spawning is allowed, so a pause keeps the time left. With an interval of 1.5 s
// and a step of 0.02 s, an item comes about every 75 steps.
void SpawnItemMinigameRun::FixedUpdate() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (!c || !c->SpawnAllowed()) return;
    timeSpwan -= engine::Time::fixedDeltaTime();
    if (timeSpwan <= 0) SpawnItem();
}

void SpawnItemMinigameRun::SpawnItem() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (c) timeSpwan = c->durationSpawnItem;
    // Drawn before the template is checked, so the lane sequence moves on even when nothing can be
    // made. The result is the index from 0 that SetData expects.
    const int lane = rules.NextLane();
    if (!itemSpawn) return;
    engine::GameObject* made = engine::Instantiate(itemSpawn.Get(), gameObject());
    made->SetActive(true);
    if (auto* item = made->GetComponent<ItemSpawn>()) item->SetData(lane, rules);
    lstItemSpawn.emplace_back(made);
}

// The list also holds handles of items that were collected or scrolled away; those test false and
// are skipped.
void SpawnItemMinigameRun::DestroyAll() {
    for (const auto& item : lstItemSpawn)
        if (item) engine::Destroy(item.Get());
    lstItemSpawn.clear();
}

// --- ItemWay, SpawnWay, ItemEndGame ---

void ItemWay::Update() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    if (!c) return;
    // Road segments share the items' speed, so obstacles seem to stand on the road, while the
    // background has its own.
    SetVelocity(gameObject(), background ? c->speedBg : c->speedItem, c->isPauseGame);
}

void ItemWay::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("SpawnWay")) {
        // Each segment calls the spawner of its own sort, so road and background continue as two
        // separate chains.
        if (SpawnWay* spawner = background ? SpawnWay::Background() : SpawnWay::Road()) spawner->SpwanWay();
    } else if (other->CompareTag("DestroyBg")) {
        engine::Destroy(gameObject());
    }
}

// Two slots, because one spawner of each sort must be reachable at the same time.
void SpawnWay::Awake() {
    if (background)
        background_.Claim(this);
    else
        road_.Claim(this);
}

// Returns null when the template or the place is not set. The copy is made as a child of posSpawm,
// so a local position of zero puts it exactly there, before it is switched on.
engine::GameObject* SpawnWay::SpwanWay() {
    if (!itemSpawn || !posSpawm) return nullptr;
    engine::GameObject* made = engine::Instantiate(itemSpawn.Get(), posSpawm.Get());
    made->transform().SetLocalPosition({0, 0, 0});
    made->SetActive(true);
    return made;
}

// The finish object is reused: Restarting switches it off and moves it back, so its passenger has
// to be shown anew each time it comes on.
void ItemEndGame::OnEnable() { game::Show(cus, true); }

void ItemEndGame::FixedUpdate() {
    if (MiniGameRunController* c = MiniGameRunController::Instance())
        SetVelocity(gameObject(), c->speedItem, c->isPauseGame);
}

namespace {
// Registration happens as a side effect of initialising this constant, so no call is needed; the
// value itself carries nothing.
const bool kRegistered = [] {
    using C = MiniGameRunController;
    // isPauseGame belongs to the base RunnerClock, so its member pointer is cast to the
    // controller's type to match the other fields.
    engine::TypeRegistry::Register<C>("MiniGameRunController")
        .Field("isPauseGame", static_cast<bool C::*>(&RunnerClock::isPauseGame))
        .Field("itemTutDie", &C::itemTutDie)
        .Field("itemTutReward", &C::itemTutReward)
        .Field("p1", &C::p1)
        .Field("p2", &C::p2)
        .Field("p3", &C::p3);
    engine::TypeRegistry::Register<CusMinigameRun>("CusMinigameRun");
    engine::TypeRegistry::Register<MoveCusMinigame>("MoveCusMinigame").Field("id", &MoveCusMinigame::id);
    using T = TopbarMinigameRun;
    engine::TypeRegistry::Register<T>("TopbarMinigameRun")
        .Field("txtPoint", &T::txtPoint)
        .Field("txtGem", &T::txtGem)
        .Field("txtCoin", &T::txtCoin)
        .Field("iconPoint", &T::iconPoint)
        .Field("iconGem", &T::iconGem)
        .Field("iconCoin", &T::iconCoin)
        .Field("iconBox", &T::iconBox)
        .Field("objBoost", &T::objBoost)
        .Field("imgBlur", &T::imgBlur)
        .Field("btnPlay", &T::btnPlay)
        .Field("txtStart", &T::txtStart)
        .Field("processBar", &T::processBar)
        .Field("processTimeBoost", &T::processTimeBoost);
    engine::TypeRegistry::Register<ItemSpawn>("ItemSpawn");
    engine::TypeRegistry::Register<SpawnItemMinigameRun>("SpawnItemMinigameRun");
    engine::TypeRegistry::Register<ItemWay>("ItemWay");
    engine::TypeRegistry::Register<SpawnWay>("SpawnWay");
    engine::TypeRegistry::Register<ItemEndGame>("ItemEndGame");
    using R = ItemRunner;
    engine::TypeRegistry::Register<R>("ItemRunner")
        .Field("txtLevel", &R::txtLevel)
        .Field("txtUnlock", &R::txtUnlock)
        .Field("btnPlay", &R::btnPlay)
        .Field("btnLock", &R::btnLock)
        .Field("iconLock", &R::iconLock);
    return true;
}();
}  // namespace

}  // namespace game
