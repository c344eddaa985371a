/*
 * Drives the popup of a paused level, from filling its labels to settling boosters on the way out.
 * UpdateUI reads the saved volumes and the current level, and the toggle handlers write the
 * volumes back. Play and Close both resume the game first and then walk the same booster table,
 * one charging for what is armed and the other clearing it. Booster state is shared: each row
 * points at static flags in GameSetting and ManageBoostLevel, so a change here is seen by the
 * level at once. The slide tween has to be stopped before the popup hides, and each exit does so.
 */
#include "game/levelend/GamePauseController.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/AnimationEvents.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/map/TableHospitals.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// One pre-level booster as the pause popup spends it.
struct PauseSlot {
    BOOST_TYPE type;
    bool* active;
    // Pointer to member, so one row works on whichever panel is at hand: CheckMinusBoost applies
    // it to the popup's own manageBoost, OnClickBtnClose to ManageBoostLevel::Instance().
    bool ManageBoostLevel::*armed;
    bool* unlimited;
    // Goes to both tracking calls, while the field after it is sent only as the BoostName
    // parameter. The two spellings differ in some rows, so they can't be merged without changing
    // the reported data.
    const char* changeType;
    const char* name;
    void (DataFashionWeek::*fashionCredit)();
    // Null when no event follows the spend, as for DoubleRevenue, so it is tested before the call.
    void (*raise)();
};

// The spending order; Close disarms in its own order (kCloseOrder).
const PauseSlot kSlots[4] = {
    {BOOST_TYPE::Rocket, &GameSetting::isUsingRocket, &ManageBoostLevel::isUsingRocket,
     &ManageBoostLevel::isInfinityBoost1, "Boost_Double_Speed", "Double Speed",
     &DataFashionWeek::SetExcDoubleSpeed, &EventManager::RaiseOnUsingBoostRocketEvent},
    {BOOST_TYPE::DoctorSkill, &GameSetting::isUsingDoctorSkill, &ManageBoostLevel::isUsingDoctorSkill,
     &ManageBoostLevel::isInfinityBoost2, "Boost_DoctorSkill", "Boost_DoctorSkill",
     &DataFashionWeek::SetExcDoubleSkill, &EventManager::RaiseOnUsingBoostDoctorSkillEvent},
    {BOOST_TYPE::DoubleRevenue, &GameSetting::isUsingDoubleRevenue, &ManageBoostLevel::isUsingDoubleRevenue,
     &ManageBoostLevel::isInfinityBoost3, "Boost_Double_Earning", "Double_Earning",
     &DataFashionWeek::SetExcDoubleEarning, nullptr},
    {BOOST_TYPE::SuperMachine, &GameSetting::isUsingSuperMachine, &ManageBoostLevel::isUsingSuperMachine,
     &ManageBoostLevel::isInfinityBoost4, "Boost_Supper_Machine", "Supper_Machine",
     &DataFashionWeek::SetExcSuperMachine, &EventManager::RaiseOnUsingBoostSuperMachineEvent},
};
// These are indexes into kSlots, so reordering that table changes their meaning. Each index must
// appear once, or a slot would stay armed after Close.
constexpr int kCloseOrder[4] = {1, 2, 0, 3};  // DoctorSkill, DoubleRevenue, Rocket, SuperMachine

// Ids count from 1 and the rows from 0, so hospital 3 reads rows[2]. A missing config, a world map
// without a table or an id outside 1 to size gives an empty name instead of a bad read.
std::string HospitalName() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto* rows = config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    const int hospital = GameSetting::IDHospital();
    if (!rows || hospital < 1 || hospital > static_cast<int>(rows->size())) return {};
    return (*rows)[static_cast<size_t>(hospital - 1)].Name;
}

// The lambda takes unsigned char because toupper is undefined for negative values. It works byte
// by byte, so in the default C locale only a to z change and accented UTF-8 letters keep their
// case.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The native size is applied after the sprite, since the on and off pictures may differ in size.
void ShowToggle(engine::Image* image, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (!image) return;
    image->SetSprite(on ? onSprite : offSprite);
    image->SetNativeSize();
}

