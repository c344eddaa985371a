/*
 * Pays out a minigame win and walks the player through it to the exit. Awake picks the header and
 * books the reward, so the money is granted before anything is animated; the later flight to the
 * top bar is only display. OnShow starts DelayAnim, which chains the other intro routines, ending
 * with a ShowCell for each reward. Continue and close both end in ShowNextStep, which lets
 * WaitQuitGame run once.
 */
#include "game/minigames/WinMiniGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIServerManager.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {
constexpr const char* kSource = "MiniGame";

// Switches each object on before playing, so systems kept inactive until the win can start; empty
// handles are skipped.
void Play(const WinMiniGameController::Particles& systems) {
    for (const auto& p : systems)
        if (engine::ParticleSystem* system = p.Get()) {
            system->gameObject()->SetActive(true);
            system->Play();
        }
}
}  // namespace

void WinMiniGameController::Awake() {
    PopWindowsBase::Awake();
    // A second copy must stop here: going on to LoadGameWin would pay the reward again.
    if (!instance_.ClaimOrDestroy(this)) return;
    Header();
    LoadGameWin();
}

// The match is exact and case-sensitive: "Korean" gives 2, "korean" gives -1. The loop bound has
// to stay equal to the length of kPictureLanguages.
int WinMiniGameController::HeaderIndex(const std::string& language) {
    for (int i = 0; i < 5; ++i)
        if (language == kPictureLanguages[i]) return i;
    return -1;
}

void WinMiniGameController::Header() {
    const int found = HeaderIndex(engine::LocalizationManager::CurrentLanguage());
    engine::Image* picture = imgTextCongrat.Get();
    // A listed language can still lack its sprite. With three sprites in lstText, "German" has
    // index 3, which fails the size test, so the text header is used.
    const bool shown = found >= 0 && picture && found < static_cast<int>(lstText.size());
    if (picture) {
        picture->gameObject()->SetActive(shown);
        if (shown) {
            picture->SetSprite(lstText[found]);
            picture->SetNativeSize();
        }
    }
    // Exactly one header is wanted, so the text also stands in when the picture object itself is
    // absent.
    game::Show(txtWin, !shown);
}

void WinMiniGameController::LoadGameWin() {
    if (engine::Image* header = imgHeader.Get()) header->SetNativeSize();
    // Leaving here keeps _AddCoin and _AddGem at their initial 0.
    if (GameSetting::STATE_GAME != StateGame::MINIGAME) return;
    SetKeyWinMiniGame();
    _AddCoin = GameSetting::rewardCoin;
    _AddGem = GameSetting::rewardGem;
    // The amounts are read in either case for display, but paid only while the pull-pin host
    // exists. The server push comes after both grants so that it can include them.
    if (PullPinGameController::Instance()) {
        if (DataManager* data = DataManager::GetInstance())
            data->AddWorldmapCoin(GameSetting::IDWorldMap, _AddCoin, kSource,
                                  "Reward_Winlevel" + std::to_string(GameSetting::LevelMiniGame),
                                  TYPE_ECONOMY::EARN, false);
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.AddGem(_AddGem, TYPE_ECONOMY::EARN, kSource, "Reward_WinMiniGame", false);
        if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
    }
    if (engine::Text* label = txtLevel.Get()) {
        label->SetText(
            I18nExtension::GetTextI18n("LevelBold", {{"0", std::to_string(GameSetting::LevelMiniGame) + "-" +
                                                               std::to_string(GameSetting::RankMiniGame)}}));
        label->gameObject()->SetActive(false);
    }
}

// The win is kept among the tutorial flags: IDMiniGame 4 sets "MiniLevel:4" to 1. A repeated win
// writes the same value again.
void WinMiniGameController::SetKeyWinMiniGame() {
    if (DataManager* data = DataManager::GetInstance())
        data->SetTutorial("MiniLevel:" + std::to_string(GameSetting::IDMiniGame), 1);
}

void WinMiniGameController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnContinue.Get()) b->onClick.Connect([this] { OnClickBtnContinue(); });
    if (engine::Button* b = btnClaim.Get()) b->onClick.Connect([this] { OnClaim(); });
}

void WinMiniGameController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (engine::Button* b : {btnContinue.Get(), btnClaim.Get()})
        if (b) b->onClick.Clear();
}

void WinMiniGameController::OnShow() {
    PopWindowsBase::OnShow();
    Sound(&AudioManager::Sound_Win_MiniGame);
    StartRoutine(DelayAnim());
}

void WinMiniGameController::Start() {
    PopWindowsBase::Start();
    // One key per level: at level 12 this sets "SkipMiniLevel12".
    engine::Prefs::SetInt("SkipMiniLevel" + std::to_string(GameData::OnGetLevel()), 1);
    TopbarManager::ShowTopbarCoinGem(true, true, false);
    ByteBrewTracking::TrackLevelMiniComplete({});
}

