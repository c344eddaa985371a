// The rows a level choice needs besides the level tables: doctors, minigame and rush levels, and the
// upgrades granted for an ad.
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/KeptTable.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Gives doctor id `id` one more doctor of gender 0 (a woman), the default the table stands for.
constexpr int kDefaultGender = 0;

}  // namespace

// Publishes the hospital's doctor list, then compares how many doctors the player's level calls
// for with how many are owned, and adds the missing ones. Each row can call for two: at level 10,
// a row with Lv_unlock 3 and LevelUnlockBs 8 adds 2 to the expected count, while LevelUnlockBs 10
// would leave it at 1.
void ConnectDB::LoadInfoDoctor(int idHospital) {
    const int level = GameData::OnGetLevel();
    static KeptTable<TableMap<int, std::vector<TableinfoDoctor>>> kept;
    const auto& lists = KeptRowLists(kept, "UnlockDoctor");
    const auto* rows = lists.Find(idHospital);
    // Thrown before the clear below, so a hospital without a list leaves the published one
    // untouched.
    if (!rows)
        throw TableLoadError("UnlockDoctor", "no doctor list for hospital " + std::to_string(idHospital));
    GameSetting::_LoadInfoDoctor.clear();
    int expected = 0, owned = 0;
    // Two numberings run side by side: the published map is keyed from 0, the player's doctor data
    // from 1.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const TableinfoDoctor& row = (*rows)[i];
        const int doctorId = static_cast<int>(i) + 1;  // the position, not the row's ID
        GameSetting::_LoadInfoDoctor[static_cast<int>(i)] =
            GameSetting::LoadInfoDoctor{row.ID, row.Lv_unlock, row.LevelUnlockBs};
        // Both tests are strict: at the unlock level itself the doctor is not yet due.
        if (level > row.Lv_unlock) {
            // Only an id with no doctor at all is given its first one here; second doctors are
            // left to the loop at the end.
            if (GameData::GetDataDoctor(doctorId).numDoctor == 0)
                GameData::SetDataDoctor(doctorId, kDefaultGender);
            ++expected;
        }
        if (level > row.LevelUnlockBs) ++expected;
        // Read again after the possible grant, so a doctor just given is counted as owned.
        owned += GameData::GetDataDoctor(doctorId).numDoctor;
    }
    // Owning more than expected gets past this test, but then the loop condition is false from the
    // start and nothing is taken away.
    if (expected == owned || rows->empty()) return;
    // Top up: a second doctor for each id that has exactly one, until the owned count is as expected.
    for (int doctorId = 1; doctorId <= static_cast<int>(rows->size()) && owned < expected; ++doctorId) {
        // With counts {1, 1, 0}, 2 owned and 3 expected, id 1 gets its second doctor and the loop
        // stops. Ids holding none or several are passed over, so the loop can also run out of ids
        // before the expected count is reached.
        if (GameData::GetDataDoctor(doctorId).numDoctor != 1) continue;
        GameData::SetDataDoctor(doctorId, kDefaultGender);
        ++owned;
    }
}

// Looks up one row by pinLevel and copies it to GameSetting. The row pointer points into the local
// table, so values have to be copied out before the method returns. A level without a row changes
// nothing.
void ConnectDB::LoadInfoMiniGamePullPin(int pinLevel) {
    auto rows = TableReader::Rows<TableinfoMiniGamePullPin>("Minigame_PullPin");
    const TableinfoMiniGamePullPin* row = rows.Find(pinLevel);
    if (!row) return;
    GameSetting::IDLevelMiniGame = row->Level;
    // PinLevel comes from the LevelMode column; the row's own Level goes to IDLevelMiniGame.
    GameSetting::PinLevel = row->LevelMode;
    GameSetting::PinMode = row->ModePin;
    GameSetting::PinGoal = row->Goal;
    GameSetting::PinNumReal = row->NumReal;
    GameSetting::PinNumFake = row->NumFake;
    GameSetting::RewardID = row->ListIDReward;
    GameSetting::RewardNum = row->NumReward;
    GameSetting::ListBonusReward = row->ListBonusReward;
    GameSetting::SpeedRandom = row->SpeedRandom;
    GameSetting::StateOnOff = row->StateOnOff;
    GameSetting::PlusSpeed = row->PlusSpeed;
    GameSetting::TypeWin = row->TypeWin;
}

