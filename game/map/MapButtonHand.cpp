// The map HUD's idle hand, level label, dots and marks, the button checks and taps.
#include <optional>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Json.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

bool TutorialRunning() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// The reply data's "mailCount", 0 when it carries none.
int MailCount(const std::string& data) {
    const std::optional<engine::Json> json = data.empty() ? std::nullopt : engine::ParseJson(data);
    if (!json || !json->is_object()) return 0;
    const auto it = json->find("mailCount");
    return it != json->end() && it->is_number_integer() ? it->get<int>() : 0;
}

void SetLabel(engine::Text* text, int level) {
    if (text) text->SetText(std::to_string(level));
}

void PlayClip(engine::Button* button, const char* clip) {
    auto* clips = button ? button->gameObject()->GetComponent<engine::ClipAnimation>() : nullptr;
    if (clips && clips->GetClip(clip)) clips->Play(clip);
}

}  // namespace

// --- idle hand ---

void MapButtonController::Update() {
    const float dt = engine::Time::deltaTime();
    const bool touched = engine::Input::GetMouseButtonDown(0);
    if (checkShowHand || handRepeating_) CountTime(dt, touched);
    if (decorHand_) CountTimeDecor(dt, touched);
}

void MapButtonController::CountTime(float deltaTime, bool touched) {
    engine::GameObject* arrow = objArrow.Get();
    if (TutorialRunning() || PopWindowsBase::isShowPopup || GameData::OnGetLevel() == kNoHandLevel) {
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        time = 0;
        return;
    }
    time += deltaTime;
    if (touched) {
        time = 0;
        canShowHand = false;
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        return;
    }
    if (time > timeEndShowHand) {
        if (arrow && !arrow->activeSelf()) {
            arrow->SetActive(true);
            canShowHand = true;
        }
        time = 0;
    }
}

void MapButtonController::CountTimeDecor(float deltaTime, bool touched) {
    time += deltaTime;
    engine::GameObject* hand = objArrowDecor.Get();
    if (touched) {
        time = 0;
        if (hand) hand->SetActive(false);
        return;
    }
    if (time > kHandDecor) {
        if (hand) hand->SetActive(true);
        time = 0;
    }
}

void MapButtonController::ShowArrow() {
    DataManager* data = DataManager::GetInstance();
    const bool decorDue = GameSetting::IDHospital() == 1 && GameData::OnGetLevel() >= 41 && data &&
                          data->GetDataHospital(1).CompleteStar3() == 0;
    if (decorDue && isPlayEndLess && canShowHand) {
        decorHand_ = true;
        isPlayEndLess = false;
        return;
    }
    if (TutorialRunning() && canShowHand) {
        time = 0;
        handRepeating_ = true;
    }
}

void MapButtonController::HideArrow() {
    handRepeating_ = false;
    time = 0;
    if (engine::GameObject* arrow = objArrow.Get()) arrow->SetActive(false);
}

void MapButtonController::OnShowHandPlay(EventName, std::any) { ShowArrow(); }
void MapButtonController::OnHideHandPlay(EventName, std::any) { HideArrow(); }

// --- level label ---

void MapButtonController::SetUILevelDecor(bool isDecor) {
    isShowDecor = isDecor;
    engine::Text* label = txtLevel.Get();
    if (!label) return;
    const int level = GameData::OnGetLevel();
    const bool beyond = level > GameSetting::TotalLevelHos(GameSetting::IDHospital());
    label->SetText(isDecor || beyond ? "" : std::to_string(level));
}

void MapButtonController::LoadDelayTextLevelup() {
    if (isPlayMiniGame || GameUtils::IsEndLess()) return;
    if (engine::Text* label = txtLevel.Get()) label->gameObject()->SetActive(true);
    ischeckActionsTextLevelup = true;
    const int level = GameData::OnGetLevel();
    if (currentLevel != level) SetLabel(txtLevel.Get(), level - 1);
}

void MapButtonController::ActionsTextLevelup() {
    if (isPlayMiniGame || GameUtils::IsEndLess()) return;
    if (engine::Text* label = txtLevel.Get()) label->gameObject()->SetActive(true);
    if (currentLevel != GameData::OnGetLevel()) StartRoutine(LevelUpAnimation());
}

