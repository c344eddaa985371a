/*
 * Draws one table row as locked, buyable or full and carries a coin purchase from the click to the
 * saved rank. A refresh runs from OnSetUI through OnSetItemData; TakeRow supplies the row and its
 * rank, and OnSetData picks the display from them. A purchase runs from UpgradeItem, an empty hook
 * here, through BuyWithCoins to OnUpgradeSuccessful, where a kind can call SuccessSteps. That
 * saves the new rank and refreshes by the same route, so GameData's stored rank, not currentRank,
 * is what the row is rebuilt from.
 */
#include "game/upgrade/UpgradeItemBase.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "fmt/format.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataHappinessTask.h"
#include "game/daily/DataSSPTask.h"
#include "game/data/DataManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DownloadBundle.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/DetailController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeRules.h"

namespace game {
namespace {

constexpr const char* kCategory = "Upgrade";
constexpr int kEffectTemplate = 0;

// Decides where icons come from: a built hospital without a bundle uses resource paths, another
// one looks its sprites up in the bundle. IconPath, ShowBuyable and ShowFull all ask here, so that
// the form of the path and the kind of lookup agree.
bool BuiltInHospital() {
    const int id = GameSetting::IDHospital();
    return HospitalTraits::IsBuilt(id) && !HospitalTraits::IsBundled(id);
}

}  // namespace

// With ChangeIcon 1 each rank has its own picture: IconName "bed" at rank 3 gives "bed3", which
// becomes "Res2/Upgrade/bed3" in built-in hospital 2 and stays "bed3" for a bundle lookup. With
// another ChangeIcon value the rank is ignored.
std::string UpgradeItemBase::IconPath(const UpgradeItemData& row, int rank, bool builtIn) {
    std::string name = row.IconName;
    if (row.ChangeIcon == 1) name += std::to_string(rank);
    if (builtIn) return "Res1/Upgrade/" + name;
    if (BuiltInHospital()) return "Res" + std::to_string(GameSetting::IDHospital()) + "/Upgrade/" + name;
    return name;
}

void UpgradeItemBase::OnEnable() {
    OnSetUI();
    if (engine::Button* b = btnUpgrade.Get()) b->onClick.Connect([this] { OnClickBtnUpgrade(); });
    if (engine::Button* b = btnInfo.Get()) b->onClick.Connect([this] { OnClickBtnInfo(); });
    EventDispatcher::Instance().AddListener(EventName::SetUIRevenueWhenUpgradeDevice, DeviceHandler(), 0);
    // SetAniUpgrade returns the icon to this scale, so it is taken while the row is being enabled,
    // before a purchase can animate it.
    if (engine::Image* icon = imgItemIcon.Get()) scaleDefaul = icon->transform().localScale();
}

// Undoes OnEnable. Without the clears, enabling the row again would connect a second handler, and
// one click would call UpgradeItem twice.
void UpgradeItemBase::OnDisable() {
    if (engine::Button* b = btnUpgrade.Get()) b->onClick.Clear();
    if (engine::Button* b = btnInfo.Get()) b->onClick.Clear();
    EventDispatcher::Instance().RemoveListener(EventName::SetUIRevenueWhenUpgradeDevice, DeviceHandler());
}

// Built in one place so that RemoveListener is given the same object and method as AddListener.
EventDispatcher::Handler UpgradeItemBase::DeviceHandler() {
    return EventDispatcher::Handler(this, &UpgradeItemBase::OnDeviceUpgraded);
}

void UpgradeItemBase::OnDeviceUpgraded(EventName, std::any payload) {
    // The pointer form of any_cast yields null for a payload that is not an int, where the value
    // form would throw. A DevicesIDUpgradeImage of 0 means the row follows no device.
    const int* device = std::any_cast<int>(&payload);
    if (device && DevicesIDUpgradeImage != 0 && DevicesIDUpgradeImage == *device) OnSetUI();
}

void UpgradeItemBase::OnSetUI() {
    // Rows refresh far more often than the table is loaded again: an equal table is not copied again.
    if (GameConfigManager* config = GameConfigManager::Instance();
        config && currentUpgradeData != config->upgradeData)
        currentUpgradeData = config->upgradeData;
    OnSetItemData();
    // Read after OnSetItemData, because an override that calls TakeRow replaces data there.
    id = data.ID;
}

void UpgradeItemBase::OnSetItemData() {
    engine::Image* bg = imgBg.Get();
    // Only an image without a sprite is filled, so a background that is already set survives the
    // refresh at this step.
    if (bg && !bg->sprite() && !NameSpriteBg.empty()) bg->SetSprite(NameSpriteBg);
    engine::Image* lock = imgBGLock.Get();
    if (lock && !lock->sprite() && !NameSpriteBgLock.empty()) {
        if (bg) bg->SetSprite(NameSpriteBgLock);
        lock->SetSprite(NameSpriteBgLock);
        lock->SetType(engine::ImageType::Sliced);
    }
}

// IDs count from 1: in a list of 9 rows, ownId 9 reads index 8, while 0 and 10 are refused. On
// refusal data and currentRank keep their previous values, so callers must test the result before
// using them.
bool UpgradeItemBase::TakeRow(const std::vector<UpgradeItemData>& list, int ownId, const char* rankPrefix) {
    rowFound_ = ownId >= 1 && ownId <= static_cast<int>(list.size());
    if (!rowFound_) {
        // An empty list means no table is loaded, which is normal outside a hospital, so it fails
        // without a log entry.
        if (!list.empty())
            engine::Log::Error(
                kCategory, std::string(rankPrefix) + ": no row " + std::to_string(ownId) + " in the table");
        return false;
    }
    data = list[static_cast<std::size_t>(ownId - 1)];
    // The key includes the hospital, so the same row has a separate rank in each one. A row never
    // upgraded reads as rank 1.
    const float stored =
        GameData::GetRankUpgrade(GameData::RankKey(rankPrefix, GameSetting::IDHospital(), ownId), 1);
    currentRank = UpgradeRules::RowRank(stored, data.MaxRank);
    return true;
}

void UpgradeItemBase::OnSetData(int Lv_Unlock, int Lv_Rank, int Lv_MaxRank, const std::string&,
                                const std::string&, const std::string& path, bool isResource) {
    // Tested before the unlock level, so a row at its top rank shows as full even when the
    // player's level is below Lv_Unlock.
    if (Lv_Rank >= Lv_MaxRank) {
        ShowFull(path, Lv_MaxRank, false);
        return;
    }
    ShowBuyable(path, Lv_Rank, isResource);
    // Must follow ShowBuyable, since locking hides parts and clears a flag that ShowBuyable has
    // just set. With Lv_Unlock 5, level 4 locks the row and level 5 leaves it buyable.
    if (GameData::OnGetLevel() < Lv_Unlock) OnShowLockItem();
}

void UpgradeItemBase::ShowBuyable(const std::string& path, int rank, bool isResource) {
    unlocked = true;
    maxedRank = false;
    for (engine::GameObject* g : {objUnlock.Get(), objRank.Get(), objInfoUpgrade.Get()}) Show(g, true);
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{btnUpgrade.Get(), txtUpgradeInfo1.Get(), btnInfo.Get()})
        Show(c, true);
    Show(objLock.Get(), false);
    Show(objFully.Get(), false);
    Show(txtUpgradeInfo2.Get(), !IsGemPrice);
    if (engine::Image* icon = imgPriceIcon.Get())
        icon->SetSprite(
            GameUtils::GetRewardIcon(IsGemPrice ? REWARD_TYPE::GEM : REWARD_TYPE::COIN, REWARD_SIZE::SMALL));
    // ShowMarks only switches marks on, so all are hidden first; otherwise marks beyond this row's
    // MaxRank - 1 could stay visible.
    for (auto& mark : imgRank) Show(mark.Get(), false);
    if (!imgItemIcon) return;
    SetIcon(path, !(BuiltInHospital() || isResource));
    // Rank 1 is the starting state and lights nothing; rank 3 lights two marks.
    ShowMarks(rank - 1);
}