void Resume() {
    if (GameController* driver = GameController::Instance())
        driver->ResumeGame();
    else
        GameSetting::isPauseGame = false;  // a pause left behind by a driver that has gone
}

}  // namespace

// duplicate_ is set before the object is destroyed because the later lifecycle calls test it: a
// popup that failed to claim the instance never subscribes, and it skips the base class steps in
// OnEnable, OnDisable and OnDestroy.
void GamePauseController::Awake() {
    PopWindowsBase::Awake();
    if (!instance_.Claim(this)) {
        duplicate_ = true;
        engine::Destroy(gameObject());
    }
}

void GamePauseController::OnEnable() {
    if (duplicate_) return;
    PopWindowsBase::OnEnable();
    // The flag pairs each subscription with one removal, so repeated enabling can't add the
    // handler twice.
    if (!listening_) {
        EventManager::onCheckNotiMessageAIHelp += Delegate<>(this, &GamePauseController::ShowNotiMessage);
        listening_ = true;
    }
    // A message may have come in while the popup was not listening, so the badge is brought up to
    // date right away.
    ShowNotiMessage();
}

void GamePauseController::OnDisable() {
    if (listening_) {
        EventManager::onCheckNotiMessageAIHelp -= Delegate<>(this, &GamePauseController::ShowNotiMessage);
        listening_ = false;
    }
    if (!duplicate_) PopWindowsBase::OnDisable();
}

void GamePauseController::OnDestroy() {
    StopSlide();
    if (duplicate_) return;
    PopWindowsBase::OnDestroy();
}

// Buttons left unassigned are null and skipped. RemoveButtonEvents lists the same six buttons, so
// one added here has to be added there too, or its handler would outlive the cleanup.
void GamePauseController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    const std::pair<engine::Button*, void (GamePauseController::*)()> bindings[] = {
        {btnPlay.Get(), &GamePauseController::OnClickBtnPlay},
        {btnMusic.Get(), &GamePauseController::OnClickBtnMusic},
        {btnSound.Get(), &GamePauseController::OnClickBtnSound},
        {btnRestart.Get(), &GamePauseController::OnClickBtnRestart},
        {btnQuit.Get(), &GamePauseController::OnClickBtnQuit},
        {btnHelp.Get(), &GamePauseController::OnClickBtnHelp}};
    for (const auto& [button, handler] : bindings)
        if (button) button->onClick.Connect([this, handler] { (this->*handler)(); });
}

void GamePauseController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b :
         {btnPlay.Get(), btnMusic.Get(), btnSound.Get(), btnRestart.Get(), btnQuit.Get(), btnHelp.Get()})
        if (b) b->onClick.Clear();
}

void GamePauseController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    const std::string name = HospitalName();
    I18nExtension::SetTextI18n(txtHospitalName.Get(), "MapNavigation/" + name);
    if (GameUtils::IsEndLess()) {
        I18nExtension::SetTextI18n(txtLevel.Get(), "MapNavigation/EndLess_Mode");
    } else {
        // The upper-casing is done on the translated name, not on the key, because a changed key
        // would no longer find its translation.
        const std::string hospital = Upper(I18nExtension::GetTextI18n("MapNavigation/" + name));
        I18nExtension::SetTextI18n(txtLevel.Get(), "LevelPause",
                                   {{"0", std::to_string(GameData::OnGetLevel())}, {"1", hospital}});
    }
    // The toggles follow the stored volume, and anything above zero counts as on: 0.3 shows the on
    // sprite. Switching off and on again then stores 1.
    isMusicOn = AudioConstant::GetMusicVolume() > 0;
    isSoundOn = AudioConstant::GetSoundVolume() > 0;
    ShowToggle(imgMusic.Get(), isMusicOn, sprMusicOn, sprMusicOff);
    ShowToggle(imgSound.Get(), isSoundOn, sprSoundOn, sprSoundOff);
}

