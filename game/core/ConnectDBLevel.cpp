// Copies the chosen level's rows of the current hospital into GameSetting.
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "ConnectDB";

// An endless-event level: only the endless flag of the three level kinds is set.
bool IsEndlessLevel() {
    return GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

// "Normal", "Hard" or "EndLess": Hard only for a paying player at or above the variant's unlock level.
std::string ChooseVariant() {
    if (IsEndlessLevel()) return "EndLess";
    GameConfigManager* config = GameConfigManager::Instance();
    DataManager* data = DataManager::GetInstance();
    const int unlock = config ? config->tableGameConfigTypeDatabase.LevelUnlock : 0;
    bool hard = false;
    if (GameData::OnGetLevel() >= unlock) hard = data && data->m_DataCurrency().TotalBuyIAP() != 0;
    GameSetting::TypeDatabase = hard ? "Hard" : "Normal";
    if (data)
        data->m_DataCurrency().TypeDatabase(hard ? 2 : 1);
    else
        engine::Log::Error(kCategory, "no data manager: the level-table variant is not stored");
    return hard ? "Hard" : "Normal";
}

// The hospital row's economy: the coin columns and the NPC doctors' speed are whole numbers in play.
void CopyHospitalRow() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) throw std::logic_error("LoadInfoLevel needs the configuration manager");
    config->tableHospitals = TableHospitals::LoadLocalCfg();
    const int hospital = GameSetting::IDHospital();
    const auto& hospitals = config->tableHospitals.at(GameSetting::IDWorldMap);
    if (hospital < 1 || static_cast<std::size_t>(hospital) > hospitals.size())
        throw TableLoadError(TableHospitals::TABLE_NAME, "world map " +
                                                             std::to_string(GameSetting::IDWorldMap) +
                                                             " has no hospital " + std::to_string(hospital));
    const HospitalItemData& row = hospitals[static_cast<std::size_t>(hospital - 1)];
    GameSetting::CoinBed = static_cast<int>(row.CoinBed);
    GameSetting::SpeedMove = row.SpeedDoctor;
    GameSetting::SpeedDoctorNPC = std::trunc(row.SpeedDoctorNPC);
    GameSetting::CoinCusFinishBed = static_cast<int>(row.CoinCusFinishBed);
}

}  // namespace

void ConnectDB::LoadInfoLevel(int level) {
    const std::string variant = ChooseVariant();
    _tableGameplay = TableReader::Rows<TableGameplay>("GamePlay" + variant + "_" +
                                                      std::to_string(GameSetting::IDHospital()));
    const std::string cusOrderTable = "CusOrder" + variant + "_" + std::to_string(GameSetting::IDHospital());
    _tableCusOrder = TableReader::Rows<TableCusOrder>(cusOrderTable);
    if (const TableCusOrder* row = _tableCusOrder.Find(level)) ValidateCusOrderRow(cusOrderTable, level, *row);
    TableinfoCus = TableReader::Rows<::game::TableinfoCus>("TimeCus" + variant + "_" +
                                                           std::to_string(GameSetting::IDHospital()));
    TutorialManage::TutorialGamePlay =
        TableReader::RowArray<DataTutorialGamePlay>("Tutorials" + std::to_string(GameSetting::IDHospital()));
    SetDataGameplay(level);
    SetDataCus(level);
    SetDataLoadCus(level);
    CopyHospitalRow();
}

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
    const ::game::TableinfoCus* row = TableinfoCus.Find(level);
    if (!row) return;
    GameSetting::TimeWait = row->TimeWait;
    GameSetting::TimeInit = row->TimeInit;
    GameSetting::TimeStartSOS = row->TimeStartSOS;
    GameSetting::TimeMachineWaterAuto = row->TimeMachineWaterAuto;
    GameSetting::StateWaterAuto = row->StateWaterAuto;
    GameSetting::ListCusWays = row->ListCusWays;
    GameSetting::ListTimeInitWay = row->ListTimeInitWay;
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

void ConnectDB::LoadInfoItem(int idHospital) {
    const std::string name = "LevelUnlock_Hosp" + std::to_string(idHospital);
    auto lists = TableReader::RowLists<TableLevelUnlock>(name);
    const auto* rows = lists.Find(1);
    if (!rows) throw TableLoadError(name, "no list under key 1");
    GameSetting::_LoadInfoItem.clear();
    int position = 0;
    for (const TableLevelUnlock& row : *rows)
        GameSetting::_LoadInfoItem[position++] =
            GameSetting::LoadInfoItem{row.ID, row.Name, row.Lv_unlock, row.ID_Order};
}

}  // namespace game
