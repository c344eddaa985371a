/*
 * Turns a tuning row and a rank into one run's numbers, then answers the run's questions step by
 * step: where the ambulance is, when the finish shows, whether a hit ends the run, and what spawns
 * in which lane. Difficulty's result feeds Restart, which sets the quotas that NextKind spends, so
 * Restart has to come before the first NextKind. Lanes and clock advance by the dt passed to Step
 * and share no state with the spawner.
 */
#include "game/minigames/run/RunnerRules.h"

#include <algorithm>
#include <vector>

#include "engine/io/Random.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"

namespace game {

// With percent 10 and rank 3 the change is 0.3. Type 1 stretches a 60 s run to 78 s, while any
// other type shortens a 1 s interval to 0.7 s. If percent times rank reaches 100 in the second
// case, the interval falls to zero or below, and Restart then sets zero quotas.
RunnerRun RunnerRules::Difficulty(const ItemMiniGameRun& row, int rank, int type) {
    RunnerRun run;
    run.type = type;
    const float r = static_cast<float>(rank);
    if (type == 1) {
        run.durationSpawnItem = row.durationSpawnItem;
        run.totalTimeWin = row.totalTime + row.totalTime * (row.percentDifficultType1 * r / 100.f);
    } else {
        run.totalTimeWin = row.totalTime;
        run.durationSpawnItem =
            row.durationSpawnItem + row.durationSpawnItem * (row.percentDifficultType2 * r / -100.f);
    }
    return run;
}

RunnerRun RunnerRules::DrawDifficulty(const ItemMiniGameRun& row, int rank) {
    // The upper bound is exclusive, so the draw is 1 or 2.
    return Difficulty(row, rank, engine::Random::Range(1, 3));
}

std::string RunnerRules::TableProblem(const TableItemMiniGameRun& table) {
    const std::string name = TableItemMiniGameRun::TABLE_NAME;
    // Must come before front(), which needs at least one row. Later rows are not checked.
    if (table.datas.empty()) return "table \"" + name + "\" has no rows";
    const ItemMiniGameRun& row = table.datas.front();
    if (row.durationSpawnItem <= 0) return "table \"" + name + "\": durationSpawnItem must be above 0";
    if (row.totalTime <= 0) return "table \"" + name + "\": totalTime must be above 0";
    return {};
}

void RunnerLanes::Reset() {
    line = 2;
    y = laneY[1];
    moving_ = false;
    record_ = 0;
}

// Starts from the present y, so a restarted move bends from where the ambulance is and again takes
// the full kMove. A recordAtEnd of 0 leaves line alone at the end.
void RunnerLanes::MoveTo(int lane, int recordAtEnd) {
    from_ = y;
    to_ = laneY[lane - 1];
    t_ = 0;
    record_ = recordAtEnd;
    moving_ = true;
}

// From lane 3 a press on 1 heads for lane 2 and sets line to 1 at once, so pressing 1 again is
// ignored until the move ends and records 2. From lane 2 a press on 3 keeps line at 2 until the
// end, so a repeat restarts the move.
void RunnerLanes::Press(int lane, bool isWin) {
    if (lane == line || isWin || lane < 1 || lane > 3) return;
    if (lane == 1) {
        MoveTo(line == 2 ? 1 : 2, line == 2 ? 1 : 2);
        line = 1;
    } else if (lane == 2) {
        MoveTo(2, 0);
        line = 2;
    } else {
        MoveTo(line == 2 ? 3 : 2, line == 2 ? 3 : 2);
    }
}

void RunnerLanes::Step(float dt) {
    if (!moving_) return;
    t_ = std::min(kMove, t_ + dt);
    y = from_ + (to_ - from_) * (t_ / kMove);
    if (t_ < kMove) return;
    moving_ = false;
    if (record_) line = record_;
}

bool RunnerClock::Step(float dt) {
    if (!isPauseGame) timeplay += dt;
    bool finish = false;
    // With a 60 s run this first holds once timeplay passes 58, and ishowWin keeps it from firing
    // twice. totalTimeWin must be set before the first Step, because at 0 the test holds
    // immediately.
    if (totalTimeWin < timeplay + 2 && !ishowWin) {
        ishowWin = true;
        finish = true;
    }
    if (isHaveBoost) {
        timeusingBoost -= dt;
        if (timeusingBoost < 0.1f) isHaveBoost = false;
    }
    return finish;
}

void RunnerClock::ShieldPickup() {
    isHaveBoost = true;
    timeusingBoost = timeBoost;
}

// One contact spends the whole shield, whatever time it had left. Without a shield the pause stops
// timeplay and makes SpawnAllowed false.
bool RunnerClock::Hit() {
    if (!isHaveBoost) {
        isPauseGame = true;
        return false;
    }
    isHaveBoost = false;
    return true;
}

int RunnerSpawnRules::BoosterRow(int kind) {
    static constexpr int kRows[] = {6, 7, 12, 8, 11, 9, 10, 5};  // kinds 5..12
    return kind >= kBoostFirst && kind <= kBoostLast ? kRows[kind - kBoostFirst] : 0;
}

const char* RunnerSpawnRules::Tag(int kind) {
    static constexpr const char* kTags[] = {"ItemDie",
                                            "ItemPoint",
                                            "ItemGem",
                                            "ItemCoin",
                                            "ItemBoostGame",
                                            "ItemBoostSpeed",
                                            "ItemBoostTime",
                                            "ItemBoostClean",
                                            "ItemBoostFinishOrder",
                                            "ItemBoostDoctorSkill",
                                            "ItemBoostDoubleCoin",
                                            "ItemBoostSuperMachine",
                                            "ItemBoostInfiHeart"};
    // kPlainObstacle is -1 and lands in the fallback, so it carries the same tag as a counted
    // obstacle.
    return kind >= 0 && kind <= kBoostLast ? kTags[kind] : "ItemDie";
}

int RunnerSpawnRules::Sprite(int kind) {
    // Gem and coin are crossed here: kind 2 shows sprite 3 and kind 3 shows sprite 2.
    static constexpr int kSprites[] = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return kind >= 0 && kind <= kBoostLast ? kSprites[kind] : 0;
}

void RunnerSpawnRules::Restart(const ItemMiniGameRun& row, const RunnerRun& run) {
    countP[0] = countP[1] = countP[2] = 0;
    itemDie = itemPoint = itemCoin = itemGem = itemBoostGP = itemBoostGame = 0;
    countDie = countReward = 0;
    maxItemDie = row.maxItemDie;
    maxItemReward = row.maxItemReward;
    // A 60 s run with a 1.5 s interval gives 40 items, and a percentDie of 30 then gives 12
    // obstacles.
    totalItem = run.durationSpawnItem > 0 ? run.totalTimeWin / run.durationSpawnItem : 0;
    totalDie = row.percentDie / 100.f * totalItem;
    totalPoint = row.percentPoint / 100.f * totalItem;
    totalGem = row.percentGem / 100.f * totalItem;
    totalCoin = row.percentCoin / 100.f * totalItem;
    totalBoostGP = row.percentBoostGP / 100.f * totalItem;
    totalBoostGame = row.percentBoostMiniGame / 100.f * totalItem;
}

// countP marks the previous lane. At most one entry is set, so the redraw can end; after Restart
// all three lanes are open.
int RunnerSpawnRules::NextLane() {
    int lane = engine::Random::Range(0, 3);
    while (countP[lane]) lane = engine::Random::Range(0, 3);
    for (int i = 0; i < 3; ++i) countP[i] = i == lane ? 1 : 0;
    return lane;
}

// Quotas stay fractional: 12.5 still admits a 13th item, since 12.5 > 12. Kinds 5 to 12 share the
// one totalBoostGP quota.
bool RunnerSpawnRules::QuotaLeft(int kind) const {
    switch (kind) {
        case kObstacle:
            return totalDie > static_cast<float>(itemDie);
        case kPoint:
            return totalPoint > static_cast<float>(itemPoint);
        case kGem:
            return totalGem > static_cast<float>(itemGem);
        case kCoin:
            return totalCoin > static_cast<float>(itemCoin);
        case kShield:
            return totalBoostGame > static_cast<float>(itemBoostGame);
        default:
            return totalBoostGP > static_cast<float>(itemBoostGP);
    }
}

bool RunnerSpawnRules::Unlocked(int kind) const {
    if (kind < kBoostFirst) return true;
    const int row = BoosterRow(kind);
    if (boosterUnlocked) return boosterUnlocked(row);
    const BoostItemData* data = ConnectDB::dictBooster.Find(row);
    return data && GameUtils::CheckUnlockFeature(data->LevelUnlock);
}

bool RunnerSpawnRules::Admissible(int kind) const {
    if (!QuotaLeft(kind) || !Unlocked(kind)) return false;
    return kind == kObstacle ? countDie < maxItemDie : countReward < maxItemReward;
}

// countDie and countReward are lengths of the current streak, so each kind of item resets the
// other's counter.
void RunnerSpawnRules::Count(int kind) {
    if (kind == kObstacle) {
        ++itemDie, ++countDie, countReward = 0;
        return;
    }
    if (kind == kPoint)
        ++itemPoint;
    else if (kind == kGem)
        ++itemGem;
    else if (kind == kCoin)
        ++itemCoin;
    else if (kind == kShield)
        ++itemBoostGame;
    else
        ++itemBoostGP;
    ++countReward, countDie = 0;
}

int RunnerSpawnRules::NextKind() {
    if (totalPoint <= itemPoint && totalGem <= itemGem && totalCoin <= itemCoin &&
        totalBoostGame <= itemBoostGame)
        return kPlainObstacle;
    // Drawing among the admissible kinds has the odds of redrawing until one is admissible, and ends
    // when none is; then the run limits give way, then an uncounted obstacle.
    std::vector<int> pick;
    for (int k = 0; k <= kBoostLast; ++k)
        if (Admissible(k)) pick.push_back(k);
    // Reached, for example, when obstacles are used up while countReward already stands at
    // maxItemReward.
    if (pick.empty())
        for (int k = 0; k <= kBoostLast; ++k)
            if (QuotaLeft(k) && Unlocked(k)) pick.push_back(k);
    if (pick.empty()) return kPlainObstacle;
    const int kind = pick[engine::Random::Range(0, static_cast<int>(pick.size()))];
    Count(kind);
    return kind;
}

std::pair<int, float> RunnerSpawnRules::ObstacleLook(int draw, int variant) {
    switch (draw) {
        case 0:
            return {0, variant == 1 ? 1.f : 1.5f};
        case 1:
            return {13, variant == 1 ? 0.65f : 1.f};
        case 2:
            return {14, 1.f};
        default:
            return {15, 0.8f};
    }
}

}  // namespace game