void GamePauseController::ShowNotiMessage() {
    if (engine::GameObject* badge = objMessage.Get()) badge->SetActive(AIHelpServiceManager::hasNewMessage);
}

void GamePauseController::OnClickBtnMusic() {
    isMusicOn = !isMusicOn;
    ShowToggle(imgMusic.Get(), isMusicOn, sprMusicOn, sprMusicOff);
    AudioConstant::SetMusicVolume(isMusicOn ? 1.f : 0.f);
    ClickSound();
}

void GamePauseController::OnClickBtnSound() {
    isSoundOn = !isSoundOn;
    ShowToggle(imgSound.Get(), isSoundOn, sprSoundOn, sprSoundOff);
    // Stored before ClickSound, so the click is requested under the new setting.
    AudioConstant::SetSoundVolume(isSoundOn ? 1.f : 0.f);
    ClickSound();
}

void GamePauseController::OnClickBtnHelp() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // A waiting message opens the conversation directly, and Reset comes only after the flag has
    // picked this branch. With no message the player gets the FAQ.
    if (AIHelpServiceManager::hasNewMessage) {
        AIHelpServiceManager::ShowConversationWithConfig();
        AIHelpServiceManager::Reset();
    } else {
        AIHelpServiceManager::ShowFAQsWithConfig();
    }
}

// Neither this nor the quit handler resumes or hides anything, so the level stays paused while the
// confirmation is open.
void GamePauseController::OnClickBtnRestart() {
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIRestartGameplay();
}

void GamePauseController::OnClickBtnQuit() {
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIQuitGameplay();
}

void GamePauseController::OnClickBtnPlay() {
    ClickSound();
    // Resumed before the boosters are charged, so the booster events raised below reach a running
    // level.
    Resume();
    CheckMinusBoost();
    if (UIGameplay* hud = UIGameplay::Instance()) hud->AnimUseBoost();
    // Raised on every Play, whether or not CheckMinusBoost has just raised it for a spent
    // SuperMachine, so its listeners have to cope with two calls in a row.
    EventManager::RaiseOnUsingBoostSuperMachineEvent();
    StopSlide();
    OnHide(true);
}

// Charges one unit for each slot that is active, armed in this panel and not unlimited. Both flags
// stay set, so the booster goes on working in the resumed level.
void GamePauseController::CheckMinusBoost() {
    const ManageBoostLevel* panel = manageBoost.Get();
    DataModel* model = DataManager::GetDataModel();
    if (!panel || !model) return;
    for (const PauseSlot& s : kSlots) {
        // A slot running unlimited costs nothing.
        if (!*s.active || !(panel->*s.armed) || *s.unlimited) continue;
        model->currency.MinusBoost(s.type, "Using_Gameplay", "PopupGamepause", 1, true);
        if (s.type == BOOST_TYPE::Rocket) model->achievement.UsingBoostFastTravel(1);
        // Rocket raises its event before the fashion week credit and the other slots after it,
        // which is why the call stands in two places.
        if (s.type == BOOST_TYPE::Rocket && s.raise) s.raise();
        (model->fashionWeek.*s.fashionCredit)();
        if (s.type != BOOST_TYPE::Rocket && s.raise) s.raise();
        model->happiness.AddTaskScore(3, 4, 1);
        // Read after the deduction, so the earlier amount is rebuilt by adding one: with 4 left
        // the event reports 5, 4 and a change of 1. This holds only while a slot costs a single
        // unit.
        const int after = model->currency.GetBoost(s.type);
        ByteBrewTracking::Instance()->TrackBoostChange(s.changeType, "GamePause", TYPE_ECONOMY::SPENT,
                                                       {{"valueBefor", std::to_string(after + 1)},
                                                        {"valueAfter", std::to_string(after)},
                                                        {"valueChange", "1"},
                                                        {"BoostName", s.name}});
        ByteBrewTracking::Instance()->TrackEventEmergencyRush(ByteBrewTracking::Params{}, "", "", "", "", "",
                                                              s.changeType, "", "");
    }
}

