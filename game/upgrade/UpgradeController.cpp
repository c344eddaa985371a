/*
 * Builds the upgrade list that fits the current hospital and redraws it when the screen opens.
 * BuildList creates the list: it loads the level's tables, instantiates the hospital's template,
 * hooks it to the scroll view and records the hospital in CurrentHos. A scene load compares that
 * number with the present hospital to decide on a rebuild, while OnEnable refreshes a list that is
 * already there. Tab highlights are asked for from two sides, the buttons and the list's scroll
 * position; allChosen_ settles which of them holds.
 */
#include "game/upgrade/UpgradeController.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/startup/LoadingController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeButtonAds.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

namespace {

constexpr float kHandIdleEarly = 5;
constexpr float kHandIdleLater = 10;
constexpr int kHandEarlyBelowLevel = 5;

int UnlockUpgradeLevel() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
}

}  // namespace

void UpgradeController::Awake() {
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
    // The handler captures this and also acts while the screen is hidden, so a new hospital's list
    // is ready before the next showing. OnDestroy has to disconnect it.
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect([this](engine::Scene&, engine::LoadSceneMode) {
        if (CurrentHos != GameSetting::IDHospital()) Load();
    });
    if (hand) hand->SetActive(false);
    // Decided from the level at creation: level 4 gives 5, level 5 gives 10.
    timeForm = GameData::OnGetLevel() < kHandEarlyBelowLevel ? kHandIdleEarly : kHandIdleLater;
}

void UpgradeController::OnDestroy() {
    if (sceneLoaded_) engine::SceneManager::sceneLoaded().Disconnect(sceneLoaded_);
    sceneLoaded_ = 0;
    PopWindowsBase::OnDestroy();
}

// --- building the list ---

void UpgradeController::SetDifficulty() {
    const int hospital = GameSetting::IDHospital();
    // Endless play skips all three early exits, so the tables are loaded even if another mode test
    // would also answer yes.
    const bool endless = GameUtils::IsEndLess();
    if (!endless && GameUtils::IsMinigameEndless()) return;  // the minigame prepares its own data
    if (!endless && GameUtils::IsEventEmergencyRush()) {
        DataModel* model = DataManager::GetDataModel();
        // The lookup falls back to the present difficulty, so a missing entry changes nothing. For
        // hospital 3 the key is "Difficulty_EndLess3".
        const int d = model ? model->tableEndLess.GetInt("Difficulty_EndLess" + std::to_string(hospital),
                                                         GameSetting::Difficulty)
                            : GameSetting::Difficulty;
        // Difficulty is only raised, and only past the hospital's last level: with 40 levels, a
        // player on 41 with a stored 4 goes from 2 to 4, while one already at 5 stays at 5.
        if (GameData::OnGetLevel() > GameSetting::TotalLevelHos(hospital) && GameSetting::Difficulty < d)
            GameSetting::Difficulty = d;
        return;
    }
    if (!endless && !GameUtils::IsLevelNormal()) return;
    const bool beyond = GameData::OnGetLevel() > GameSetting::TotalLevelHos(hospital);
    // Past the last level the tables of level 1 are used: in a hospital of 40 levels, level 40
    // loads its own and 41 loads level 1.
    PrepareLevelTables(beyond ? 1 : GameData::OnGetLevel());
    if (GameConfigManager* config = GameConfigManager::Instance()) {
        try {
            // If the load throws, the assignment does not happen and the table set before stays in
            // place; the error is logged and the screen goes on.
            config->upgradeData = UpgradeData::LoadLocalCfg(hospital);
        } catch (const std::exception& e) {
            engine::Log::Error("Upgrade", std::string("upgrade table: ") + e.what());
        }
    }
}