void UpgradeItemBase::ShowFull(const std::string& path, int maxRank, bool isResource) {
    unlocked = maxedRank = true;
    Show(objUnlock.Get(), true);
    Show(objFully.Get(), true);
    Show(objLock.Get(), false);
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             btnUpgrade.Get(), txtUpgradeInfo1.Get(), txtUpgradeInfo2.Get(), imgArrow.Get()})
        Show(c, false);
    for (auto& mark : imgRank) Show(mark.Get(), false);
    // The path serves as a format pattern: "bed{0}" with maxRank 5 becomes "bed5", and a path
    // without a placeholder passes unchanged. A stray brace in it would make fmt throw.
    const std::string full = fmt::format(fmt::runtime(path), maxRank);
    // The named resource is set first and the bundle tried second: when the bundle lookup fails,
    // SetIcon returns early and the first result stays.
    SetIcon(full, false);
    if (!BuiltInHospital() && !isResource) SetIcon(full, true);
    // Passing the full number of marks lights every one that is shown.
    ShowMarks(data.MaxRank - 1);
}

void UpgradeItemBase::SetIcon(const std::string& path, bool fromBundle) {
    engine::Image* icon = imgItemIcon.Get();
    if (!icon) return;
    if (!fromBundle) {
        icon->SetSprite(path.empty() ? engine::Sprite() : engine::Sprite::Named(path));
    } else {
        engine::Sprite sprite;
        // A failed lookup leaves the icon as it was; a lookup without a sprite clears it.
        if (!DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                      TypeFileAsset::Sprite, sprite, path))
            return;
        icon->SetSprite(sprite);
    }
    // Sprites may differ in size, so the image takes the size of the new one. A failed bundle
    // lookup returns earlier and keeps both the old sprite and its size.
    icon->SetNativeSize();
}