engine::Routine MapButtonController::LevelUpAnimation() {
    currentLevel = GameData::OnGetLevel();
    SetLabel(txtLevel.Get(), currentLevel - 1);
    PlayClip(btnPlay.Get(), "AniPlayTut");
    co_await engine::WaitForSeconds(0.2f);
    if (engine::GameObject* burst = aniShowDelayText.Get()) {
        burst->SetActive(true);
        if (auto* clips = burst->GetComponent<engine::ClipAnimation>()) clips->Play();
    }
    co_await engine::WaitForSeconds(0.5f);
    SetLabel(txtLevel.Get(), currentLevel);
    co_await engine::WaitForSeconds(0.2f);
    PlayClip(btnPlay.Get(), "AniPlay");
    ischeckActionsTextLevelup = false;
    isPlayMiniGame = false;
}

void MapButtonController::SetDataMiniGame() {
    if (engine::Text* label = txtLevel.Get()) label->SetText("");
    if (engine::Image* icon = imgIconPlay.Get()) {
        icon->SetSprite(sprIconMini);
        icon->SetNativeSize();
    }
}

void MapButtonController::SetUISkipMiniGame() {
    LoadDelayTextLevelup();
    if (engine::Image* icon = imgIconPlay.Get()) {
        icon->SetSprite(sprIconPlay);
        icon->SetNativeSize();
    }
    checkShowHand = true;
}

// --- dots and marks ---

void MapButtonController::CheckShowNoticeMail() {
    if (engine::GameObject* dot = imgNoticeMail.Get()) dot->SetActive(false);
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    engine::Handle<MapButtonController> self(this);
    server->SendPostAPI(
        APIBase::New<APIHasEmail>(),
        [self](APIResultBase& reply) {
            MapButtonController* hud = self.Get();
            if (!hud || !reply.IsSucessRequest()) return;
            const int count = MailCount(reply.data);
            if (count < 1) return;
            mailCount = count;
            if (engine::GameObject* dot = hud->imgNoticeMail.Get()) dot->SetActive(true);
        },
        [](std::int64_t code, const std::string& message) {
            engine::Log::Warning("Map", "mail check failed (" + std::to_string(code) + "): " + message);
        });
}

void MapButtonController::OnMailDot() {
    if (engine::GameObject* dot = imgNoticeMail.Get()) dot->SetActive(true);
}

void MapButtonController::OnChatRedDot() {
    // Team chat comes with a later subsystem: no new message is ever reported yet.
    if (engine::GameObject* dot = imgNoticeSocial.Get()) dot->SetActive(false);
}

// Nothing can be claimed from the device book until achievements and the patient collection exist.
void MapButtonController::CheckShowNoticeDevice() {
    if (engine::GameObject* dot = imgNoticeDevice.Get()) dot->SetActive(false);
}

void MapButtonController::CheckShowNotiMinigame() {
    engine::GameObject* dot = imgNoticeMinigame.Get();
    if (!dot) return;
    dot->SetActive(GameSetting::GetHasKey("imgNoticeMinigame") == 3);
}

void MapButtonController::OnSupportMessage() {
    if (engine::GameObject* mark = objMessage.Get()) mark->SetActive(AIHelpServiceManager::hasNewMessage);
}

void MapButtonController::OnLoadAdsDone() { CheckShowBtnDailyReward(); }

// --- button checks ---
// The show rules of the feature and offer buttons come with their features; until then each check
// places its button in its column and its tap opens the feature's popup.

void MapButtonController::ShowFeature(engine::Handle<MapButtonBase>& button, bool left, bool show) {
    MapButtonBase* view = button.Get();
    if (!view) return;
    if (left)
        SetActiveLeftButton(view->gameObject(), show);
    else
        SetActiveRightButton(view->gameObject(), show);
}

