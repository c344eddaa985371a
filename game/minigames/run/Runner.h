#pragma once
// The ambulance runner of the scene "MiniGameRun": the run controller (start screen, intro, the run's
// clock, lanes and shield, the finish and restart), the vehicle with its contacts and pickup scene, the
// three lane areas, the run's top bar, the item spawner with its items, the scrolling road and
// background segments and the finish object. The decisions are RunnerRules'; these components place
// them in the scene. Each keeps a static instance while it lives. Main thread.
//
// A contact between the vehicle and an obstacle is resolved once, by the vehicle: it reads the shield
// as it stands before the contact and hands that reading to the item, which reacts first, then the
// vehicle reacts with the same reading. So a shielded hit always costs only the shield.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/minigames/run/RunnerRules.h"

namespace game {

class MiniGameRunController final : public engine::ComponentOf<MiniGameRunController>, public RunnerClock {
public:
    const char* TypeName() const override { return "MiniGameRunController"; }
    static MiniGameRunController* Instance() { return instance_.Get(); }
    static constexpr float kIntro = 1.f;  // the intro's length before the run starts
    static constexpr float kMoveX = 1.f;  // the vehicle's drive to its place at scene start

    // Views (the HUD's and the scene's).
    engine::Handle<engine::GameObject> imgBlur, processTimeBoost, btnPlay, processBar, txtStart, objMC;
    std::vector<engine::Handle<engine::GameObject>> objStart, RankGame;
    engine::Handle<engine::GameObject> objEndGame, objCus, itemTutDie, itemTutReward;
    engine::Handle<engine::GameObject> btn1, btn2, btn3;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::GameObject> p1, p2, p3;

    // The run's values, from the table's first row and the difficulty draw.
    ItemMiniGameRun data;
    RunnerRun run;
    float durationSpawnItem = 0, speedItem = 0, speedWay = 0, speedBg = 0;
    int maxRank = 0, maxItemDie = 0, maxItemReward = 0, rewardCoin = 0, rewardHeart = 0, gemRetry = 0;
    float percentDie = 0, percentPoint = 0, percentGem = 0, percentCoin = 0, percentBoostGP = 0,
          percentBoostMiniGame = 0;

    bool isWin = false;
    RunnerLanes lanes;  // the lane is lanes.line

    int totalPointClaim = 0, totalGemClaim = 0, totalCoinClaim = 0, totalBoostSpeed = 0, totalBoostTime = 0,
        totalBoostClean = 0, totalBoostOrder = 0, totalBoostDoubleCoin = 0, totalBoostDoctorSkill = 0,
        totalBoostSuperMachine = 0, totalBoostHeart = 0;

    void LoadInforRank();
    void StartGame();
    void RestartGame();
    void ClickLine1() { Press(1); }
    void ClickLine2() { Press(2); }
    void ClickLine3() { Press(3); }
    // The lane point of lane 1..3 (anything else is lane 3).
    engine::Vec3 LanePoint(int lane) const;
    void SetLaneAreas(bool on);
    // The paid continue after a crash: the vehicle back in the crash lane, the run on.
    void Continue();
    // Where the vehicle stands (its y follows the lanes).
    void PlaceVehicle(engine::Vec3 at);
    // The background variant's look: the two backdrops and the strips.
    void ShowBackground();
    bool Started() const { return started_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Press(int lane);
    void PlaceStart();
    engine::Routine Delay();
    engine::Routine FadeIn();
    engine::Routine Restarting();
    engine::Routine Tutorial();
    void Veil(float alpha);
    bool started_ = false;
    static inline SceneInstance<MiniGameRunController> instance_;
};

class CusMinigameRun final : public engine::ComponentOf<CusMinigameRun>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "CusMinigameRun"; }
    static CusMinigameRun* Instance() { return instance_.Get(); }
    static constexpr const char* kTag = "CusMinigameRun";
    static constexpr float kPickupScene = 2.4f;  // the length of the pickup scene

    engine::Handle<engine::SpriteRenderer> art;  // the ambulance (its look follows the animation)
    engine::Handle<engine::GameObject> item, cus, cusItemEndGame, pointend, pointWin, nurse;
    engine::Handle<engine::Camera> _camera;
    std::string animCar = "action-idle", animYta;  // the ambulance's and the nurse's animations

    void SetAnim(const std::string& name);
    void SetAnimStart();
    void SetAnimClose();
    void SetCus();
    // An obstacle contact with the shield as it stood before it.
    void HitObstacle(bool shielded);
    void ReachFinish();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine LoseLater();
    engine::Routine Finish();
    float wobble_ = 0;
    static inline SceneInstance<CusMinigameRun> instance_;
};

