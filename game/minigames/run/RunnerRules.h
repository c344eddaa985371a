#pragma once
// The ambulance runner's decisions, apart from its scene: the run's values by difficulty rank, the
// check that the tuning table can drive a run, and the item spawner's choices (lanes that never repeat,
// the kind of each item by its quotas and run limits, the obstacle's look). Random draws come from
// engine::Random so a seeded run repeats. Main thread.
#include <functional>
#include <string>

#include "game/minigames/TableItemMiniGameRun.h"

namespace game {

struct RunnerRun {
    int type = 1;  // difficulty type, 1 longer run, 2 denser items
    float totalTimeWin = 0;
    float durationSpawnItem = 0;
};

class RunnerRules {
public:
    // The run's time and spawn interval at `rank` for difficulty `type` (1 or 2).
    static RunnerRun Difficulty(const ItemMiniGameRun& row, int rank, int type);
    // Draws the type with equal chance.
    static RunnerRun DrawDifficulty(const ItemMiniGameRun& row, int rank);
    // Why the table cannot drive a run (it would run on zeros and divide by zero), or empty when it can.
    static std::string TableProblem(const TableItemMiniGameRun& table);
};

// The ambulance's lane: a press moves it at most one lane, along y, in kMove seconds; some moves record
// their lane only when they end, so a press during a move may be ignored or restart it.
class RunnerLanes {
public:
    static constexpr float kMove = 0.25f;
    float laneY[3] = {1, 0, -1};  // y of lanes 1..3
    int line = 2;
    float y = 0;

    void Reset();
    // ClickLine1..3; ignored once the run is won.
    void Press(int lane, bool isWin);
    void Step(float dt);
    // The crash stops the move where it is.
    void Stop() { moving_ = false; }
    bool Moving() const { return moving_; }

private:
    void MoveTo(int lane, int recordAtEnd);
    bool moving_ = false;
    float from_ = 0, to_ = 0, t_ = 0;
    int record_ = 0;
};

// The run's clock and shield: the finish shows when 2 s remain, nothing spawns in the last 3 s, and
// the shield lasts timeBoost from each pickup.
class RunnerClock {
public:
    float totalTimeWin = 0, timeplay = 0;
    bool isPauseGame = true, ishowWin = false;
    bool isHaveBoost = false;
    float timeBoost = 0, timeusingBoost = 0;

    // Returns true in the step that shows the finish.
    bool Step(float dt);
    bool SpawnAllowed() const { return !isPauseGame && totalTimeWin > timeplay + 3; }
    // Each pickup starts the shield's full time: set only once per run, a second shield was spent.
    void ShieldPickup();
    // An obstacle contact; true when the run goes on (the shield took it). Both sides of a contact
    // read the shield as it stood before the contact.
    bool Hit();
};

// Item kinds of the spawner (the draw numbers 0..12); kPlainObstacle is the obstacle made once the
// pickup quotas are spent, counted in nothing.
enum RunnerKind {
    kObstacle = 0,
    kPoint,
    kGem,
    kCoin,
    kShield,
    kBoostFirst = 5,
    kBoostLast = 12,
    kPlainObstacle = -1
};

class RunnerSpawnRules {
public:
    // Booster table row of a booster kind (5..12).
    static int BoosterRow(int kind);
    static const char* Tag(int kind);
    static int Sprite(int kind);

    // A booster row opens at the player's level; defaults to the game's feature-unlock test.
    std::function<bool(int boosterRow)> boosterUnlocked;
    int maxItemDie = 0, maxItemReward = 0;

    float totalItem = 0, totalDie = 0, totalPoint = 0, totalGem = 0, totalCoin = 0, totalBoostGP = 0,
          totalBoostGame = 0;
    int itemDie = 0, itemPoint = 0, itemCoin = 0, itemGem = 0, itemBoostGP = 0, itemBoostGame = 0;
    int countDie = 0, countReward = 0;
    int countP[3] = {0, 0, 0};

    // A new run's quotas from its time, interval and the row's shares.
    void Restart(const ItemMiniGameRun& row, const RunnerRun& run);
    // The lane (0..2) of the next item, never the previous item's.
    int NextLane();
    // The kind of the next item, counted.
    int NextKind();
    // The obstacle's look: sprite and scale by the second draw and the background variant.
    static std::pair<int, float> ObstacleLook(int draw, int variant);

    bool Admissible(int kind) const;

private:
    bool QuotaLeft(int kind) const;
    bool Unlocked(int kind) const;
    void Count(int kind);
};

}  // namespace game
