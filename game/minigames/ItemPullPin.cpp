/*
 * Fills one level entry of the minigame hub and starts its level. SetData copies the row into the
 * entry, adds the reward badges and compares the player's level with levelUnlock to choose the
 * locked or the open look. The open look then depends on whether this level, and the one before it
 * in the tab, is completed. Play stores the chosen row in GameSetting before it asks for the
 * loading scene, so the scene finds its values there. The hub is shared state: open entries set
 * its notice flags and scroll target and read their neighbour from its lists.
 */
#include "game/minigames/ItemPullPin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/TextEffect.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/WarningLockMinigame.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "minigames";

// The atlas is loaded at the first request and kept in GameSetting, so later entries of the tab
// share it. Once the cache is filled, path is no longer looked at, so each cache must go with one
// path.
const engine::SpriteAtlas& AtlasOf(GameSetting::Atlas& cache, const char* path) {
    if (!cache) cache = engine::SpriteAtlas::Load(path);
    return *cache;
}

}  // namespace

bool ItemPullPin::HasKey(const std::string& key) { return SelectMiniGameController::HasKey(key); }

// Tries the hospitals in ascending order and stops at the first total that is not below
// levelUnlock. If hospital 1 ended at level 30 and hospital 2 at 60, level 30 would name hospital
// 1 and level 31 hospital 2.
std::string ItemPullPin::UnlockMapName(int levelUnlock) {
    for (int h = 1; h <= 6; ++h)
        if (GameSetting::TotalLevelHos(h) >= levelUnlock)
            return I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(h));
    return {};
}

// The fields are stored first because ShowLocked and ShowOpen read levelUnlock, isCompleted and
// countItem from the entry, not from the row. ShowOpen of the next entry also reads this one's
// isCompleted, so a tab has to be filled in level order.
void ItemPullPin::SetData(const ItemGamePullPin& data, int modePin) {
    countItem = data.LevelMode;
    idLevel = data.Level;
    isCompleted = HasKey(SelectMiniGameController::kLevelMiniGame + std::to_string(data.Level));
    I18nExtension::SetTextI18n(txtLevel.Get(), "Level", {{"0", std::to_string(data.LevelMode)}});
    levelUnlock = data.LevelUnlock;
    ShowRewards(data);
    // The icon is named by the place in the tab, not by the row's Level: LevelMode 3 gives
    // "PullPin_3" in the pull-pin tab and "ASMR_3" in the care-scene tab.
    const std::string icon = (modePin != 0 ? "PullPin_" : "ASMR_") + std::to_string(data.LevelMode);
    const engine::SpriteAtlas& atlas = modePin != 0 ? AtlasOf(GameSetting::iconMinigamePullPin, kAtlasPullPin)
                                                    : AtlasOf(GameSetting::iconMinigameASMR, kAtlasASMR);
    if (engine::Image* image = iconLevel.Get()) image->SetSprite(atlas.GetSprite(icon));
    // Reaching the level exactly is enough: with levelUnlock 12, a player at level 11 gets the
    // locked look and one at level 12 the open look.
    if (GameData::OnGetLevel() < levelUnlock)
        ShowLocked();
    else
        ShowOpen(modePin);
}

