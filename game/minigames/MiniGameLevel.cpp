/*
 * Builds the list of care-scene levels, plays its entrance and starts the level whose card is
 * pressed. OnEnable clones one card per table row and lets SetUI choose its look from the player's
 * level and the saved "MiniLevel:" keys. Entrance then brings the cards in one after another and
 * scrolls to the level last chosen. ClickPlay closes the popups and writes the level, rank and
 * rewards to GameSetting before the scene is requested; GameSetting::IDMiniGame also tells the
 * next opening where to scroll. A locked card opens a find-keys panel instead, and FinkeyMinigame
 * leads from there back to the map.
 */
#include "game/minigames/MiniGameLevel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/care/CareLaunch.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {
// kBounce covers the whole bounce, half for growing and half for settling, so 0.2 seconds each.
constexpr float kFirstDelay = 0.1f, kBounce = 0.4f, kBigScale = 1.025f;

// Best saved progress of a level as a percentage. It is 0 when nothing is saved or no data model
// exists, so a new level shows an empty bar.
float Best(int id) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->tutorial.GetFloat("MiniLevelComplete:" + std::to_string(id), 0.f) : 0.f;
}

// The colour is set through the type registry under the field name "effectColor", which takes it
// as text. A text without an outline is left alone.
void Outline(engine::Text* text, const char* colour) {
    if (!text) return;
    if (auto* outline = text->gameObject()->GetComponent<engine::Outline>())
        engine::TypeRegistry::Set(*outline, "effectColor", engine::Json(colour));
}
}  // namespace

// ---- the list ----

void MiniGameLevel::Awake() {
    PopWindowsBase::Awake();
    instance_.Take(this);
}

// Cards are cloned in table order, and lstobj and lstItemLevel grow together, so the same index
// means the same card in both. The entrance starts last because it walks these lists.
void MiniGameLevel::OnEnable() {
    isShowPopup = true;
    // Taken here as well as in Awake, so a list that is enabled again becomes the current instance
    // again.
    instance_.Take(this);
    InitButtonEvents();
    GameConfigManager* config = GameConfigManager::Instance();
    ItemMiniGameLevel* card = itemlevel.Get();
    engine::RectTransform* row = viewPort.Get();
    if (config && card && row)
        for (const ItemMiniGameData& r : config->tableLevelMinigame.datas) {
            data = r;
            engine::GameObject* made = engine::Instantiate(card->gameObject(), row->gameObject());
            auto* item = made->GetComponent<ItemMiniGameLevel>();
            item->SetUI(r);
            made->SetActive(true);
            lstobj.emplace_back(made);
            lstItemLevel.emplace_back(item);
        }
    if (row)
        if (auto* layout = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>())
            layout->spacing = 0;
    StartRoutine(Entrance());
}

// Gives the local x the row must move to, or nothing when no card has this id.
std::optional<float> MiniGameLevel::ScrollTarget(int id) const {
    // The card is found by its row id wherever it stands in the row.
    for (const auto& handle : lstItemLevel) {
        const ItemMiniGameLevel* card = handle.Get();
        if (!card || card->ID != id) continue;
        // The id is compared with the number of cards, so with ids running from 1 the last card
        // gets the smaller offset. For a card at x 900 under a parent at 0, the target is -(900 +
        // 1000) = -1900, or -(900 + 200) = -1100 for the last one.
        const float a = id == static_cast<int>(lstItemLevel.size()) ? 100.f : 500.f;
        const float x = card->transform().localPosition().x;
        const engine::GameObject* parent = card->gameObject()->parent();
        const float p = parent ? parent->transform().localPosition().x : 0.f;
        return -(x + p + 2 * a);
    }
    return std::nullopt;
}

