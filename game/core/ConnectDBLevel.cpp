// Copies the chosen level's rows of the current hospital into GameSetting.
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/KeptTable.h"
#include "game/data/DataManager.h"
#include "game/map/TableHospitals.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "ConnectDB";

// An endless-event level: only the endless flag of the three level kinds is set.
bool IsEndlessLevel() {
    return GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

// Everything one level choice reads, loaded whole before any of it is kept.
struct LevelTables {
    // Picked first in ReadLevelTables, because it becomes part of the table names.
    std::string variant;  // "Normal", "Hard" or "EndLess"
    // Stays false for "EndLess", where ChooseVariant returns before it is worked out.
    bool hard = false;
    // Counted from 1; the row for hospital n sits at index n - 1.
    int hospital = 0;
    TableMap<int, TableGameplay> gameplay;
    TableMap<int, TableCusOrder> cusOrder;
    TableMap<int, TableinfoCus> timeCus;
    std::vector<DataTutorialGamePlay> tutorials;
    decltype(TableHospitals::LoadLocalCfg()) hospitals;
    // A copy, so it stays good after the hospitals table has been moved out of this struct.
    HospitalItemData hospitalRow;
};

// "Normal", "Hard" or "EndLess": Hard only for a paying player at or above the variant's unlock level.
void ChooseVariant(LevelTables& tables) {
    if (IsEndlessLevel()) {
        tables.variant = "EndLess";
        return;
    }
    GameConfigManager* config = GameConfigManager::Instance();
    DataManager* data = DataManager::GetInstance();
    // Without a configuration manager the unlock level falls to 0. That choice is never kept,
    // because ReadLevelTables throws for the missing manager further on.
    const int unlock = config ? config->tableGameConfigTypeDatabase.LevelUnlock : 0;
    // With an unlock level of 30, a paying player at level 30 gets Hard and one at level 29 gets
    // Normal. A missing data manager counts as not paying.
    if (GameData::OnGetLevel() >= unlock) tables.hard = data && data->m_DataCurrency().TotalBuyIAP() != 0;
    tables.variant = tables.hard ? "Hard" : "Normal";
}

// Fills a local LevelTables and hands it back, so a throw at any step leaves the tables ConnectDB
// already holds as they were. The variant and hospital come first because they form the table
// names: "Hard" and hospital 3 give "GamePlayHard_3", "CusOrderHard_3" and "TimeCusHard_3".
LevelTables ReadLevelTables(int level) {
    LevelTables tables;
    ChooseVariant(tables);
    tables.hospital = GameSetting::IDHospital();
    const std::string suffix = tables.variant + "_" + std::to_string(tables.hospital);
    tables.gameplay = TableReader::Rows<TableGameplay>("GamePlay" + suffix);
    tables.cusOrder = TableReader::Rows<TableCusOrder>("CusOrder" + suffix);
    // Only the chosen level's row is checked. A level with no row passes, and SetDataLoadCus then
    // returns without assigning anything.
    if (const TableCusOrder* row = tables.cusOrder.Find(level))
        ConnectDB::ValidateCusOrderRow("CusOrder" + suffix, level, *row);
    tables.timeCus = TableReader::Rows<TableinfoCus>("TimeCus" + suffix);
    tables.tutorials =
        TableReader::RowArray<DataTutorialGamePlay>("Tutorials" + std::to_string(tables.hospital));
    // LoadInfoLevel uses the manager without testing it when it stores the hospitals table, so its
    // absence has to stop the load here.
    if (!GameConfigManager::Instance())
        throw LevelLoadError(TableHospitals::TABLE_NAME, "the level tables need the configuration manager");
    tables.hospitals = TableHospitals::LoadLocalCfg();
    const auto* rows = tables.hospitals.Find(GameSetting::IDWorldMap);
    // The test for values below 1 is needed beside the size test: 0 would pass the size test and
    // then index before the first row. With four rows, hospital 4 reads index 3 and hospital 5
    // throws.
    if (!rows || tables.hospital < 1 || static_cast<std::size_t>(tables.hospital) > rows->size())
        throw LevelLoadError(TableHospitals::TABLE_NAME,
                             "world map " + std::to_string(GameSetting::IDWorldMap) + " has no hospital " +
                                 std::to_string(tables.hospital));
    tables.hospitalRow = (*rows)[static_cast<std::size_t>(tables.hospital - 1)];
    return tables;
}

// Runs a level-table read so that whatever fails comes out as the loader's own error.
template <class F>
auto AsLevelLoad(F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const LevelLoadError&) {
        // Already the right type: it goes on unchanged, with its own table name and reason.
        throw;
    } catch (const TableLoadError& e) {
        // ValidateCusOrderRow reports through TableLoadError, so a bad patient-order row becomes a
        // LevelLoadError here.
        throw LevelLoadError(e.Table(), e.Reason());
    } catch (const std::exception& e) {
        // A general exception carries no table name, so a fixed label takes its place.
        throw LevelLoadError("level tables", e.what());
    }
}

// The hospital row's economy: the coin columns and the NPC doctors' speed are whole numbers in play.
void KeepHospitalRow(const HospitalItemData& row) {
    // The cast drops the fraction and does not round: 12.9 becomes 12.
    GameSetting::CoinBed = static_cast<int>(row.CoinBed);
    GameSetting::SpeedMove = row.SpeedDoctor;
    // Cut towards zero as well, so 1.8 becomes 1. SpeedMove above keeps its fraction.
    GameSetting::SpeedDoctorNPC = std::trunc(row.SpeedDoctorNPC);
    GameSetting::CoinCusFinishBed = static_cast<int>(row.CoinCusFinishBed);
}

}  // namespace