void UpgradeController::PrepareLevelTables(int level) {
    const int hospital = GameSetting::IDHospital();
    try {
        ConnectDB::LoadInfoLevel(level);
        ConnectDB::LoadInfoItem(hospital);
        ConnectDB::LoadInfoDoctor(hospital);
    } catch (const std::exception& e) {
        engine::Log::Error("Upgrade", std::string("level tables: ") + e.what());
    }
}

void UpgradeController::Load() { BuildList(true, true); }

void UpgradeController::LoadOne() { BuildList(false, false); }

// Load passes true for both flags and LoadOne false. Without fullSteps the ad boosts, the win
// streak and two of the fashion tests are left out.
void UpgradeController::BuildList(bool destroyPrevious, bool fullSteps) {
    SetDifficulty();
    // Recorded before the template check, so even where no template exists, later scene loads for
    // the same hospital do not try again.
    CurrentHos = GameSetting::IDHospital();
    if (destroyPrevious && ContentTranform) engine::Destroy(ContentTranform.Get());
    ContentTranform = nullptr;
    m_ItemUpgrade = nullptr;
    const std::string path = kContentTemplate + std::to_string(CurrentHos);
    if (!engine::Templates::Exists(path)) return;  // no hospital yet (the menu scene)
    engine::GameObject* content =
        engine::Templates::Instantiate(path, parentInit ? parentInit->gameObject() : nullptr);
    if (!content) return;
    ContentTranform = content;
    ManageItemUpgrade* list = content->GetComponent<ManageItemUpgrade>();
    if (!list) return;
    m_ItemUpgrade = list;
    list->scrollRect = scrollRect;
    if (engine::ScrollRect* view = scrollRect.Get()) {
        view->SetContent(engine::RectTransform::Of(content));
        view->SetHorizontalNormalizedPosition(0);
    }
    list->SetDifficulty(false);
    list->CheckShowRecommend();
    list->SetUI();
    if (fullSteps) {
        // The win streak comes after the ad boosts because it may hide objButtonads, which
        // LoadInfiAds may just have shown.
        LoadInfiAds();
        LoadShowWinStreak();
    }
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    const int levelFashion = config ? config->tableGameConfig.LevelUnlock_Fashion : 0;
    // The fashion tab closes below its unlock level: with LevelUnlock_Fashion at 8, level 7 closes
    // it and level 8 does not.
    bool close = GameData::OnGetLevel() < levelFashion;
    // A full build also closes it when OpenChangeFahion is 0 or IdFashionRadom gives 0; LoadOne
    // judges by level alone.
    if (fullSteps)
        close = close || (config && config->tableGameConfig.OpenChangeFahion == 0) ||
                (model && model->fashion.IdFashionRadom() == 0);
    if (close) list->CloseTabFashion();
}

void UpgradeController::ReLoaded() {
    if (CurrentHos == GameSetting::IDHospital()) {
        CurrentHos = 0;
        if (ContentTranform) engine::Destroy(ContentTranform.Get());
        ContentTranform = nullptr;
        LoadOne();
    } else if (GameSetting::STATE_GAME == StateGame::GAMEPLAY) {
        LoadOne();
    }
}

// --- showing and hiding ---

void UpgradeController::OnEnable() {
    if (Instance() != this) return;  // a duplicate about to go
    LoadingController::isShow = false;
    PopWindowsBase::OnEnable();
    LoadUI();
    SetEnableButton(true);
    if (btnPlay) btnPlay->gameObject()->SetActive(!GameUtils::IsControlUpgrade());
    if (GameController* driver = GameController::Instance()) driver->LoadLevelUp();
    SetDefaultSpriteButton();
    // Drawn through SetUITabs and not SelectTab, so no tab is remembered as selected and the next
    // SelectTab call redraws the bar whatever tab it asks for.
    SetUITabs(0, btnAll.Get(), txtAll.Get());
    allChosen_ = true;
}