// A row has MaxRank - 1 marks, one for each purchase, limited by the images in imgRank. With
// MaxRank 5 and lit 2, the sprites are upgrade_4_1, upgrade_4_2, upgrade_none_4_3 and
// upgrade_none_4_4. MaxRank 1 shows none.
void UpgradeItemBase::ShowMarks(int lit) {
    const int marks = data.MaxRank - 1;
    for (int k = 0; k < marks && k < static_cast<int>(imgRank.size()); ++k) {
        engine::Image* mark = imgRank[static_cast<std::size_t>(k)].Get();
        if (!mark) continue;
        mark->gameObject()->SetActive(true);
        const char* format = k < lit ? "Res1/Rank/upgrade_{0}_{1}" : "Res1/Rank/upgrade_none_{0}_{1}";
        mark->SetSprite(fmt::format(fmt::runtime(format), marks, k + 1));
        mark->SetNativeSize();
    }
}

// The caption takes its level from data, while OnSetData compares its Lv_Unlock argument, so a
// caller must pass the level of the row held in data for the two to agree.
void UpgradeItemBase::OnShowLockItem() {
    unlocked = false;
    Show(objLock.Get(), true);
    Show(btnInfo.Get(), false);
    Show(objInfoUpgrade.Get(), false);
    Show(btnUpgrade.Get(), false);
    I18nExtension::SetTextI18n(txtUnlock.Get(), "Upgrade/Unlock", {{"0", std::to_string(data.LevelUnlock)}});
}

// An empty key leaves the text as it was instead of clearing it.
void UpgradeItemBase::SetTerm(engine::Text* text, const std::string& key, const engine::TermParams& params) {
    if (text && !key.empty()) I18nExtension::SetTextI18n(text, "UpgradeNew/" + key, params);
}

void UpgradeItemBase::SetTitle(const std::string& key, const std::string& style) {
    engine::Text* title = txtHeader.Get();
    if (!title) return;
    SetTerm(title, key);
    if (auto* textStyle = title->gameObject()->GetComponent<TextStyle>()) textStyle->ChangeStyleText(style);
}

void UpgradeItemBase::SetEffect(const std::string& captionKey, const std::string& valueKey,
                                const engine::TermParams& params, bool arrow) {
    SetTerm(txtUpgradeInfo1.Get(), captionKey);
    SetTerm(txtUpgradeInfo2.Get(), valueKey, params);
    if (engine::Image* a = imgArrow.Get()) a->gameObject()->SetActive(arrow);
}

