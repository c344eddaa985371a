#pragma once
// The one reader of configuration tables (LoadFileJson) and the holder of the shared tables the game
// keeps for the whole run: boosters, decoration, fashion, ad rules, prices, player types. It also
// copies a chosen level's rows into GameSetting (LoadInfoLevel and the other row loaders). All static,
// main thread only; nothing is cached between reads of a file.
//
// Every loader lets a table failure through as TableLoadError (naming the table); the level-table
// loads leave GameSetting as it was when a row is missing, and fail as a whole with LevelLoadError.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/TableFashionRows.h"
#include "game/core/TableLevelExtraRows.h"
#include "game/core/TableLevelRows.h"
#include "game/core/TableMap.h"
#include "game/core/TableReader.h"
#include "game/core/TableSharedRows.h"

namespace game {

// A level choice whose tables could not all be read or checked; the previous level's values are kept.
class LevelLoadError : public TableLoadError {
public:
    using TableLoadError::TableLoadError;
};

class ConnectDB {
public:
    // Folder and key names of the downloaded database (unpacked by the start-up downloads).
    static constexpr const char* kDatabaseFolder = "Database";
    static constexpr const char* kVersionAppKey = "VersionApp";
    static constexpr const char* kBuiltInFolder = "Data/";

    // The table's text from the source the data mode picks, deciphered in the LIVE mode. Throws
    // TableLoadError when no source has the table or it does not decipher; an unknown mode gives "".
    static std::string LoadFileJson(std::string_view name);

    // The cipher password in force (a setting; see EncryptUtils).
    static std::string DEFAULT_ENCRYPTED_PASSWORD();

    // Platform used for the source choice; phones never read the streaming copy. Tests may pin it.
    static std::string Platform();
    static void SetPlatformOverride(std::optional<std::string> platform);
    static bool IsPhonePlatform();

    // Level tables (ConnectDBLevel.cpp). LoadInfoLevel and LoadInfoItem read every table they need
    // before keeping any of it: on LevelLoadError nothing has changed.
    static void LoadInfoLevel(int level);
    static void SetDataGameplay(int level);
    static void SetDataCus(int level);
    static void SetDataLoadCus(int level);
    static void LoadInfoItem(int idHospital);
    // Throws TableLoadError naming the table and level when the level's patient-order row cannot feed
    // the spawner: a group with draws but no ids, no draws at all, or more order counts than patients
    // (ConnectDBLevelChecks.cpp).
    static void ValidateCusOrderRow(const std::string& table, int level, const TableCusOrder& row);

    // Rows a level choice needs besides the level tables (ConnectDBRows.cpp).
    static void LoadInfoDoctor(int idHospital);
    static void LoadInfoMiniGamePullPin(int pinLevel);
    static void LoadInfoMiniGameEndless(int idHospital);
    static void LoadInfoEmergencyRush(int idHospital);
    static void LoadInfoAdsUpgrade();

    // Shared tables (ConnectDBShared.cpp).
    static void LoadDataGame();
    static void LoadThanksUpdate();
    static void LoadConfigStarDecor();
    static void LoadLevelUnlockMiniGame();
    static void LoadTutorial(int mapId = 0);
    static void LoadConfigdicAdsUpgrade();
    static void LoadBoostData();
    static void LoadDataDecorate();
    static void LoadCountry();
    static void LoadDataAdsInterRemote();
    static void LoadDataAdsInterEndLess();
    static void LoadIAPPrice();
    static void LoadConfigTypeUser();
    static void LoadInfoTestButton();
    static void LoadInfoVersion() {}

    // Wardrobe tables (ConnectDBFashion.cpp).
    static void LoadDataFashion();
    // 1 hair, 2 body, 3 shoes, 4 accessory; null for any other part or before the tables are read.
    static const TableMap<int, TableFashion>* GetTableFashion(int partType);
    static void RandomIDFashion();
    static void LoadInfoClan();
    static void LoadSetFashionIAP();
    static void LoadFashionName();

    // Empties every held table (a fresh run; tests).
    static void ResetTables();

    static inline TableMap<int, LevelUnlockMiniGame> dictUnlockMiniGame;
    static inline TableMap<int, StarDecor> dictStarDecor;
    static inline TableMap<int, BoostItemData> dictBooster;
    static inline TableMap<int, ItemDecorCfg> dictDecorate;
    static inline int currentHos = 0;
    static inline std::optional<TableCountry> tblCountry;
    static inline std::optional<TableMap<int, TableFashion>> dictFashionHair;
    static inline std::optional<TableMap<int, TableFashion>> dictFashionBody;
    static inline std::optional<TableMap<int, TableFashion>> dictFashionShoer;
    static inline std::optional<TableMap<int, TableFashion>> dictFashionAccessory;
    static inline std::optional<TableMap<int, TableRewardFashion>> DataRewardFashion;
    static inline std::optional<TableMap<std::string, AdsInterRemote>> dictAdsInterRemote;
    static inline std::optional<AdsInterRemote> _adsWin, _adsLose, _adsPause;
    static inline TableMap<int, AdsInterEndLessMode> adsInterEndLessMode;
    static inline TableMap<std::string, float> dictPriceIAP;
    static inline std::optional<TableTypeUser> tblType;
    static inline TableMap<int, TableCusOrder> _tableCusOrder;
    static inline TableMap<int, TableGameplay> _tableGameplay;
    static inline TableMap<int, ::game::TableinfoCus> TableinfoCus;
    static inline TableMap<int, TableFashionsIAP> loadSetFashion;
    static inline std::optional<TableMap<int, TableClan>> _LoadClan;
    static inline TableMap<int, TableFashionsName> _LoadName;
    static inline TableMap<std::string, TableAdsMore> dicAdsUpgrade;

private:
    static std::string ReadSource(std::string_view name);
};

}  // namespace game