void GamePauseController::OnClickBtnClose() {
    Sound(&AudioManager::PlaySoundClickClose);
    Resume();
    if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) {
        for (int index : kCloseOrder) {
            const PauseSlot& s = kSlots[index];
            // An unlimited slot stays on: it was running before the pause.
            if (!(panel->*s.armed) || *s.unlimited) continue;
            // Both flags drop together. A booster that is active but not armed in this panel was
            // skipped above and keeps running.
            panel->*s.armed = false;
            *s.active = false;
        }
    }
    StopSlide();
    OnHide(true);
}

void GamePauseController::PlayAnimShowButton() {
    engine::RectTransform* column = groupButton.Get();
    if (!column) return;
    // Taken before the column is moved away, as it is where the slide ends. Only x is animated:
    // with a laid-out x of 40 the column runs from 230 to 40 in half a second, passing 40 slightly
    // because of OutBack, while y stays at 0.
    const engine::Vec2 laidOut = column->anchoredPosition();
    column->SetAnchoredPosition({kSlideFromX, 0});
    StopSlide();
    // The tween can outlive the column, so its lambdas hold a handle instead of the raw pointer.
    // Once the column is gone the getter returns 0 and the setter does nothing.
    engine::Handle<engine::RectTransform> target(column);
    twen1 = engine::Tweens::To<float>(
                column, [target] { return target ? target.Get()->anchoredPosition().x : 0.f; },
                [target](float x) {
                    if (engine::RectTransform* t = target.Get())
                        t->SetAnchoredPosition({x, t->anchoredPosition().y});
                },
                laidOut.x, kSlideDuration)
                .SetEase(engine::Ease::OutBack);
}

void GamePauseController::StopSlide() {
    if (twen1) twen1.Kill();
}

// Unlike Play and Close, this neither resumes the game nor touches the boosters; the caller has to
// settle both.
void GamePauseController::Destroy() {
    StopSlide();
    OnHide(true);
}

namespace {
// The variable exists for its initialiser, which registers the class during static initialisation.
// The strings are the names the registry knows the fields by, so renaming a member must not change
// its string unless the data that uses it changes too.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<GamePauseController>("GamePauseController")
        .Base<PopWindowsBase>()
        .Field("btnPlay", &GamePauseController::btnPlay)
        .Field("btnMusic", &GamePauseController::btnMusic)
        .Field("btnSound", &GamePauseController::btnSound)
        .Field("btnRestart", &GamePauseController::btnRestart)
        .Field("btnQuit", &GamePauseController::btnQuit)
        .Field("btnHelp", &GamePauseController::btnHelp)
        .Field("imgMusic", &GamePauseController::imgMusic)
        .Field("imgSound", &GamePauseController::imgSound)
        .Field("sprMusicOn", &GamePauseController::sprMusicOn)
        .Field("sprMusicOff", &GamePauseController::sprMusicOff)
        .Field("sprSoundOn", &GamePauseController::sprSoundOn)
        .Field("sprSoundOff", &GamePauseController::sprSoundOff)
        .Field("txtHospitalName", &GamePauseController::txtHospitalName)
        .Field("txtLevel", &GamePauseController::txtLevel)
        .Field("objMessage", &GamePauseController::objMessage)
        .Field("groupButton", &GamePauseController::groupButton)
        .Field("manageBoost", &GamePauseController::manageBoost);
    // The show animation finds this method by its string name, so the compiler won't notice if the
    // two drift apart.
    engine::AnimationEvents::Register<GamePauseController>("PlayAnimShowButton",
                                                           &GamePauseController::PlayAnimShowButton);
    return true;
}();
}  // namespace

}  // namespace game
