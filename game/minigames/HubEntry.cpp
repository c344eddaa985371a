#include "game/minigames/HubEntry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

void SetOn(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

int HospitalsUnlocked() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked() : 1;
}

}  // namespace

bool HubEntry::HasKey(const std::string& key) { return SelectMiniGameController::HasKey(key); }

int HubEntry::PlayerLevel() { return GameData::OnGetLevel(); }

void HubEntry::Show(const std::string& caption, bool open) {
    if (engine::Text* text = txtLevel.Get()) text->SetText(caption);
    SetOn(iconLock.Get(), !open);
    SetOn(objtick.Get(), open && isCompleted);
    if (engine::Button* play = btnPlay.Get()) {
        play->gameObject()->SetActive(open);
        play->onClick.Clear();
        engine::Handle<HubEntry> self(this);
        play->onClick.Connect([self] {
            if (HubEntry* entry = self.Get()) entry->Play();
        });
    }
    I18nExtension::SetTextI18n(txtbtn.Get(), isCompleted ? "Completed" : "Play_button");
}

void HubEntry::Play() {
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
    if (UIController* opener = UIController::Instance()) opener->InitUIComingSoon();
}

void ItemPullPin::Play() {
    ConnectDB::LoadInfoMiniGamePullPin(idLevel);
    GameSetting::isCompleted = isCompleted;
    // A completed level is played again for nothing.
    if (isCompleted)
        for (int& amount : GameSetting::RewardNum) amount = 0;
    GameSetting::GetCurrentSceneMap();
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
    if (UIController* opener = UIController::Instance()) opener->CreatLoadingSceneMiniGame();
}

void ItemPullPin::SetData(const ItemGamePullPin& data, int modePin) {
    countItem = data.LevelMode;
    idLevel = data.Level;
    levelUnlock = data.LevelUnlock;
    isCompleted = HasKey(SelectMiniGameController::kLevelMiniGame + std::to_string(data.Level));
    const bool open = PlayerLevel() >= levelUnlock;
    Show(I18nExtension::GetTextI18n("Level", {{"0", std::to_string(data.LevelMode)}}), open);
    SelectMiniGameController* hub = SelectMiniGameController::Instance();
    if (!hub || !open || isCompleted) return;
    (modePin == 1 ? hub->notiPullpin : hub->notiAsmr) = true;
    auto& target = modePin == 1 ? hub->itemScrolPull : hub->itemScrollASRM;
    if (!target) target = gameObject();
}

void ItemDraw::SetData(const ItemGameDraw& data) {
    idRank = data.ID;
    levelUnlock = data.LevelUnlock;
    isCompleted = HasKey("DrawCompleted" + std::to_string(data.ID));
    const bool open = PlayerLevel() >= levelUnlock;
    Show(I18nExtension::GetTextI18n("Level", {{"0", std::to_string(data.ID)}}), open);
    SelectMiniGameController* hub = SelectMiniGameController::Instance();
    if (!hub || !open || isCompleted) return;
    hub->notiDraw = true;
    if (!hub->itemScrollDraw) hub->itemScrollDraw = gameObject();
}

void ItemEndLess::SetData(const ItemGameEndLess& data) {
    ID = data.Hos;
    levelUnlock = data.LevelUnlock.empty() ? 0 : data.LevelUnlock.front();
    const int level = PlayerLevel();
    const bool open = HospitalsUnlocked() >= ID && level >= levelUnlock;
    Show(I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(ID)), open);
    const bool reached = std::any_of(data.LevelUnlock.begin(), data.LevelUnlock.end(),
                                     [level](int unlock) { return level >= unlock; });
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance(); hub && open && reached)
        hub->notiEndless = true;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::RegisterAbstract<HubEntry>("HubEntry")
        .Field("txtLevel", &HubEntry::txtLevel)
        .Field("txtbtn", &HubEntry::txtbtn)
        .Field("iconLock", &HubEntry::iconLock)
        .Field("objtick", &HubEntry::objtick)
        .Field("btnPlay", &HubEntry::btnPlay);
    engine::TypeRegistry::Register<ItemPullPin>("ItemPullPin").Base<HubEntry>();
    engine::TypeRegistry::Register<ItemDraw>("ItemDraw").Base<HubEntry>();
    engine::TypeRegistry::Register<ItemEndLess>("ItemEndLess").Base<HubEntry>();
    return true;
}();
}  // namespace

}  // namespace game