// Puts the existing list back at its start and redraws it without loading the level's tables
// again. On a first showing LoadUI calls it right after Load, so these steps run twice on a new
// list and have to bear repeating.
void UpgradeController::RefreshList() {
    ManageItemUpgrade* list = m_ItemUpgrade.Get();
    if (!list) return;
    if (engine::ScrollRect* view = scrollRect.Get()) {
        view->SetContent(engine::RectTransform::Of(list->gameObject()));
        view->SetHorizontalNormalizedPosition(0);
    }
    list->SetDifficulty(false);
    list->CheckShowRecommend();
    list->SetUI();
}

void UpgradeController::LoadUI() {
    // Built after the hospital's scene had loaded: no notice will come to build it.
    if (CurrentHos == 0) Load();
    if (engine::Button* close = btnClose.Get())
        close->gameObject()->SetActive(GameData::OnGetLevel() >= UnlockUpgradeLevel());
    if (m_ItemUpgrade) {
        RefreshList();
        LoadInfiAds();
        LoadShowWinStreak();
    }
    // OnHidePopup turns the layer back on; the two calls have to stay paired, or the map's
    // decoration would stay hidden after closing.
    ShowDecorationLayer(false);
}

void UpgradeController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (GameSetting::STATE_GAME == StateGame::GAMEPLAY)
        if (engine::Button* close = btnClose.Get()) {
            // During play the close button leads back to the map, so handlers already on it are
            // cleared first; otherwise one tap would run both.
            close->onClick.Clear();
            close->onClick.Connect([this] { OnClickBtnBackMap(); });
        }
    if (engine::Button* play = btnPlay.Get()) play->onClick.Connect([this] { OnClickBtnPlay(); });
    auto bind = [this](const engine::Handle<engine::Button>& button, TabUpgradeWantShow tab) {
        if (engine::Button* b = button.Get())
            b->onClick.Connect([this, tab] {
                ClickSound();
                ShowUpgrade(tab);
            });
    };
    bind(btnAll, TabUpgradeWantShow::All);
    bind(btnStaff, TabUpgradeWantShow::Staff);
    bind(btnDevice, TabUpgradeWantShow::Devices);
    bind(btnRevenue, TabUpgradeWantShow::Revenue);
    bind(btnPatient, TabUpgradeWantShow::Patience);
    if (engine::Button* info = btninfoadsUpgrade.Get())
        info->onClick.Connect([this] { ShowInfoBtnadsUpgrade(); });
    // Slot 0 is skipped because boost ids start at 1 and serve directly as indexes: four boosts
    // need a vector of five.
    for (int id = 1; id < static_cast<int>(upgradeButtonAds.size()); ++id)
        if (UpgradeButtonAds* boost = ButtonAds(id))
            if (engine::Button* b = boost->button()) b->onClick.Connect([this, id] { BtnAdsUpgrade(id); });
}

void UpgradeController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // InitButtonEvents adds handlers with Connect, so without this clearing a second pass would
    // make one tap act twice.
    for (const auto* button : {&btnPlay, &btnAll, &btnStaff, &btnDevice, &btnRevenue, &btnPatient,
                               &btninfoadsUpgrade, &btnLeftRecomend, &btnRightRecomend})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
    for (int id = 1; id < static_cast<int>(upgradeButtonAds.size()); ++id)
        if (UpgradeButtonAds* boost = ButtonAds(id))
            if (engine::Button* b = boost->button()) b->onClick.Clear();
}

void UpgradeController::OnHidePopup() {
    gameObject()->SetActive(false);
    if (UIController* opener = UIController::Instance())
        if (engine::RectTransform* holder = opener->parentPreInit.Get())
            gameObject()->SetParent(holder->gameObject());
    TopbarManager::UpdateTopBarState();
    ShowDecorationLayer(true);
}

// --- what the screen forwards to its list ---

void UpgradeController::SetDifficultys(bool ischeck) {
    if (ManageItemUpgrade* list = m_ItemUpgrade.Get()) list->SetDifficulty(ischeck);
}