// Starts one routine per card, so the cards animate side by side with growing delays while this
// routine goes on to the scroll.
engine::Routine MiniGameLevel::Entrance() {
    co_await engine::WaitForSeconds(0.001f);
    for (size_t i = 0; i < lstobj.size(); ++i) {
        engine::GameObject* card = lstobj[i].Get();
        if (!card) continue;
        // Serves both as the card's extra delay and as its fade time. The third card (i = 2) gets
        // 0.3: it starts 0.1 + 0.3 = 0.4 seconds after its routine does and fades in over 0.3
        // seconds.
        const float duration = 0.1f * static_cast<float>(i + 1);
        card->transform().SetLocalScale({1, 1, 0});
        // The handle and the delay are passed as parameters, not captured. A coroutine copies its
        // parameters into its own frame, while captures would stay in this temporary lambda, which
        // is gone by the time the waits end.
        StartRoutine([](engine::Handle<engine::GameObject> held, float wait) -> engine::Routine {
            co_await engine::WaitForSeconds(kFirstDelay);
            co_await engine::WaitForSeconds(wait);
            // Looked up again after the waits, since the popup may have been closed and the card
            // destroyed meanwhile. The same holds after the next wait.
            engine::GameObject* o = held.Get();
            if (!o) co_return;
            if (auto* group = o->GetComponent<engine::CanvasGroup>()) {
                group->SetAlpha(0);
                engine::UiTweens::Fade(group, 1, wait);
            }
            engine::Tweens::Scale(o, engine::Vec3{kBigScale, kBigScale, 1}, kBounce / 2);
            co_await engine::WaitForSeconds(kBounce / 2);
            if ((o = held.Get()))
                engine::Tweens::Scale(o, engine::Vec3{1, 1, 1}, kBounce / 2).SetEase(engine::Ease::OutBack);
        }(card, duration));
    }
    // The cards stand where the row's layout puts them before the scroll reads their place.
    if (viewPort) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(viewPort.Get());
    // For ids up to 4 the row stays at its start. From 5 on it slides to the level last chosen, if
    // that level has a card.
    if (GameSetting::IDMiniGame > 4 && viewPort)
        if (std::optional<float> x = ScrollTarget(GameSetting::IDMiniGame))
            engine::Tweens::MoveLocalX(viewPort->gameObject(), *x, 1.f).SetEase(engine::Ease::Linear);
}

void MiniGameLevel::OnDestroy() {
    PopWindowsBase::OnDestroy();
    lstobj.clear();
    lstItemLevel.clear();
}

void MiniGameLevel::ClosePopup() {
    Sound(&AudioManager::PlaySoundClickClose);
    OnHide(true);
}

// For callers that have a sound of their own or go straight on to a scene, as ClickPlay does.
void MiniGameLevel::CloseNosound() { OnHide(true); }

// ---- a card ----

void ItemMiniGameLevel::Awake() {
    // The listeners hold a handle, so a click that arrives after the card is destroyed finds
    // nothing and is ignored.
    engine::Handle<ItemMiniGameLevel> self(this);
    if (btnPlay)
        btnPlay->onClick.Connect([self] {
            if (ItemMiniGameLevel* card = self.Get()) card->ClickPlay();
        });
    if (btnlock)
        btnlock->onClick.Connect([self] {
            if (ItemMiniGameLevel* card = self.Get()) card->ClickFindKey();
        });
}

void ItemMiniGameLevel::OnDestroy() {
    if (btnPlay) btnPlay->onClick.Clear();
}

bool ItemMiniGameLevel::HasKey(const std::string& key) { return GameSetting::GetHasKey(key) != 0; }

bool ItemMiniGameLevel::CheckUnlock() const { return GameData::OnGetLevel() >= LevelUnlock; }

// Puts the map in as its number, not as a hospital name.
std::string ItemMiniGameLevel::UnlockText() const {
    return I18nExtension::GetTextI18n("MiniGame/UnlockAt",
                                      {{"0", std::to_string(MapUnlock)}, {"1", std::to_string(LevelUnlock)}});
}