// Adds one badge for each coin or gem reward and skips other types. Badges are only added here,
// none are removed, so it expects a freshly cloned entry.
void ItemPullPin::ShowRewards(const ItemGamePullPin& data) {
    engine::GameObject* templ = itemReward.Get();
    engine::GameObject* group = groupReward.Get();
    if (!templ || !group) return;
    // The template itself stays hidden. Its copies are switched on one by one below.
    templ->SetActive(false);
    for (const GameRewardItem& item : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(item.type);
        if (type != REWARD_TYPE::COIN && type != REWARD_TYPE::GEM) continue;
        engine::GameObject* badge = engine::Instantiate(templ, group);
        badge->SetActive(true);
        // Icon and amount are found by child name, so renaming these children in the template
        // leaves the badge with its template content.
        if (engine::GameObject* icon = badge->FindDeep("iconReward"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        if (engine::GameObject* amount = badge->FindDeep("txtReward"))
            if (auto* text = amount->GetComponent<engine::Text>())
                text->SetText(GameUtils::GetRewardQuantityFormat(type, item.quantity));
        // Gems lead the badges.
        if (type == REWARD_TYPE::GEM) badge->SetAsFirstSibling();
    }
}

// Sets every part that differs from the open look, both on and off, so the result does not depend
// on how the template was saved. The reward stays visible, so the player sees what the level will
// pay.
void ItemPullPin::ShowLocked() {
    if (engine::Image* image = imgHeader.Get(); image && !header.empty()) image->SetSprite(header[0]);
    Show(reward, true);
    SetOutline(kLockedOutline);
    Show(btnPlay, false);
    Show(btnLock, true);
    Bind(btnLock.Get(), &ItemPullPin::ClickLock);
    Show(txtUnlock, true);
    Show(iconLock, true);
    Show(objtick, false);
    Show(txtcontent, false);
    // Kept in the entry because ClickLock later passes the same name to the warning. It is empty
    // when none of the six hospitals reaches the level.
    map = UnlockMapName(levelUnlock);
    I18nExtension::SetTextI18n(txtUnlock.Get(), "MiniGame/UnlockAt",
                               {{"0", map}, {"1", std::to_string(levelUnlock)}});
}

// A completed entry returns early and so never raises the tab's notice or becomes its scroll
// target. An uncompleted one does both, then checks whether the level before it still has to be
// won.
void ItemPullPin::ShowOpen(int modePin) {
    if (engine::Image* image = imgHeader.Get(); image && header.size() > 1) image->SetSprite(header[1]);
    SetOutline(kOpenOutline);
    Show(iconLock, false);
    Show(btnLock, false);
    Show(txtUnlock, false);
    Show(txtcontent, false);
    Show(btnPlay, true);
    Bind(btnPlay.Get(), &ItemPullPin::Play);
    // Play stays shown and bound here, since a completed level may be replayed. Play() then sets
    // its rewards to 0.
    if (isCompleted) {
        I18nExtension::SetTextI18n(txtbtn.Get(), "Completed");
        Show(objtick, true);
        Show(reward, false);
        return;
    }
    I18nExtension::SetTextI18n(txtbtn.Get(), "Play_button");
    Show(reward, true);
    Show(objtick, false);
    SelectMiniGameController* hub = SelectMiniGameController::Instance();
    // Without the hub there is no list to look the previous entry up in, so the level stays
    // playable.
    if (!hub) return;
    (modePin == 1 ? hub->notiPullpin : hub->notiAsmr) = true;
    // Only an empty target is filled, so the first uncompleted open entry of the tab keeps it and
    // later entries leave it alone.
    auto& target = modePin == 1 ? hub->itemScrolPull : hub->itemScrollASRM;
    if (!target) target = gameObject();
    // The first level of a tab has nothing before it to wait for.
    if (countItem == 1) return;
    // Levels of a tab open one after another: the entry before this one must be completed first.
    const auto& list = modePin == 1 ? hub->lstitemPullPin : hub->lstitemASMR;
    // countItem counts from 1 and the list from 0, so this entry stands at countItem - 1 and the
    // one before at countItem - 2. Level 3 checks list[1], which holds level 2. This needs the
    // list to be in LevelMode order.
    const int previous = countItem - 2;
    const ItemPullPin* before = previous >= 0 && previous < static_cast<int>(list.size()) && list[previous]
                                    ? list[previous]->GetComponent<ItemPullPin>()
                                    : nullptr;
    // A previous entry that cannot be found does not block this one. Only one that is there and
    // not completed swaps the button for the waiting text.
    if (before && !before->isCompleted) {
        Show(btnPlay, false);
        Show(txtcontent, true);
    }
}

// Old listeners are cleared first, so binding again cannot make one click run the action twice.
// The listener holds a handle instead of this, so a click after the entry is gone does nothing.
void ItemPullPin::Bind(engine::Button* button, void (ItemPullPin::*action)()) {
    if (!button) return;
    button->onClick.Clear();
    engine::Handle<ItemPullPin> self(this);
    button->onClick.Connect([self, action] {
        if (ItemPullPin* entry = self.Get()) (entry->*action)();
    });
}

void ItemPullPin::SetOutline(const char* hex) {
    engine::Text* caption = txtLevel.Get();
    if (!caption) return;
    if (auto* outline = caption->gameObject()->GetComponent<engine::Outline>())
        outline->SetEffectColor(UIUtils::HexToColor(hex));
}

// Hands the level over in a fixed order: check the row, load its values, adjust them, ask for the
// scene, then close the hub.
void ItemPullPin::Play() {
    if (!TableGamePullPin::HasRow(idLevel)) {
        // Starting would replay whatever level was loaded before.
        ENGINE_LOG_WARNING(kCategory, "no row {} in Minigame_PullPin", idLevel);
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    // Must come before the rewards are zeroed below, or loading the row could put the amounts of a
    // completed level back.
    ConnectDB::LoadInfoMiniGamePullPin(idLevel);
    GameSetting::isCompleted = isCompleted;
    GameSetting::IDLevelMiniGame = idLevel;
    // A completed level is played again for nothing.
    if (isCompleted)
        for (std::size_t i = 0; i < GameSetting::RewardNum.size() && i < 2; ++i)
            GameSetting::RewardNum[i] = 0;
    GameSetting::GetCurrentSceneMap();
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMiniGame([] { TopbarManager::HideTopbarMap(); });
    ByteBrewTracking::CustomEventTracking("PlayMiniGame", {{"Level", std::to_string(GameSetting::Num_Levels)},
                                                           {"LevelMinigame", std::to_string(idLevel)}});
    // The hub holds this entry, so it is closed last, after the entry's fields have been read.
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
}

void ItemPullPin::ClickLock() { WarningLockMinigame::Open(levelUnlock, map); }

namespace {
// Runs during static initialization, so the type is known by name without any call from other
// code. The strings are the names the registry finds the fields by, so they must stay in step with
// the data that uses them. Values set by SetData, such as idLevel, are not registered.
const bool kRegistered = [] {
    using I = ItemPullPin;
    engine::TypeRegistry::Register<I>("ItemPullPin")
        .Field("iconLevel", &I::iconLevel)
        .Field("iconLock", &I::iconLock)
        .Field("imgHeader", &I::imgHeader)
        .Field("header", &I::header)
        .Field("btnPlay", &I::btnPlay)
        .Field("btnLock", &I::btnLock)
        .Field("itemReward", &I::itemReward)
        .Field("groupReward", &I::groupReward)
        .Field("reward", &I::reward)
        .Field("objtick", &I::objtick)
        .Field("txtUnlock", &I::txtUnlock)
        .Field("txtLevel", &I::txtLevel)
        .Field("txtcontent", &I::txtcontent)
        .Field("txtbtn", &I::txtbtn);
    return true;
}();
}  // namespace

}  // namespace game