void UpgradeItemBase::ShowPrice(int price, bool freeWhenZero) {
    const bool free = freeWhenZero && price == 0;
    if (engine::Text* text = txtPrice.Get()) {
        std::string caption = free ? I18nExtension::GetTextI18n("Free") : std::to_string(price);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes of non-ASCII text can be. The change goes byte by byte, so it does not
        // upper-case multi-byte letters.
        if (free)
            std::transform(caption.begin(), caption.end(), caption.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        text->SetText(caption);
    }
    Show(imgPriceIcon.Get(), !free);
}

// Enough coins: they are deducted, then the success steps run and the button may animate. Too few:
// nothing is deducted here, and the upgrade waits for the store's callback, which runs the success
// steps without the animation.
void UpgradeItemBase::BuyWithCoins(int price, const std::string& changeType, const std::string& detail) {
    int missing = 0;
    if (GameUtils::CheckEnoughCoin(price, missing)) {
        if (DataManager* dm = DataManager::GetInstance())
            dm->MinusWorldmapCoin(GameSetting::IDWorldMap, price, changeType, detail, true);
        OnUpgradeSuccessful(price);
        if (AnimatesPurchase()) SetAniUpgrade();
        return;
    }
    const GameConfigManager* config = GameConfigManager::Instance();
    const int gems =
        UpgradeRules::GemsForCoins(missing, config ? config->tableGameConfig.convert_GemToCoin : 0);
    UIController* ui = UIController::Instance();
    if (!ui) {
        engine::Log::Error(kCategory, "no popup opener: the out-of-coins store cannot open");
        return;
    }
    engine::Handle<UpgradeItemBase> self(this);
    // The store may complete the purchase later, when the row can be gone: it then buys nothing.
    ui->InitUIStoreAISmall([self, gems, price, missing](PopWindowsBase* popup) {
        auto* store = dynamic_cast<StoreAISmallController*>(popup);
        if (!store) return;
        // The store charges the coins the player holds when it completes the upgrade: those left
        // before the gems cover the rest, or the whole price once an ad's coins covered the shortage.
        store->OutOfGem(gems, price, missing, [self, price] {
            // The balance is read when the store completes, not at the click. For a price of 500
            // with 300 held, 300 is reported as spent; with 650 held after an ad, 500 is. The
            // clamp requires a price that is not negative.
            DataManager* dm = DataManager::GetInstance();
            const int held = dm ? dm->GetWorldmapCoin(GameSetting::IDWorldMap) : 0;
            if (UpgradeItemBase* row = self.Get()) row->OnUpgradeSuccessful(std::clamp(held, 0, price));
        });
    });
    ByteBrewTracking::Instance()->TrackIAPPopupShow(
        "UIStoreAISmall", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_Upgrade", {});
}

// The rank is raised and saved before OnSetUI, because a refresh through TakeRow reads the stored
// rank back and would otherwise return to the old one. WriteValue also comes after the increase,
// so an override sees the new currentRank.
void UpgradeItemBase::SuccessSteps(int coinSpent, const char* rankPrefix, int ownId) {
    Sound(&AudioManager::PlaySoundUpgradeEffect);
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.SpendCoinOnUpgrade(coinSpent);
    currentRank += 1;
    GameData::SetRankUpgrade(GameData::RankKey(rankPrefix, GameSetting::IDHospital(), ownId),
                             static_cast<float>(currentRank));
    WriteValue();
    OnSetUI();
    PlayUpgradeEffect();
    AfterSuccess();
    CompleteUpgrade();
}

void UpgradeItemBase::PlayUpgradeEffect() {
    EffectController* effects = EffectController::Instance();
    engine::Button* button = btnUpgrade.Get();
    // Without a pooled effect or a button to place it at, the purchase simply goes on without the
    // visual.
    if (!effects || !button || effects->EffectPool.size() <= static_cast<std::size_t>(kEffectTemplate))
        return;
    engine::Vec3 at = button->transform().position();
    at.y += 1;
    at.z = 0;
    effects->InsEffect(effects->EffectPool[kEffectTemplate].Get(), at, -90, 1, gameObject());
}

void UpgradeItemBase::CompleteUpgrade() {
    if (UpgradeController* screen = UpgradeController::Instance()) screen->CheckShowRecommend();
    // SuccessSteps has already raised currentRank, so an upgrade from 2 to 3 reports 3 here, while
    // the click before it reported 2.
    ByteBrewTracking::Instance()->TrackUpgradeItemComplete(
        {{"IDItem", std::to_string(data.ID)}, {"LevelUpgrade", std::to_string(currentRank)}});
    const std::string spent = txtPrice ? txtPrice->text() : std::string();
    ByteBrewTracking::Instance()->TrackEventEmergencyRush(ByteBrewTracking::Params{}, "", "", "", "", "", "",
                                                          "", spent);
    if (DataModel* model = DataManager::GetDataModel()) {
        model->sspTask.AddQuestScore(1, 1);
        model->happiness.AddTaskScore(3, 3, 1);
    }
    UpgradeController::LoadLevelUp = true;
}

void UpgradeItemBase::OnClickBtnUpgrade() {
    ClickSound();
    // Sent before UpgradeItem, which may raise the rank at once, and sent whether or not the
    // purchase then succeeds.
    ByteBrewTracking::Instance()->TrackClickUpgradeItem(
        {{"IDItem", std::to_string(data.ID)}, {"LevelCurrent", std::to_string(currentRank)}});
    UpgradeItem();
}

void UpgradeItemBase::OnClickBtnInfo() {
    ClickSound();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The row and icon are copied into the callback, so it does not depend on this component still
    // existing, or still holding the same row, when the popup is ready.
    const UpgradeItemData row = data;
    const engine::Sprite icon = imgItemIcon ? imgItemIcon->sprite() : engine::Sprite();
    ui->InitUIDetail([row, icon](PopWindowsBase* popup) {
        auto* detail = dynamic_cast<DetailController*>(popup);
        if (!detail) return;
        if (row.Group == "Doctor")
            detail->SetUIDoctor(row);
        else
            detail->SetUI(row, icon);
    });
}

// Swells the icon to 1.3 times its resting scale in 0.2 s and returns it in 0.1 s. The button
// stays disabled meanwhile, so a second click cannot buy during the animation.
void UpgradeItemBase::SetAniUpgrade() {
    engine::Image* icon = imgItemIcon.Get();
    engine::Button* button = btnUpgrade.Get();
    if (button) button->SetInteractable(false);
    // With no icon there is no tween to enable the button again, so it is done here.
    if (!icon) {
        if (button) button->SetInteractable(true);
        return;
    }
    // The tweens can outlive the row's objects, so the callbacks hold handles and check them
    // instead of keeping raw pointers.
    engine::Handle<engine::Button> held(button);
    engine::GameObject* target = icon->gameObject();
    const engine::Vec3 rest = scaleDefaul;
    engine::Handle<engine::GameObject> iconObject(target);
    engine::Tweens::Scale(target, rest * 1.3f, 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([iconObject, rest, held] {
            engine::GameObject* g = iconObject.Get();
            if (!g) return;
            engine::Tweens::Scale(g, rest, 0.1f).SetEase(engine::Ease::Linear).OnComplete([held] {
                if (engine::Button* b = held.Get()) b->SetInteractable(true);
            });
        });
}

void UpgradeItemBase::ShowRecommend(bool active, bool hight) {
    if (engine::Image* badge = imgRecommend.Get()) {
        badge->gameObject()->SetActive(active);
        const char* tag = hight ? "Hrecomend" : "recomend";
        // Writing only on a real change keeps BadgeTagWrites still while the tag stays the same,
        // so readers that compare it need not search for badges again. Repeating the same
        // recommendation adds nothing to the count.
        if (!badge->gameObject()->CompareTag(tag)) {
            badge->gameObject()->SetTag(tag);
            ++badgeTagWrites_;
        }
    }
    I18nExtension::SetTextI18n(txtRecommend.Get(),
                               hight ? "Upgrade/Highly_Recommended" : "Upgrade/Recommended");
}

}  // namespace game
