/*
 * Supplies the QA panel's buttons and carries out what they do. Window hands the panel one of
 * eight row lists, and a pressed row's action gets the panel and works on the game's managers,
 * which it looks up at that moment. NextShowUI closes the open popup and steps through a fixed
 * order of popups in OpenCycle. UnlockHos is a separate jump that opens a later hospital and,
 * through UnlockAllPatients, every patient.
 */
#include "game/services/CheatQAActions.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/DataSeasonPass.h"
#include "game/daily/PatientData.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/HeartController.h"
#include "game/map/TopbarMapController.h"
#include "game/offers/TablePickOneOffer.h"
#include "game/popups/UIController.h"
#include "game/services/CheatQA.h"
#include "game/store/StoreController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

using Row = CheatQAActions::Row;

DataManager* Data() { return DataManager::Instance(); }

// Without a TutorialManage instance this is false, so the buttons that ask it go ahead.
bool InTutorial() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// Row wants a callable caption, so the fixed text is wrapped in a function that returns it. The
// final false marks the row as a button and not a label.
Row Btn(float y, std::string caption, std::function<void(CheatQA&)> act) {
    return {y, [caption] { return caption; }, std::move(act), false};
}

// Wraps an action that needs the player's data. The manager is looked up at each press and not
// when the row is built, so a row made before the DataManager exists works later, and a press
// without one does nothing.
template <class F>
std::function<void(CheatQA&)> WithData(F f) {
    return [f](CheatQA&) {
        if (DataManager* data = Data()) f(*data);
    };
}

// Grants a timed boost for `seconds`, or does nothing when there is no DataManager.
void Infi(REWARD_TYPE type, int seconds) {
    if (DataManager* data = Data())
        data->m_DataCurrency().AddBoostInfi(type, "QATest", "ResetBoost", TYPE_ECONOMY::EARN, seconds, true);
}

// Shared by the normal and the minigame win buttons. Outside a level there is no GameController
// and nothing happens.
void ForcedWin() {
    if (GameController* driver = GameController::Instance()) driver->CheatGamewin();
}

// Sets the type in two places: the stored data, for later reads, and the static that running code
// such as the panel's stats line uses. Without a DataManager only the static changes.
void SetUserType(TYPE_USER type) {
    if (DataManager* data = Data()) data->Model().common.SetInt("TypeUserInstall", static_cast<int>(type));
    GameSetting::_typeUser = type;
}

void ResetBoost(DataManager& data) {
    DataCurrency& currency = data.m_DataCurrency();
    using B = BOOST_TYPE;
    // These are the counted boosts, each set to 0. The timed ones are a separate kind and are
    // handled after them.
    for (B type : {B::Freeze, B::Rocket, B::RobotService, B::SuperMachine, B::DoubleRevenue, B::CleanMachine,
                   B::DoctorSkill, B::NMT, B::NMC, B::NSC, B::PATIENCE})
        currency.SetBoost(type, "QATest", "ResetBoost", 0, true);
    using R = REWARD_TYPE;
    const std::pair<R, int> timed[] = {{R::SUPERMACHINE_INFI, 0}, {R::DOUBLEREVENUE_INFI, 0},
                                       {R::CLEANMACHINE_INFI, 0}, {R::DOCTORSKILL_INFI, 0},
                                       {R::FREEZE_INFI, 0},       {R::ROCKET_INFI, 1},
                                       {R::ROBOTSERVICE_INFI, 0}};
    for (const auto& [type, seconds] : timed)
        currency.AddBoostInfi(type, "QATest", "ResetBoost", TYPE_ECONOMY::EARN, seconds, true);
}

std::vector<Row> Window0() {
    const int map = GameSetting::IDWorldMap;
    return {Btn(20, "Add Coins", WithData([map](DataManager& d) {
                    d.AddWorldmapCoin(map, 1000000, "CheatQA", "Add Coin", TYPE_ECONOMY::EARN, true);
                })),
            Btn(80, "Add Gems", WithData([](DataManager& d) {
                    d.m_DataCurrency().AddGem(100000, TYPE_ECONOMY::EARN, "CheatQA", "Add Gems", true);
                })),
            Btn(140, "Add Heart",
                [](CheatQA&) {
                    // Adds just the missing hearts: with a maximum of 5 and 2 left it asks for 3,
                    // and with full hearts for 0.
                    HeartController::AddHeart(
                        HeartController::GetMaxHeart() - HeartController::GetCurrentHeart(), true);
                }),
            Btn(200, "Reset Coins", WithData([map](DataManager& d) {
                    d.SetWorldmapCoin(map, 0, "CheatQA", "Add Coins", false);
                })),
            Btn(260, "Reset Gems", WithData([](DataManager& d) {
                    d.m_DataCurrency().SetGem(0, TYPE_ECONOMY::EARN, "CheatQA", "Add Gems", false);
                }))};
}