// Copies the row first, because the steps after it and the later clicks read the card's fields. It
// then settles the look in order: locked ends early, a missing previous win hides Play, and last
// comes either the completed look or the saved progress.
void ItemMiniGameLevel::SetUI(const ItemMiniGameData& row) {
    ID = id = row.ID;
    level = row.MiniGameLevel;
    rank = row.Rank;
    LevelUnlock = row.LevelUnlock;
    MapUnlock = row.MapUnlock;
    // A row short of amounts shows and pays 0 for the missing one.
    rewardGem = !row.RewardNum.empty() ? row.RewardNum[0] : 0;
    rewardCoin = row.RewardNum.size() > 1 ? row.RewardNum[1] : 0;
    if (engine::Text* t = txtLevel.Get())
        t->SetText(I18nExtension::GetTextI18n("MiniGame/Level",
                                              {{"0", std::to_string(level)}, {"1", std::to_string(rank)}}));
    if (engine::Text* t = txtReward1.Get()) t->SetText(std::to_string(rewardGem));
    if (engine::Text* t = txtReward2.Get()) t->SetText(std::to_string(rewardCoin));
    if (engine::Text* t = content.Get()) t->SetText(UnlockText());
    // The level named in the row already opens the card, so LevelUnlock 10 is locked at 9 and open
    // at 10. ClickPlay repeats this test.
    const bool locked = GameData::OnGetLevel() < LevelUnlock;
    if (locked) {
        Show(ProcessBar, false);
        if (btnPlay) {
            btnPlay->SetInteractable(false);
            btnPlay->gameObject()->SetActive(false);
        }
        if (imgKhung && imgBoder.size() > 1) imgKhung->SetSprite(imgBoder[1]);
        if (imglock) imglock->SetSprite(engine::Sprite::Named("PopupLevelMinigame/BG-LOCK"));
        Show(objLock, true);
        // UnlockText reads MapUnlock and LevelUnlock from the card, so it is right only after the
        // row has been copied above.
        if (engine::Text* t = txtbtnUnlock.Get()) {
            t->gameObject()->SetActive(true);
            t->SetText(UnlockText());
        }
        return;
    }
    Show(ProcessBar, true);
    Show(btnlock, false);
    if (imgKhung && !imgBoder.empty()) imgKhung->SetSprite(imgBoder[0]);
    Show(objLock, false);
    Show(txtbtnUnlock, false);
    // Level and rank are joined without a separator: level 2, rank 3 uses
    // "PopupLevelMinigame/Minigame23".
    if (imglock)
        imglock->SetSprite(engine::Sprite::Named("PopupLevelMinigame/Minigame" + std::to_string(level) +
                                                 std::to_string(rank)));
    // Levels open one after another by id: card 5 needs the key "MiniLevel:4", and card 1 needs
    // none. There is no return here, so a waiting card still gets its progress or completed look
    // below.
    if (ID != 1 && !HasKey("MiniLevel:" + std::to_string(ID - 1))) {
        Show(txtPlayPrevious, true);
        Show(btnPlay, false);
    }
    // A won level shows a full bar whatever Best holds, and hides its reward because a replay pays
    // 0.
    if (HasKey("MiniLevel:" + std::to_string(ID))) {
        Show(txtCompleate, true);
        Show(objReward, false);
        if (imgprocess) imgprocess->SetFillAmount(1);
        if (engine::Text* t = txtProcess.Get()) t->SetText("100%");
        Outline(txtProcess.Get(), "009500");
        return;
    }
    // Best is a percentage while the fill runs from 0 to 1: 62.5 fills the bar to 0.625 and shows
    // "62.5%".
    const float best = Best(ID);
    if (imgprocess) imgprocess->SetFillAmount(best / 100.f);
    if (engine::Text* t = txtProcess.Get()) t->SetText(fmt::format("{}%", best));
    Outline(txtProcess.Get(), "7E2CC8");
}

// A card that is still locked goes to the find-keys panel and changes nothing else. Otherwise the
// open popups and the tutorial are stopped first, the GameSetting values are written next, and the
// loading scene comes last so that it starts with all of them set.
void ItemMiniGameLevel::ClickPlay() {
    if (GameData::OnGetLevel() < LevelUnlock) {
        ClickFindKey();
        return;
    }
    if (MiniGameLevel* list = MiniGameLevel::Instance()) list->CloseNosound();
    // The list is opened from the minigame hub, which a scene's start closes as the hub's own entries do.
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    GameSetting::LevelMiniGame = level;
    GameSetting::RankMiniGame = rank;
    GameSetting::IDMiniGame = id;
    // The win is read before the rewards are written, so a replay starts with 0 coins and 0 gems.
    const bool won = HasKey("MiniLevel:" + std::to_string(GameSetting::IDMiniGame));
    GameSetting::rewardCoin = won ? 0 : rewardCoin;
    GameSetting::rewardGem = won ? 0 : rewardGem;
    // The card plays its own scene, whatever minigame was loaded last.
    GameSetting::PinMode = 0;
    GameSetting::PinLevel = id;
    CareLaunch::MarkFromList();
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMiniGame([] { TopbarManager::HideTopbarMap(); });
}

// Reached from the lock button and from ClickPlay on a locked card, so both explain the condition
// with the same text.
void ItemMiniGameLevel::ClickFindKey() {
    Sound(&AudioManager::PlaySoundClickBtn);
    Show(popupFinKey, true);
    if (engine::Text* t = txtContent.Get()) t->SetText(UnlockText());
}

void ItemMiniGameLevel::CloseFinkey() {
    Sound(&AudioManager::PlaySoundClickClose);
    Show(popupFinKey, false);
}

void OpenCareList::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener captures nothing, so it does not depend on this component staying alive.
    button->onClick.Connect([] {
        Sound(&AudioManager::PlaySoundClickBtn);
        if (UIController* opener = UIController::Instance())
            opener->OpenPopupWindows(UIConstants::UIMiniGameLevel);
    });
}