void MapButtonController::CheckShowBtnDailyReward() {
    checksRun.push_back("DailyReward");
    ShowFeature(btnDailyReward, true, true);
}
void MapButtonController::CheckShowBtnPiggyBank() {
    checksRun.push_back("PiggyBank");
    if (btnPiggyBank) SetActiveRightButton(btnPiggyBank->gameObject(), true);
}
void MapButtonController::CheckShowBtnGreatDeals() {
    checksRun.push_back("GreatDeals");
    ShowFeature(btnGreatDeals, false, false);
}
void MapButtonController::CheckShowBtnNoAds() {
    checksRun.push_back("NoAds");
    ++noAdsChecks;
    ShowFeature(btnNoAds, false, true);
}
void MapButtonController::CheckShowBtnSpecialOffer() {
    checksRun.push_back("SpecialOffer");
    ShowFeature(btnSpecialOffer, false, false);
}
void MapButtonController::CheckShowBtnStarterPack() {
    checksRun.push_back("StarterPack");
    ShowFeature(btnStarterPack, false, true);
}
void MapButtonController::CheckShowBtnNewBeginning() {
    checksRun.push_back("NewBeginning");
    ShowFeature(btnNewBeginning, false, false);
}
void MapButtonController::CheckShowBtnDontGiveUp() {
    checksRun.push_back("DontGiveUp");
    ShowFeature(btnDontGiveUp, false, false);
}
void MapButtonController::CheckShowBtnBlackFriday() {
    checksRun.push_back("BlackFriday");
    ShowFeature(btnBlackFriday, false, false);
}
void MapButtonController::CheckShowBtnCyberMonday() {
    checksRun.push_back("CyberMonday");
    ShowFeature(btnCyberMonday, false, false);
}
void MapButtonController::CheckShowBtnFashionWeekIAP() {
    checksRun.push_back("FashionWeekIAP");
    ShowFeature(btnFashionWeekIAP, false, false);
}
void MapButtonController::CheckShowBtnPickOneOffer() {
    checksRun.push_back("PickOneOffer");
    ShowFeature(btnPickOneOffer, false, false);
}
void MapButtonController::CheckShowBtnHappiness() {
    checksRun.push_back("Happiness");
    ShowFeature(btnHappiness, true, true);
}
void MapButtonController::CheckShowBtnSeasonPass() {
    checksRun.push_back("SeasonPass");
    ShowFeature(btnSeasonPass, true, true);
}
void MapButtonController::CheckShowBtnEventRacing() {
    checksRun.push_back("EventRacing");
    ShowFeature(btnEventRacing, true, true);
}
void MapButtonController::CheckShowBtnSocial() {
    checksRun.push_back("Social");
    if (btnSocial) btnSocial->gameObject()->SetActive(GameData::OnGetLevel() >= GameSetting::LevelUnlock_Social);
    if (engine::GameObject* dot = imgNoticeSocial.Get()) dot->SetActive(false);
}
void MapButtonController::CheckShowBtnFashion() {
    checksRun.push_back("Fashion");
    if (btnFashion) btnFashion->gameObject()->SetActive(true);
}
void MapButtonController::CheckShowBtnEventFashionWeek() {
    checksRun.push_back("EventFashionWeek");
    ShowFeature(btnEventFashionWeek, true, false);
}
void MapButtonController::CheckShowBtnEventEmergencyRush() {
    checksRun.push_back("EventEmergencyRush");
    ShowFeature(btnEventEmergencyRush, true, false);
}
void MapButtonController::CheckShowBtnMiniGame() {
    checksRun.push_back("MiniGame");
    if (btnMiniGame) btnMiniGame->gameObject()->SetActive(true);
}
void MapButtonController::CheckShowBtnEventWinStreak() {
    checksRun.push_back("EventWinStreak");
    ShowFeature(btnEventWinStreak, true, GameSetting::CanShowButtonWinStreak());
    // The window runs out whether the button shows or not.
    StartCountdown(tcdWinStreak, btnEventWinStreak, [] { return GameSetting::GetTimeCountDownWinStreak(); },
                   [] { GameSetting::ResetDataWinStreak(); });
    if (MapButtonBase* view = btnEventWinStreak.Get()) view->SetActiveGoTimeCountdown(true);
}