std::vector<Row> Window1() {
    return {Btn(20, "Next UI", [](CheatQA& panel) { panel.NextShowUI(); }),
            Btn(80, "Add Keys", WithData([](DataManager& d) {
                    DataWorldmap& w = d.GetDataWorldmap(GameSetting::IDWorldMap);
                    // The same name reads without an argument and writes with one. `w` is a
                    // reference, so the increment lands in the stored record and not in a copy.
                    w.TotalKeys(w.TotalKeys() + 1);
                })),
            Btn(140, "Add Card", WithData([](DataManager& d) {
                    DataWorldmap& w = d.GetDataWorldmap(GameSetting::IDWorldMap);
                    w.TotalCard(w.TotalCard() + 1);
                })),
            Btn(200, "Add Star", WithData([](DataManager& d) {
                    // The star goes to the hospital that is current at the time of the press.
                    DataHospital& h = d.GetDataHospital(GameSetting::IDHospital());
                    h.TotalStars(h.TotalStars() + 1);
                })),
            Btn(260, "Close Cheat", [](CheatQA& panel) { panel.isShowCheat = false; })};
}

std::vector<Row> Window2() {
    return {Btn(20, "Unlock Level",
                [](CheatQA&) {
                    if (UIController* ui = UIController::Instance()) ui->InitUnlockLevel();
                }),
            Btn(80, "Gamewin",
                [](CheatQA&) {
                    // Winning and losing by button are both refused while a tutorial runs.
                    if (InTutorial()) return;
                    // Mode 6 gets its key marked as collected first, so that the flag is already
                    // in place when the win is carried out.
                    if (GameSetting::Mode == 6) GameSetting::collectedKey = 1;
                    ForcedWin();
                }),
            Btn(140, "Gamelose",
                [](CheatQA&) {
                    if (InTutorial()) return;
                    if (GameController* driver = GameController::Instance()) driver->CheatGamelose();
                }),
            // The care scenes' manager is not part of this game yet: nothing to win.
            Btn(200, "WinMinigame", [](CheatQA&) {}),
            Btn(260, "Add FSQuest", WithData([](DataManager& d) {
                    DataFashion& fashion = d.Model().fashion;
                    fashion.countItemCollect(fashion.countItemCollect() + 1);
                }))};
}

std::vector<Row> Window3() {
    return {Btn(20, "Reset USD", WithData([](DataManager& d) {
                    d.m_DataCurrency().SetUSD(0, true);
                    // The top bar is asked to show the new amount. When there is none, only the
                    // stored value changes.
                    if (TopbarMapController* topbar = TopbarMapController::Instance()) topbar->UpdateUsd();
                })),
            Btn(80, "ShowAdsBanner", [](CheatQA&) {}),
            Btn(140, "Remove Ads", WithData([](DataManager& d) { d.Model().iap.SetInt("No_ads", 1); })),
            Btn(200, "ResetBoost", WithData(&ResetBoost)),
            Btn(260, "Add SSP Score", WithData([](DataManager& d) {
                    // Adds 50 points to the season pass whose ID is current when the button is
                    // pressed.
                    d.Model().seasonPass.AddScore(SeasonPassManager::ID(), 50, true);
                }))};
}

// Each button asks for 60 seconds of one timed boost through Infi.
std::vector<Row> Window4() {
    using R = REWARD_TYPE;
    return {Btn(20, "Infi Speed", [](CheatQA&) { Infi(R::ROCKET_INFI, 60); }),
            Btn(80, "Infi Double", [](CheatQA&) { Infi(R::DOUBLEREVENUE_INFI, 60); }),
            Btn(140, "Infi Machine", [](CheatQA&) { Infi(R::SUPERMACHINE_INFI, 60); }),
            Btn(200, "Infi Doctor", [](CheatQA&) { Infi(R::DOCTORSKILL_INFI, 60); }),
            Btn(260, "Infi clean", [](CheatQA&) { Infi(R::CLEANMACHINE_INFI, 60); })};
}