// A lane area: a touch beginning on it presses its lane while the run is on.
class MoveCusMinigame final : public engine::ComponentOf<MoveCusMinigame>, public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "MoveCusMinigame"; }
    static MoveCusMinigame* Instance() { return instance_.Get(); }
    int id = 1;
    void OnMouseDown() override;

protected:
    void Awake() override { instance_.Claim(this); }

private:
    static inline SceneInstance<MoveCusMinigame> instance_;
};

class TopbarMinigameRun final : public engine::ComponentOf<TopbarMinigameRun> {
public:
    const char* TypeName() const override { return "TopbarMinigameRun"; }
    static TopbarMinigameRun* Instance() { return instance_.Get(); }
    static constexpr const char* kTemplate = "Moulds/MiniGameRun/UIRunnerHud";

    engine::Handle<engine::Text> txtPoint, txtGem, txtCoin;
    engine::Handle<engine::GameObject> iconPoint, iconGem, iconCoin, iconBox, objBoost;
    // The start screen's and the run's own views, handed to the controller.
    engine::Handle<engine::GameObject> imgBlur, btnPlay, txtStart, processBar, processTimeBoost;

    void Show(int point, int gem, int coin);

protected:
    void Awake() override { instance_.Take(this); }

private:
    static inline SceneInstance<TopbarMinigameRun> instance_;
};

class ItemSpawn final : public engine::ComponentOf<ItemSpawn>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "ItemSpawn"; }
    static constexpr int kSprites = 16;
    static bool IsUnlock(int Level_unlock);

    engine::Vec3 Point1, Point2, Point3;
    int inline_ = 1;  // the item's lane
    int kind = kObstacle;
    std::vector<std::string> lstIcon;
    engine::Handle<engine::SpriteRenderer> iconItem, Blur;
    std::vector<engine::Handle<engine::GameObject>> lstEffect;
    bool taken = false;  // flying or removed: no second reaction

    void SetData(int index, RunnerSpawnRules& rules);
    // The item's side of an obstacle contact, with the shield before the contact.
    void Struck(bool shielded);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    void Pickup();
    void Arrive();
    engine::Routine Fly(engine::GameObject* target, bool sparkle);
    engine::Routine DestroyAfter(float seconds);
    float spin_ = 0;
};

class SpawnItemMinigameRun final : public engine::ComponentOf<SpawnItemMinigameRun> {
public:
    const char* TypeName() const override { return "SpawnItemMinigameRun"; }
    static SpawnItemMinigameRun* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> itemSpawn;
    std::vector<engine::Handle<engine::GameObject>> lstItemSpawn;
    RunnerSpawnRules rules;
    float timeSpwan = 0;

    void RestartGame();
    void SpawnItem();
    // The finish: every spawned item still alive goes.
    void DestroyAll();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static inline SceneInstance<SpawnItemMinigameRun> instance_;
};

// A road or background segment: scrolls, makes the next one at "SpawnWay", goes at "DestroyBg".
class ItemWay final : public engine::ComponentOf<ItemWay>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "ItemWay"; }
    bool background = false;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Update() override;
};

// Makes one new segment: an active copy of the template at posSpawm.
class SpawnWay final : public engine::ComponentOf<SpawnWay> {
public:
    const char* TypeName() const override { return "SpawnWay"; }
    static SpawnWay* Road() { return road_.Get(); }
    static SpawnWay* Background() { return background_.Get(); }
    engine::Handle<engine::GameObject> itemSpawn, posSpawm;
    bool background = false;
    engine::GameObject* SpwanWay();

protected:
    void Awake() override;

private:
    static inline SceneInstance<SpawnWay> road_, background_;
};

class ItemEndGame final : public engine::ComponentOf<ItemEndGame> {
public:
    const char* TypeName() const override { return "ItemEndGame"; }
    engine::Handle<engine::GameObject> cus;

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

// The runner's entry in the hub's Runner tab: open from the first drawing puzzle's unlock level; Play
// loads "MiniGameRun" in runner mode. A table that cannot drive a run makes it unavailable.
class ItemRunner final : public engine::ComponentOf<ItemRunner> {
public:
    const char* TypeName() const override { return "ItemRunner"; }
    engine::Handle<engine::Text> txtLevel, txtUnlock;
    engine::Handle<engine::Button> btnPlay, btnLock;
    engine::Handle<engine::GameObject> iconLock;
    int levelUnlock = 0;
    std::string problem;  // why the table cannot drive a run

    void Refresh();
    void Play();
    void ClickLock();

protected:
    void OnEnable() override { Refresh(); }
};

// Builds the runner's scene objects (the scene "MiniGameRun" in runner mode).
void BuildRunnerScene(engine::Camera* camera);

}  // namespace game