void WinMiniGameController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

// Gives null for an index past the end as well as for an empty handle, so callers need a single
// check.
engine::GameObject* WinMiniGameController::Cell(size_t index) const {
    return index < Items.size() ? Items[index].Get() : nullptr;
}

// Counted from OnShow, the banner comes at 0.25 s, the cannon at 0.5 s and the remaining objects
// at 1 s. The fireworks routine is started without being awaited, so it overlaps the last wait.
engine::Routine WinMiniGameController::DelayAnim() {
    co_await engine::WaitForSecondsRealtime(0.25f);
    if (GroupobjHide.size() > 3) game::Show(GroupobjHide[3], true);
    if (engine::ClipAnimation* banner = animStarCongratulation.Get()) {
        banner->gameObject()->SetActive(true);
        banner->Play("animBanerWinminigame");
    }
    co_await engine::WaitForSecondsRealtime(0.25f);
    game::Show(canon, true);
    StartRoutine(DelayEffectPhaoHoa());
    co_await engine::WaitForSecondsRealtime(0.5f);
    for (const auto& o : GroupAnimActive) game::Show(o, true);
    StartRoutine(PlayAnim());
}

// Its own clock starts with the cannon: sounds at 0.25, 0.5 and 1.5 s, then the banner's second
// clip at 4.5 s. The 0.5 s mark falls about when DelayAnim shows GroupAnimActive, so the first
// entry is shown from both places and either may come first.
engine::Routine WinMiniGameController::DelayEffectPhaoHoa() {
    co_await engine::WaitForSeconds(0.25f);
    Sound(&AudioManager::PlaySoundRiseUp);
    co_await engine::WaitForSecondsRealtime(0.25f);
    if (!GroupAnimActive.empty()) game::Show(GroupAnimActive[0], true);
    Sound(&AudioManager::PlaySoundPopupMenuCongrats);
    co_await engine::WaitForSecondsRealtime(1.f);
    Sound(&AudioManager::PlaySoundAppearButtonContinue);
    co_await engine::WaitForSecondsRealtime(3.f);
    if (engine::ClipAnimation* banner = animStarCongratulation.Get()) banner->Play("animKen");
}

engine::Routine WinMiniGameController::PlayAnim() {
    if (engine::GameObject* coin = Cell(0)) {
        // With _CoinCusFinish at 1 or more the coin cell starts at scale zero, which lets the
        // tween in ShowCell grow it from nothing.
        const bool none = GameSetting::_CoinCusFinish < 1;
        coin->SetActive(!none);
        coin->transform().SetLocalScale(none ? engine::Vec3{1, 1, 0} : engine::Vec3{0, 0, 0});
    }
    if (engine::SkeletonGraphic* nurse = AnimMC.Get(); nurse && nurse->state())
        nurse->state()->SetAnimation(0, "win", true);
    StartRoutine(ShowEffects());
    co_await engine::WaitForSeconds(0.7f);
    StartRoutine(ShowItem());
}

engine::Routine WinMiniGameController::ShowEffects() {
    co_await engine::EndOfFrame();
    Play(EffectStar);
    Play(EffectCanonPaper);
}

// Both cells run side by side; the gem cell holds back 0.1 s inside ShowCell, so the coin leads.
engine::Routine WinMiniGameController::ShowItem() {
    StartRoutine(ShowCell(0, txtCoin.Get(), _AddCoin, true));
    StartRoutine(ShowCell(2, txtGem.Get(), _AddGem, false));
    co_return;
}

engine::Routine WinMiniGameController::ShowCell(size_t index, engine::Text* amount, int value, bool coin) {
    // The label could be destroyed during the waits below, so the raw pointer is turned into a
    // handle and read again afterwards.
    engine::Handle<engine::Text> text(amount);
    co_await engine::NextFrame();
    engine::GameObject* cell = Cell(index);
    if (!cell) co_return;
    auto* fade = cell->GetComponent<engine::CanvasGroup>();
    // Made transparent before it is activated, so the cell does not flash at full opacity before
    // the fade.
    if (fade) fade->SetAlpha(0);
    cell->SetActive(true);
    if (!coin) co_await engine::WaitForSeconds(0.1f);
    if (engine::Text* t = text.Get()) {
        t->gameObject()->SetActive(true);
        t->SetText(std::to_string(value));
    }
    if (fade) engine::UiTweens::Fade(fade, 1, 0.3f);
    if (coin) Sound(&AudioManager::PlaySoundCoinAppear);
    engine::Handle<engine::GameObject> held(cell);
    // The pop takes half a second: 0.3 s up to 1.35, then 0.2 s back to 1. The cell is held by
    // handle because it may be gone when the first tween ends.
    engine::Tweens::Scale(cell, engine::Vec3{1.35f, 1.35f, 0}, 0.3f).OnComplete([held] {
        if (engine::GameObject* c = held.Get()) engine::Tweens::Scale(c, engine::Vec3{1, 1, 0}, 0.2f);
    });
    // At most the first three systems play; a shorter list is fine.
    for (size_t i = 0; i < 3 && i < EffectItems.size(); ++i)
        if (engine::ParticleSystem* p = EffectItems[i].Get()) p->Play();
}