std::vector<Row> Window5() {
    // A label row: `act` stays empty, and WindowFunction draws the caption without making it
    // pressable.
    Row db;
    db.label = true;
    // Evaluated at every draw, so the text changes from "Default" to the configured database once
    // the GameConfigManager exists.
    db.caption = [] {
        const GameConfigManager* config = GameConfigManager::Instance();
        return "DB \n" + (config ? config->tableGameConfig.TypeDatabase : std::string("Default"));
    };
    return {db};
}

std::vector<Row> Window6() {
    std::vector<Row> rows;
    float y = 80;
    for (const char* key : {"DownloadBundleHos4", "DownloadBundleHos5", "DownloadBundleHos6"}) {
        // The key doubles as the caption. Capturing the pointer by value is enough, because it
        // points to a string literal that lives for the whole run.
        rows.push_back(Btn(y, key, [key](CheatQA&) { engine::Prefs::DeleteKey(key); }));
        y += 60;
    }
    rows.push_back(Btn(260, "GamewinMinigame", [](CheatQA&) {
        if (InTutorial()) return;
        // Both flags are set before ForcedWin so that the win runs with them in place. The
        // tutorial check comes first, so a refused press leaves them untouched.
        GameSetting::isAddCoinGemMinigame = 3;
        GameSetting::isMiniEndLess = true;
        ForcedWin();
    }));
    return rows;
}

std::vector<Row> Window7() {
    Row empty;
    empty.label = true;
    empty.caption = [] { return std::string(); };
    // Copied before either position is set, so the two blank rows share the empty caption but have
    // their own y.
    Row second = empty;
    empty.y = 200;
    second.y = 260;
    return {Btn(20, "User Oganic", [](CheatQA&) { SetUserType(TYPE_USER::ORGANIC); }),
            Btn(80, "User IAA",
                [](CheatQA&) {
                    // The type changes first, then the pick-one offer's rewards are replaced by
                    // the local configuration. Without a GameConfigManager only the type changes.
                    SetUserType(TYPE_USER::IAA);
                    if (GameConfigManager* config = GameConfigManager::Instance())
                        config->tableRewardPickOneOffer = TablePickOneOffer::LoadLocalCfg();
                }),
            Btn(140, "User IAP",
                [](CheatQA&) {
                    SetUserType(TYPE_USER::IAP);
                    // Overwrites the stored purchase count with 1, whatever it was, so the data
                    // shows a buyer to match the new type.
                    if (DataManager* data = Data()) data->Model().iap.SetInt("TotalBuyIAP", 1);
                }),
            empty, second};
}

}  // namespace

// Returns a reference that stays valid for the whole run. Any id outside 0 to 7, such as the
// panel's -1 for no window, gives an empty list instead of an out-of-range read.
const std::vector<Row>& CheatQAActions::Window(int id) {
    // All eight lists are built together on the first call and then kept. Whatever must follow the
    // game's state has to be read inside a row's lambda, since code outside it runs just this
    // once.
    static const std::array<std::vector<Row>, 8> windows = {Window0(), Window1(), Window2(), Window3(),
                                                            Window4(), Window5(), Window6(), Window7()};
    static const std::vector<Row> none;
    return id >= 0 && id < 8 ? windows[static_cast<std::size_t>(id)] : none;
}

void CheatQAActions::NextShowUI(CheatQA& panel) {
    // Counts up before the popup is opened, so with indexUI starting at 0 the first press opens
    // case 1. The step is taken even when there is no UIController.
    ++panel.indexUI;
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The old popup is destroyed first, so that the new one does not open on top of it.
    if (engine::GameObject* current = ui->currentPopup.Get()) engine::Destroy(current);
    OpenCycle(panel.indexUI);
}