// One row per hospital, read from the table again at each call. An unlisted hospital leaves both
// the M_ and the E_ settings as they were.
void ConnectDB::LoadInfoMiniGameEndless(int idHospital) {
    auto rows = TableReader::Rows<TableinfoMiniGameEndless>("MinigameEndless");
    const TableinfoMiniGameEndless* row = rows.Find(idHospital);
    if (!row) return;
    GameSetting::M_Mode = row->Mode;
    GameSetting::M_Type = row->Type;
    GameSetting::M_Condition1 = row->Condition1;
    GameSetting::M_Condition2 = row->Condition2;
    GameSetting::M_Time = row->Time;
    GameSetting::M_Goal1 = row->Goal1;
    GameSetting::M_Goal2 = row->Goal2;
    GameSetting::M_Goal3 = row->Goal3;
    GameSetting::E_TimeFirstCus = row->E_TimeFirstCus;
    GameSetting::E_SpeedCus = row->E_SpeedCus;
    GameSetting::E_TimeWait = row->E_TimeWait;
    GameSetting::E_TimeInit = row->E_TimeInit;
    GameSetting::E_Weather = row->E_Weather;
    // Three separate pairs of columns, numbered 0 to 2, each joining a list of ways with its list
    // of init times.
    GameSetting::E_ListCusWays0 = row->E_ListCusWays0;
    GameSetting::E_ListTimeInitWay0 = row->E_ListTimeInitWay0;
    GameSetting::E_ListCusWays1 = row->E_ListCusWays1;
    GameSetting::E_ListTimeInitWay1 = row->E_ListTimeInitWay1;
    GameSetting::E_ListCusWays2 = row->E_ListCusWays2;
    GameSetting::E_ListTimeInitWay2 = row->E_ListTimeInitWay2;
    GameSetting::E_Ratio = row->E_Ratio;
}

// Follows the same pattern as the endless minigame: the key is the hospital, and no row means no
// change.
void ConnectDB::LoadInfoEmergencyRush(int idHospital) {
    auto rows = TableReader::Rows<TableinfoEvenyEndlessLevel>("Event_EmergencyRush");
    const TableinfoEvenyEndlessLevel* row = rows.Find(idHospital);
    if (!row) return;
    GameSetting::Event_Mode = row->Event_Mode;
    GameSetting::Event_Type = row->Event_Type;
    GameSetting::Event_Condition1 = row->Event_Condition1;
    GameSetting::Event_Condition2 = row->Event_Condition2;
    GameSetting::Event_TimeFirstCus = row->Event_TimeFirstCus;
    GameSetting::Event_Goal = row->Event_Goal;
    GameSetting::Event_TimeInit = row->Event_TimeInit;
    GameSetting::Event_TimeWait = row->Event_TimeWait;
}

// The table's list under key 1 is copied in order under positions from 0. Both the read and the
// missing-list error come before the clear, so a failure keeps the earlier entries.
void ConnectDB::LoadInfoAdsUpgrade() {
    static KeptTable<TableMap<int, std::vector<AdsUiUpgrade>>> kept;
    const auto& lists = KeptRowLists(kept, "AdsBelongToUpgrade");
    const auto* rows = lists.Find(1);
    if (!rows) throw TableLoadError("AdsBelongToUpgrade", "no list under key 1");
    GameSetting::_LoadInfoAdsUpgrade.clear();
    int position = 0;
    for (const AdsUiUpgrade& row : *rows)
        GameSetting::_LoadInfoAdsUpgrade[position++] = GameSetting::LoadInfoAdsUpgrade{
            row.ID, row.Active, row.Name, row.KeyI2, row.LevelUnlock, row.Open, row.Limit, row.RewardAds};
}

}  // namespace game