void UpgradeController::CheckShowRecommend() {
    if (ManageItemUpgrade* list = m_ItemUpgrade.Get()) list->CheckShowRecommend();
}

// --- tabs ---

void UpgradeController::ShowUpgrade(TabUpgradeWantShow tab) {
    allChosen_ = tab == TabUpgradeWantShow::All;
    // Scrolling to the start alone showed no change when the list stood there already.
    if (allChosen_) SelectTab(TabUpgradeWantShow::All, 0);
    if (engine::RectTransform* area = allObject.Get()) {
        area->gameObject()->SetActive(true);
        area->transform().SetLocalScale(engine::Vec3::One());
    }
    if (ManageItemUpgrade* list = m_ItemUpgrade.Get()) list->OnShowTab(static_cast<int>(tab));
}

void UpgradeController::CickButtonDevice() {
    ClickSound();
    SetUITabs(0, btnDevice.Get(), txtDevices.Get());
    ShowUpgrade(TabUpgradeWantShow::Devices);
}

// The bar is reset first, so at most one tab looks chosen. An index outside _SprButtonChoose
// leaves the button with its idle sprite but still restyles the label.
void UpgradeController::SetUITabs(int IdSpr, engine::Button* btn, TextStyle* txt) {
    SetDefaultSpriteButton();
    if (btn && IdSpr >= 0 && IdSpr < static_cast<int>(_SprButtonChoose.size()))
        if (auto* image = btn->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(_SprButtonChoose[IdSpr]);
    if (txt) txt->ChangeStyleText(UIConstants::ButtonYellowUpgrade);
}

void UpgradeController::SetDefaultSpriteButton() {
    // The selection is forgotten along with the look, so SelectTab's early return cannot match
    // afterwards and the tab is drawn again.
    selectedTab_ = selectedSprite_ = -1;
    const std::pair<const engine::Handle<engine::Button>*, int> idle[] = {
        {&btnAll, 0}, {&btnStaff, 0}, {&btnDevice, 1}, {&btnRevenue, 1}, {&btnPatient, 2}};
    for (const auto& [button, index] : idle)
        if (engine::Button* b = button->Get(); b && index < static_cast<int>(_SprButtonUnChoose.size()))
            if (auto* image = b->gameObject()->GetComponent<engine::Image>())
                image->SetSprite(_SprButtonUnChoose[index]);
    for (const auto* label : {&txtAll, &txtStaff, &txtDevices, &txtPatient, &txtRevenue})
        if (TextStyle* style = label->Get()) style->ChangeStyleText(UIConstants::ButtonBlueUpgrade);
    LoadTextLevel(txtLevel.Get());
}

bool UpgradeController::HoldsAll(float horizontalPosition, bool scrolling) {
    // Asking can change the answer: at rest at 0.2 the hold is dropped, and it stays dropped until
    // All is pressed or the screen is shown again. While the list is still scrolling, 0.2 keeps
    // it; positions up to 0.001 count as the start.
    if (allChosen_ && !scrolling && horizontalPosition > 0.001f) allChosen_ = false;
    return allChosen_;
}

void UpgradeController::SelectTab(TabUpgradeWantShow tab, int IdSpr) {
    // Asked every frame: only a change of tab redraws the bar.
    if (selectedTab_ == static_cast<int>(tab) && selectedSprite_ == IdSpr) return;
    switch (tab) {
        case TabUpgradeWantShow::Staff:
            SetUITabs(IdSpr, btnStaff.Get(), txtStaff.Get());
            break;
        case TabUpgradeWantShow::Devices:
            SetUITabs(IdSpr, btnDevice.Get(), txtDevices.Get());
            break;
        case TabUpgradeWantShow::Revenue:
            SetUITabs(IdSpr, btnRevenue.Get(), txtRevenue.Get());
            break;
        case TabUpgradeWantShow::Patience:
            SetUITabs(IdSpr, btnPatient.Get(), txtPatient.Get());
            break;
        default:
            SetUITabs(IdSpr, btnAll.Get(), txtAll.Get());
            break;
    }
    // Stored after SetUITabs, which resets both fields to -1 through SetDefaultSpriteButton;
    // stored before, they would be lost and the bar would redraw on every call.
    selectedTab_ = static_cast<int>(tab);
    selectedSprite_ = IdSpr;
}

// --- win streak ---

void UpgradeController::LoadShowWinStreak() {
    DataModel* model = DataManager::GetDataModel();
    const bool claimable = model && model->currency.IsCheckClaimWinStreakReward() == 2;
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush() || !claimable) {
        if (ObjGrWinStreak) ObjGrWinStreak->SetActive(false);
        return;
    }
    if (objButtonads) objButtonads->SetActive(false);
    if (ObjGrWinStreak) ObjGrWinStreak->SetActive(true);
    GameSetting::SetTextRewardWinStreakReward(txtRewardWinStreak.Get());
}