// Only opens; closing the previous popup is left to NextShowUI. Called directly, it leaves an open
// popup where it is.
void CheatQAActions::OpenCycle(int index) {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // Makes a callback that tags the new popup with the place it was opened from. A popup that is
    // not an AutoShownPopup is left alone. `where` is captured by value because the callback may
    // run after this function has returned.
    auto located = [](const char* where) {
        return [where](PopWindowsBase* popup) {
            if (auto* shown = dynamic_cast<AutoShownPopup*>(popup)) shown->locationInit = where;
        };
    };
    switch (index) {
        case 1:
            ui->InitUISetting();
            break;
        case 2:
            ui->InitUIDailyBonus();
            break;
        case 3:
            ui->InitUILostHeart();
            break;
        case 4:
            ui->InitUIEditProfile();
            break;
        case 5:
            ui->InitUIAchievement();
            break;
        case 6:
            // The store keeps its origin in locationShow and not in locationInit, so it needs its
            // own callback in place of `located`.
            ui->InitUIStore([](PopWindowsBase* popup) {
                if (auto* store = dynamic_cast<StoreController*>(popup)) store->locationShow = "Cheat QA";
            });
            break;
        case 7:
            ui->InitUISpecialOffer(located("Cheat QA"));
            break;
        case 8:
            ui->InitUIStarterPack(located("Cheat QA"));
            break;
        case 9:
            ui->InitUIPiggyBank();
            break;
        case 10:
            ui->InitUIPiggyBankInfo();
            break;
        case 11:
            // Both tables must load before the restart, because the level would otherwise start
            // again without its data. A failure returns from the function, which skips the level
            // popup as well.
            try {
                ConnectDB::LoadInfoLevel(GameSetting::Num_Levels);
                ConnectDB::LoadInfoItem(GameSetting::IDHospital());
            } catch (const std::exception&) {
                return;  // the level's tables did not load: nothing restarts
            }
            // The restart needs a running level, but the level popup opens with or without one.
            if (GameController* driver = GameController::Instance()) driver->RestartGameplay();
            ui->InitUISellectLevel();
            break;
        case 13:
            ui->InitUIGamePause();
            break;
        case 14:
            ui->InitUIGameLose();
            break;
        case 15:
            ui->InitUIGameWin();
            break;
        case 16:
            ui->InitUIQuitGameplay();
            break;
        case 17:
            ui->InitUIRestartGameplay();
            break;
        case 18:
            ui->InitUINeedMore();
            break;
        case 19:
            ui->InitUIGameplay();
            break;
        case 20:
            ui->InitThankUpdate(nullptr);
            break;
        default:
            break;  // 12 and past the end: only the close
    }
}

// Adds the missing patients to those already unlocked and keeps the existing order. With 1 and 3
// unlocked and 1, 2 and 3 in the table, the result is 1, 3, 2. The search covers the growing list,
// so an id repeated in the table is added once.
void CheatQAActions::UnlockAllPatients() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    std::vector<int> unlocked = PatientData::GetListUnlockedPatient();
    for (const IDPatientData& row : config->tableIDPatient.datas)
        if (std::find(unlocked.begin(), unlocked.end(), row.idPatient) == unlocked.end())
            unlocked.push_back(row.idPatient);
    // Written back once as a whole list, after all rows have been merged.
    PatientData::SetListUnlockedPatient(unlocked);
}

// Opens hospitals 2 to 5; any other number matches no row and changes nothing. For 3, hospital 2
// gets its three completion stars, the world map records 3 as unlocked, MapHos3 starts loading and
// the level becomes 101.
void CheatQAActions::UnlockHos(int hospital) {
    struct Jump {
        int hospital;
        const char* scene;
        int level;
    };
    static constexpr Jump kJumps[] = {
        {2, "MapHos2", 41}, {3, "MapHos3", 101}, {4, "MapHos4", 161}, {5, "MapHos5", 221}};
    DataManager* data = Data();
    UIController* ui = UIController::Instance();
    for (const Jump& jump : kJumps) {
        // Without a DataManager every row is skipped, so no scene is loaded for progress that
        // could not be written.
        if (jump.hospital != hospital || !data) continue;
        // The table starts at hospital 2, so the previous number is never below 1.
        DataHospital& previous = data->GetDataHospital(hospital - 1);
        previous.CompleteStar1(1);
        previous.CompleteStar2(1);
        previous.CompleteStar3(1);
        DataWorldmap& world = data->GetDataWorldmap(GameSetting::IDWorldMap);
        world.HospitalUnlocked(hospital);
        // Without a UIController the progress is still written and only the change of scene is
        // left out.
        if (ui) ui->CreatLoadingScene(jump.scene);
        world.Level(jump.level);
        UnlockAllPatients();
    }
}

}  // namespace game