// Works in two stages: read and check everything into a local, then move it into the members and
// copy the chosen rows to GameSetting. If the read throws, the previous level's tables and
// settings are still in place.
void ConnectDB::LoadInfoLevel(int level) {
    LevelTables tables = AsLevelLoad([level] { return ReadLevelTables(level); });
    // Read and checked: from here on nothing can fail halfway. The new level starts from a clean run.
    GameSetting::run_ = {};
    // An endless level leaves TypeDatabase and the stored variant number at the last Normal or
    // Hard choice.
    if (tables.variant != "EndLess") {
        GameSetting::TypeDatabase = tables.variant;
        if (DataManager* data = DataManager::GetInstance())
            data->m_DataCurrency().TypeDatabase(tables.hard ? 2 : 1);
        else
            engine::Log::Error(kCategory, "no data manager: the level-table variant is not stored");
    }
    // The members must be filled before the SetData calls, which look the level up in them and not
    // in the local tables.
    _tableGameplay = std::move(tables.gameplay);
    _tableCusOrder = std::move(tables.cusOrder);
    TableinfoCus = std::move(tables.timeCus);
    TutorialManage::TutorialGamePlay = std::move(tables.tutorials);
    // Relies on the manager check in ReadLevelTables.
    GameConfigManager::Instance()->tableHospitals = std::move(tables.hospitals);
    SetDataGameplay(level);
    SetDataCus(level);
    SetDataLoadCus(level);
    KeepHospitalRow(tables.hospitalRow);
}

// Like the two setters after it, returns without assigning when the table has no row for the
// level.
void ConnectDB::SetDataGameplay(int level) {
    const TableGameplay* row = _tableGameplay.Find(level);
    if (!row) return;
    GameSetting::Level = row->Level;
    GameSetting::Mode = row->Mode;
    GameSetting::Type = row->Type;
    GameSetting::Cus = row->Cus;
    GameSetting::Time = row->Time;
    GameSetting::Condition1 = row->Condition1;
    GameSetting::Condition2 = row->Condition2;
    GameSetting::Goal1 = row->Goal1;
    GameSetting::Goal2 = row->Goal2;
    GameSetting::Goal3 = row->Goal3;
    GameSetting::Weather = row->Weather;
    GameSetting::Difficulty = row->Difficulty;
    GameSetting::OpenDifficulty = row->DifficultLevel;
    GameSetting::SpeedCus = row->SpeedCus;
    GameSetting::TimeFirstCus = row->TimeFirstCus;
    GameSetting::SpeedCleanBed = row->SpeedCleanBed;
}

void ConnectDB::SetDataCus(int level) {
    // The member table has the same name as its row type, so the type needs its full qualification
    // here.
    const ::game::TableinfoCus* row = TableinfoCus.Find(level);
    if (!row) return;
    GameSetting::TimeWait = row->TimeWait;
    GameSetting::TimeInit = row->TimeInit;
    GameSetting::TimeStartSOS = row->TimeStartSOS;
    GameSetting::TimeMachineWaterAuto = row->TimeMachineWaterAuto;
    GameSetting::StateWaterAuto = row->StateWaterAuto;
    GameSetting::ListCusWays = row->ListCusWays;
    GameSetting::ListTimeInitWay = row->ListTimeInitWay;
    // The names differ across this assignment: the SOS list comes from the NumSOS column, and
    // TimeWaterAutor below comes from this table's Weather column.
    GameSetting::ListCusSos = row->NumSOS;
    GameSetting::Sos_time_init = row->Sos_time_init;
    GameSetting::TimeWaterAutor = row->Weather;
}

void ConnectDB::SetDataLoadCus(int level) {
    const TableCusOrder* row = _tableCusOrder.Find(level);
    if (!row) return;
    GameSetting::AllCus = row->AllCus;
    GameSetting::Check = row->Check;
    GameSetting::TypeCus = row->TypeCus;
    GameSetting::List_ID_Order = row->List_ID_Order;
    GameSetting::NumOrder = row->NumOrder;
    GameSetting::CusOrder = row->CusOrder;
}

// Rebuilds the item list of one hospital from the list under key 1 of its own table, so hospital 2
// reads "LevelUnlock_Hosp2".
void ConnectDB::LoadInfoItem(int idHospital) {
    const std::string name = "LevelUnlock_Hosp" + std::to_string(idHospital);
    static KeptTable<TableMap<int, std::vector<TableLevelUnlock>>> kept;
    // The list is returned by value, so rows is a copy that does not depend on the kept table.
    const auto rows = AsLevelLoad([&] {
        const auto& lists = KeptRowLists(kept, name);
        const auto* first = lists.Find(1);
        if (!first) throw LevelLoadError(name, "no list under key 1");
        return *first;
    });
    // Cleared only after the read succeeded; a failed read leaves the earlier list standing.
    GameSetting::_LoadInfoItem.clear();
    // Keys are positions from 0 in table order, not the row IDs.
    int position = 0;
    for (const TableLevelUnlock& row : rows)
        GameSetting::_LoadInfoItem[position++] =
            GameSetting::LoadInfoItem{row.ID, row.Name, row.Lv_unlock, row.ID_Order};
}

}  // namespace game