UpgradeButtonAds* UpgradeController::ButtonAds(int id) const {
    // Id 0 and ids past the end give null, as does an empty slot, so callers test the result.
    if (id <= 0 || id >= static_cast<int>(upgradeButtonAds.size())) return nullptr;
    return upgradeButtonAds[id].Get();
}

namespace {
const bool kRegistered = [] {
    // C++ fixes no order between the static initialisers of different source files, so the popup
    // types are registered explicitly here before PopWindowsBase is named as the base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UpgradeController>("UpgradeController")
        .Base<PopWindowsBase>()
        .Field("txtLevel", &UpgradeController::txtLevel)
        .Field("allObject", &UpgradeController::allObject)
        .Field("scrollRect", &UpgradeController::scrollRect)
        .Field("btnPlay", &UpgradeController::btnPlay)
        .Field("btnLeftRecomend", &UpgradeController::btnLeftRecomend)
        .Field("btnRightRecomend", &UpgradeController::btnRightRecomend)
        .Field("btninfoadsUpgrade", &UpgradeController::btninfoadsUpgrade)
        .Field("btnCloseInfoadsUpgrade", &UpgradeController::btnCloseInfoadsUpgrade)
        .Field("btnStaff", &UpgradeController::btnStaff)
        .Field("btnDevice", &UpgradeController::btnDevice)
        .Field("btnRevenue", &UpgradeController::btnRevenue)
        .Field("btnPatient", &UpgradeController::btnPatient)
        .Field("btnAll", &UpgradeController::btnAll)
        .Field("_SprButtonChoose", &UpgradeController::_SprButtonChoose)
        .Field("_SprButtonUnChoose", &UpgradeController::_SprButtonUnChoose)
        .Field("parentInit", &UpgradeController::parentInit)
        .Field("imgblur", &UpgradeController::imgblur)
        .Field("ObjGrWinStreak", &UpgradeController::ObjGrWinStreak)
        .Field("txtRewardWinStreak", &UpgradeController::txtRewardWinStreak)
        .Field("animDoctor", &UpgradeController::animDoctor)
        .Field("txtAll", &UpgradeController::txtAll)
        .Field("txtStaff", &UpgradeController::txtStaff)
        .Field("txtDevices", &UpgradeController::txtDevices)
        .Field("txtPatient", &UpgradeController::txtPatient)
        .Field("txtRevenue", &UpgradeController::txtRevenue)
        .Field("hand", &UpgradeController::hand)
        .Field("tag1", &UpgradeController::tag1)
        .Field("tag2", &UpgradeController::tag2)
        .Field("targetCanvas", &UpgradeController::targetCanvas)
        .Field("objButtonads", &UpgradeController::objButtonads)
        .Field("upgradeButtonAds", &UpgradeController::upgradeButtonAds);
    return true;
}();
}  // namespace

}  // namespace game