// ---- the find-keys panel ----

void FinkeyMinigame::Awake() {
    engine::Handle<FinkeyMinigame> self(this);
    if (btnFindKey)
        btnFindKey->onClick.Connect([self] {
            if (FinkeyMinigame* panel = self.Get()) panel->FindKey();
        });
    if (btnClose)
        btnClose->onClick.Connect([self] {
            if (FinkeyMinigame* panel = self.Get()) panel->OnClickBtnClose();
        });
}

void FinkeyMinigame::OnEnable() {
    engine::GameObject* body = root.Get();
    if (!body) return;
    // The rest scale is measured only once. Measuring at each opening could pick up a value from
    // the middle of a bounce if the panel was hidden during it, and the panel would then settle at
    // the wrong size.
    if (!measured_) scale_ = body->transform().localScale(), measured_ = true;
    body->transform().SetLocalScale({0.85f * scale_.x, 0.85f * scale_.y, 0});
    engine::Handle<engine::GameObject> held(body);
    const engine::Vec3 rest = scale_;
    // Each step starts the next one when it completes. The callbacks carry a handle and a copy of
    // the rest scale instead of this, so they stop quietly if the body is destroyed in between.
    engine::Tweens::Scale(body, rest * 1.01f, 0.15f).SetEase(engine::Ease::Linear).OnComplete([held, rest] {
        if (!held) return;
        engine::Tweens::Scale(held.Get(), rest * 0.995f, 0.1f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([held, rest] {
                if (held) engine::Tweens::Scale(held.Get(), rest, 0.1f).SetEase(engine::Ease::Linear);
            });
    });
}

// Clears the way to the map: the hub closes, the map's play button is triggered, then the panel
// and the list go. After Destroy no member of the panel is used, and that should stay so.
void FinkeyMinigame::FindKey() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnPlay();
    engine::Destroy(gameObject());
    if (MiniGameLevel* list = MiniGameLevel::Instance()) list->ClosePopup();
}

// Only hides the panel, unlike FindKey, so showing it again runs OnEnable and its bounce.
void FinkeyMinigame::OnClickBtnClose() {
    Sound(&AudioManager::PlaySoundClickClose);
    gameObject()->SetActive(false);
}

namespace {
const bool kRegistered = [] {
    // Called first because MiniGameLevel names PopWindowsBase as its base below, and C++ does not
    // fix the order in which the static initializers of different source files run.
    RegisterPopupTypes();
    using L = MiniGameLevel;
    engine::TypeRegistry::Register<L>("MiniGameLevel")
        .Base<PopWindowsBase>()
        .Field("viewPort", &L::viewPort)
        .Field("itemlevel", &L::itemlevel)
        .Field("lstobj", &L::lstobj)
        .Field("lstItemLevel", &L::lstItemLevel);
    using C = ItemMiniGameLevel;
    engine::TypeRegistry::Register<C>("ItemMiniGameLevel")
        .Field("txtLevel", &C::txtLevel)
        .Field("txtReward1", &C::txtReward1)
        .Field("txtReward2", &C::txtReward2)
        .Field("content", &C::content)
        .Field("txtbtnUnlock", &C::txtbtnUnlock)
        .Field("txtContent", &C::txtContent)
        .Field("txtProcess", &C::txtProcess)
        .Field("txtCompleate", &C::txtCompleate)
        .Field("imgBoder", &C::imgBoder)
        .Field("imgKhung", &C::imgKhung)
        .Field("imglock", &C::imglock)
        .Field("imgprocess", &C::imgprocess)
        .Field("objLock", &C::objLock)
        .Field("ProcessBar", &C::ProcessBar)
        .Field("objReward", &C::objReward)
        .Field("txtPlayPrevious", &C::txtPlayPrevious)
        .Field("popupFinKey", &C::popupFinKey)
        .Field("btnPlay", &C::btnPlay)
        .Field("btnlock", &C::btnlock)
        .Field("lstImgBg", &C::lstImgBg);
    engine::TypeRegistry::Register<OpenCareList>("OpenCareList");
    engine::TypeRegistry::Register<FinkeyMinigame>("FinkeyMinigame")
        .Field("root", &FinkeyMinigame::root)
        .Field("btnFindKey", &FinkeyMinigame::btnFindKey)
        .Field("btnClose", &FinkeyMinigame::btnClose);
    return true;
}();
}  // namespace

}  // namespace game