void MapButtonController::StartCountdown(engine::RoutineId& handle, engine::Handle<MapButtonBase> button,
                                         std::function<int()> secondsLeft, std::function<void()> expired) {
    StopRoutine(handle);
    handle = MonoExtensions::InvokeRepeatingSafe(
        this,
        [button, secondsLeft = std::move(secondsLeft), expired = std::move(expired)] {
            const int left = secondsLeft();
            if (left < 1) {
                if (expired) expired();
                return;
            }
            if (MapButtonBase* view = button.Get()) view->SetTextTimeCountdown(GameUtils::GetTimeStringUIMap(left));
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

// --- taps ---

void MapButtonController::BindTaps() {
    engine::Handle<MapButtonController> self(this);
    const auto open = [self](void (UIController::*opener)(UIController::LoadedCallback, std::any, UIController::Callback,
                                                          UIController::Callback)) {
        return [self, opener] {
            if (!self.Get()) return;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickBtn();
            if (UIController* ui = UIController::Instance()) (ui->*opener)(nullptr, {}, nullptr, nullptr);
        };
    };
    const auto bind = [](engine::Button* button, std::function<void()> action) {
        if (button) button->onClick.Connect(std::move(action));
    };
    const auto bindView = [](MapButtonBase* view, std::function<void()> action) {
        if (view) view->AddListener(std::move(action));
    };
    bind(btnPlay.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickBtnPlay();
    });
    bind(btnMapNavigation.Get(), [self] {
        if (MapButtonController* hud = self.Get()) hud->ClickBtnMap(nullptr, 0);
    });
    bind(btnSetting.Get(), [self] {
        if (self.Get())
            if (UIController* ui = UIController::Instance()) ui->InitUISetting(nullptr);
    });
    bind(btnFashion.Get(), open(&UIController::InitUIFashion));
    bind(btnMiniGame.Get(), open(&UIController::InitUISelectMiniGame));
    bind(btnDevice.Get(), [self] {
        if (self.Get())
            if (UIController* ui = UIController::Instance()) ui->InitUIAchievement();
    });
    bind(btnSocial.Get(), [self] {
        MapButtonController* hud = self.Get();
        if (!hud) return;
        if (engine::GameObject* dot = hud->imgNoticeSocial.Get()) dot->SetActive(false);
        if (UIController* ui = UIController::Instance()) ui->InitSocial();
    });
    bind(btnPiggyBank.Get(), open(&UIController::InitUIPiggyBank));
    bindView(btnDailyReward.Get(), open(&UIController::InitUIDailyReward));
    bindView(btnHappiness.Get(), open(&UIController::InitUIHappiness));
    bindView(btnSeasonPass.Get(), [self] {
        if (self.Get())
            if (UIController* ui = UIController::Instance()) ui->OpenPopupWindows("Moulds/UI/Map/UISeasonPass");
    });
    bindView(btnEventRacing.Get(), open(&UIController::InitUIEventRacing));
    bindView(btnEventEmergencyRush.Get(), open(&UIController::InitUIEventEmergencyRush));
    bindView(btnEventWinStreak.Get(), open(&UIController::InitUIWinStreak));
    bindView(btnStarterPack.Get(), open(&UIController::InitUIStarterPack));
    bindView(btnSpecialOffer.Get(), open(&UIController::InitUISpecialOffer));
    bindView(btnNoAds.Get(), open(&UIController::InitUINoAds));
    bindView(btnNewBeginning.Get(), open(&UIController::InitUINewBeginning));
    bindView(btnDontGiveUp.Get(), open(&UIController::InitUIDontGiveUp));
    const auto arrow = [self](bool right, bool up) {
        return [self, right, up] {
            if (MapButtonController* hud = self.Get()) hud->ClickArrow(right, up);
        };
    };
    bind(btnArrowUpRight.Get(), arrow(true, true));
    bind(btnArrowDownRight.Get(), arrow(true, false));
    bind(btnArrowUpLeft.Get(), arrow(false, true));
    bind(btnArrowDownLeft.Get(), arrow(false, false));
}

void MapButtonController::UnbindTaps() {
    for (engine::Button* button : {btnPlay.Get(), btnMapNavigation.Get(), btnSetting.Get(), btnFashion.Get(),
                                   btnMiniGame.Get(), btnDevice.Get(), btnSocial.Get(), btnPiggyBank.Get(),
                                   btnArrowUpRight.Get(), btnArrowDownRight.Get(), btnArrowUpLeft.Get(),
                                   btnArrowDownLeft.Get()})
        if (button) button->onClick.Clear();
    for (MapButtonBase* view : {btnDailyReward.Get(), btnHappiness.Get(), btnSeasonPass.Get(), btnEventRacing.Get(),
                                btnEventEmergencyRush.Get(), btnEventWinStreak.Get(), btnStarterPack.Get(),
                                btnSpecialOffer.Get(), btnNoAds.Get(), btnNewBeginning.Get(), btnDontGiveUp.Get()})
        if (view) view->RemoveAllListeners();
}

void MapButtonController::ClickBtnMap(std::function<void()> action, int idNewHos) {
    if (UIController* opener = UIController::Instance())
        opener->InitUIMapNavigation({}, nullptr, std::move(action), idNewHos);
}

void MapButtonController::ClickWarningDecor() {
    if (UIController* opener = UIController::Instance()) opener->InitUIAchievement();
}

}  // namespace game