// The first hint waits the initial 7.5 s, but after a press the hand returns in 3 s. Once the time
// has run out, the hand is shown again each frame until the next press.
void WinMiniGameController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        game::Show(objHand, false);
        timeShowHand = 3.f;
        return;
    }
    timeShowHand -= engine::Time::deltaTime();
    if (timeShowHand <= 0) game::Show(objHand, true);
}

void WinMiniGameController::OnClickBtnContinue() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Blocks a second tap, which would fly the rewards twice.
    if (engine::Button* b = btnContinue.Get()) b->SetInteractable(false);
    if (GroupobjHide.size() > 3) game::Show(GroupobjHide[3], false);
    for (size_t i : {size_t{0}, size_t{2}})
        if (engine::GameObject* cell = Cell(i)) cell->SetActive(false);
    engine::CanvasGroup* banner =
        animStarCongratulation ? animStarCongratulation->gameObject()->GetComponent<engine::CanvasGroup>()
                               : nullptr;
    for (engine::CanvasGroup* group : {banner, objCanvas.Get()})
        if (group) engine::UiTweens::Fade(group, 0, 0.5f).SetEase(engine::Ease::Linear).SetDelay(0.3f);
    EffectController* effects = EffectController::Instance();
    // With no gem reward or no effect controller nothing flies, so no callback would come and the
    // exit has to be started directly.
    if (GameSetting::rewardGem == 0 || !effects) {
        ShowNextStep();
        return;
    }
    engine::Handle<WinMiniGameController> self(this);
    effects->IncreaseCurrency(PointOf(imggem), REWARD_TYPE::GEM, _AddGem, nullptr, 0.5f, 0);
    // Only the coin flight carries a callback, so it alone decides when the screen moves on. The
    // handle covers a screen destroyed in mid-flight: the currency event is still raised, and only
    // the exit is skipped.
    effects->IncreaseCurrency(
        PointOf(imgCoin), REWARD_TYPE::COIN, _AddCoin,
        [self] {
            DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
            if (WinMiniGameController* screen = self.Get()) screen->ShowNextStep();
        },
        0.5f, 0);
}

// Continue, the coin callback and the close button can all arrive here; leaving_ lets the first
// one through and ignores the rest.
void WinMiniGameController::ShowNextStep() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(WaitQuitGame());
}

// The hospital level's quit has nothing to act on here: the one way out is the host's.
void WinMiniGameController::OnClickBtnClose() { ShowNextStep(); }

engine::Routine WinMiniGameController::WaitQuitGame() {
    // Long enough for the fade begun by Continue, which ends after 0.3 s of delay plus 0.5 s of
    // fading.
    co_await engine::WaitForSeconds(1.f);
    UIPullPinGamePlay::DestroyHud();
    if (PullPinGameController* host = PullPinGameController::Instance()) host->QuitGameplay();
    OnHide(false);
}

namespace {
const bool kRegistered = [] {
    // Static initializers of different source files run in no fixed order, so the popup types are
    // requested here before one of them is named as the base.
    RegisterPopupTypes();
    using W = WinMiniGameController;
    engine::TypeRegistry::Register<W>("WinMiniGameController")
        .Base<PopWindowsBase>()
        .Field("btnContinue", &W::btnContinue)
        .Field("btnClaim", &W::btnClaim)
        .Field("txtLevel", &W::txtLevel)
        .Field("txtCoin", &W::txtCoin)
        .Field("txtGem", &W::txtGem)
        .Field("Items", &W::Items)
        .Field("EffectItems", &W::EffectItems)
        .Field("imgCoin", &W::imgCoin)
        .Field("imggem", &W::imggem)
        .Field("animStarCongratulation", &W::animStarCongratulation)
        .Field("objCanvas", &W::objCanvas)
        .Field("canon", &W::canon)
        .Field("GroupobjHide", &W::GroupobjHide)
        .Field("GroupAnimActive", &W::GroupAnimActive)
        .Field("imgHeader", &W::imgHeader)
        .Field("imgTextCongrat", &W::imgTextCongrat)
        .Field("lstText", &W::lstText)
        .Field("txtWin", &W::txtWin)
        .Field("objHand", &W::objHand)
        .Field("AnimMC", &W::AnimMC)
        .Field("EffectStar", &W::EffectStar)
        .Field("EffectCanonPaper", &W::EffectCanonPaper);
    return true;
}();
}  // namespace

}  // namespace game
