// The level popup's panels: the difficulty selector and its state machine, the goal row, the goal and
// unlock bubbles, the reward information and booster panels, the win-streak panel, the ad-boost
// badges and the tutorial check.
#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/SellectLevel.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeButtonAds.h"

namespace game {
namespace {

// An index past the end does nothing, so a layout with a shorter list still works.
void ShowAt(const std::vector<engine::Handle<engine::GameObject>>& list, std::size_t i, bool on) {
    if (i < list.size()) game::Show(list[i].Get(), on);
}
// Gives null for an index outside the list, which lets callers pass computed values such as
// Difficult - 1 unchecked. The pointer goes into the vector, so use it before the list changes.
const engine::Sprite* At(const std::vector<engine::Sprite>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}
// A null sprite leaves the current picture in place, so a gap in a sprite list does not blank the
// image.
void SetSprite(engine::Image* image, const engine::Sprite* sprite) {
    if (image && sprite) image->SetSprite(*sprite);
}
void Fill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}
using game::PlayAuthoredClip;
// Overload for buttons that forwards to the game-wide version for objects. The using line above is
// needed: without it this overload would hide that version inside the unnamed namespace, and the
// call below would not find it.
void PlayAuthoredClip(engine::Button* button, const char* clip) {
    if (button) PlayAuthoredClip(button->gameObject(), clip);
}
// Text without a TextStyle component keeps its look.
void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (auto* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

const TableLevelUnlockFeature* Unlocks() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableLevelUnlockFeature : nullptr;
}
// Takes a pointer to the table's field, so callers name the unlock they mean. Without the config
// nothing counts as reached.
bool Reached(int TableLevelUnlockFeature::*field) {
    const TableLevelUnlockFeature* unlocks = Unlocks();
    return unlocks && GameUtils::CheckUnlockFeature(unlocks->*field);
}
// The config switch that makes the goal follow the difficulty. LoadGoalLevel and both tutorial
// checks for "Dificult" depend on it.
bool ByDifficulty() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->tableGameConfig.ControlObjDifficult == 1;
}

}  // namespace

// --- difficulty ---

void SellectLevel::SetUIDifficult() {
    // Both tables share their rows: 0 to 2 are difficulties 1 to 3 with all three unlocked, 3 and
    // 4 are difficulties 1 and 2 with two unlocked, and 5 is a single difficulty, where neither
    // arrow is active. Row 0, for example, lights up but not down.
    const bool upActive[6] = {true, true, false, true, false, false};
    const bool downActive[6] = {false, true, true, false, true, false};
    const auto arrows = [&](int row) {
        SetSprite(imgUp.Get(), At(sprUp, upActive[row] ? 0 : 1));
        SetSprite(imgDown.Get(), At(sprDown, downActive[row] ? 0 : 1));
    };
    // The first lock is hidden for any valid maximum. With a maximum of 2 the second lock goes too
    // and the third stays.
    if (MaxDifficult >= 1 && MaxDifficult <= 3) {
        ShowAt(lstLockDiff, 0, false);
        ShowAt(lstLockDiff, 1, MaxDifficult < 2);
        ShowAt(lstLockDiff, 2, MaxDifficult < 3);
    }
    // With one difficulty unlocked just the arrows change; the fills, pictures and reward icon
    // keep what they had.
    if (MaxDifficult == 1) {
        arrows(5);
    } else if ((MaxDifficult == 3 || MaxDifficult == 2) && Difficult >= 1 && Difficult <= MaxDifficult) {
        // Example: maximum 2 and difficulty 2 give row 4, with down active and up not; maximum 3
        // and difficulty 2 give row 1, with both active.
        const int row = MaxDifficult == 3 ? Difficult - 1 : (Difficult == 1 ? 3 : 4);
        arrows(row);
        Fill(imgDifficult2.Get(), Difficult >= 2 ? 1.f : 0.f);
        Fill(imgDifficult3.Get(), Difficult >= 3 ? 1.f : 0.f);
        SetSprite(btnInforReward ? btnInforReward->gameObject()->GetComponent<engine::Image>() : nullptr,
                  At(sprInforReward, Difficult - 1));
        // The six difficulty pictures are grouped by choice: difficulty 1 uses picture 0,
        // difficulty 2 uses 1 and 2, and difficulty 3 uses 3, 4 and 5. This table gives the first
        // of each group; its entry 0 is padding so that Difficult can index it directly.
        static const int kFirst[4] = {0, 0, 1, 3};
        SetSprite(imgDifficult1.Get(), At(lstimgDifficult, kFirst[Difficult]));
        if (Difficult >= 2) SetSprite(imgDifficult2.Get(), At(lstimgDifficult, Difficult == 2 ? 2 : 4));
        if (Difficult == 3) SetSprite(imgDifficult3.Get(), At(lstimgDifficult, 5));
        SetSprite(iconReward.Get(), At(lstIconReward, Difficult - 1));
    }
    if (engine::Image* icon = iconReward.Get()) icon->SetNativeSize();
    // This method runs again on each change of difficulty, so the flag keeps the three buttons
    // from being connected again; otherwise one tap would run its handler several times. Levels
    // that are not normal leave these buttons unbound here.
    if (GameUtils::IsLevelNormal() && !boundDifficulties_) {
        boundDifficulties_ = true;
        engine::Handle<SellectLevel> self(this);
        const auto bind = [self](engine::Button* button, void (SellectLevel::*method)()) {
            if (button)
                button->onClick.Connect([self, method] {
                    if (SellectLevel* p = self.Get()) (p->*method)();
                });
        };
        bind(btnD1.Get(), &SellectLevel::ClickD1);
        bind(btnD2.Get(), &SellectLevel::ClickD2);
        bind(btnD3.Get(), &SellectLevel::ClickD3);
    }
}

// The one path by which the buttons change the choice. Difficult must be stored first, because the
// two refreshes read it: SetUIDifficult for the panel and LoadGoalLevel for the goal. GameSetting
// is told last.
void SellectLevel::ChangeDifficult(int value) {
    Difficult = value;
    SetUIDifficult();
    LoadGoalLevel();
    GameSetting::DifficultLevel(Difficult);
}

void SellectLevel::UpDifficult() {
    ClickSound();
    // At (or, from an old save, above) the unlocked maximum the choice cannot rise.
    if (Difficult >= MaxDifficult) {
        // Shakes the first lock the player has not reached yet: the second difficulty's before the
        // third's. If both levels are reached, nothing plays and the choice simply stays.
        if (!Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_2))
            PlayAuthoredClip(btnD2.Get(), "lock");
        else if (!Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_3))
            PlayAuthoredClip(btnD3.Get(), "lock3");
        return;
    }
    PlayEffect(effectUp);
    // The clip is picked from the old value, so it has to come before the change: from 1 it is
    // "D2Up", from 2 "D3Up".
    PlayAuthoredClip(objDifficult.Get(), Difficult >= 2 ? "D3Up" : "D2Up");
    ChangeDifficult(Difficult + 1);
    // Sent after the change, so it reports the new difficulty: a step from 1 to 2 logs 2.
    ByteBrewTracking::CustomEventTracking("ClickUpDifficult", {{"Difficult", std::to_string(Difficult)}});
}

void SellectLevel::DownDifficult() {
    ClickSound();
    if (Difficult <= 1) return;
    PlayEffect(effectDown);
    // Again chosen from the old value: 3 to 2 plays "D3Down", 2 to 1 plays "D2Down".
    PlayAuthoredClip(objDifficult.Get(), Difficult == 3 ? "D3Down" : "D2Down");
    ChangeDifficult(Difficult - 1);
    ByteBrewTracking::CustomEventTracking("ClickDownDifficult", {{"Difficult", std::to_string(Difficult)}});
}

// Difficulty 1 has no lock to check. From 3 this drops two steps at once, which has its own clip,
// "ShowD3". Unlike the arrows, the direct buttons send no tracking event.
void SellectLevel::ClickD1() {
    ClickSound();
    if (Difficult <= 1) return;
    PlayEffect(effectDown);
    PlayAuthoredClip(objDifficult.Get(), Difficult == 3 ? "ShowD3" : "D2Down");
    ChangeDifficult(1);
}

void SellectLevel::ClickD2() {
    ClickSound();
    // Two gates must both pass, the popup's own maximum and the player's unlock level. Failing
    // either one shows the unlock bubble and leaves the choice alone.
    if (MaxDifficult < 2 || !Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_2)) {
        TapLocked(2);
        return;
    }
    if (Difficult == 2) return;
    // Difficulty 2 can be reached from either side, so the glow and the clip depend on where the
    // choice was.
    PlayEffect(Difficult == 3 ? effectDown : effectUp);
    PlayAuthoredClip(objDifficult.Get(), Difficult == 3 ? "D3Down" : "D2Up");
    ChangeDifficult(2);
}

void SellectLevel::ClickD3() {
    ClickSound();
    if (MaxDifficult < 3 || !Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_3)) {
        TapLocked(3);
        return;
    }
    if (Difficult == 3) return;
    PlayEffect(effectUp);
    // From 1 this is a jump of two steps and plays "ShowD2"; from 2 it is the ordinary "D3Up".
    PlayAuthoredClip(objDifficult.Get(), Difficult <= 1 ? "ShowD2" : "D3Up");
    ChangeDifficult(3);
}

// Shakes the lock and toggles the unlock bubble. idClick remembers whose bubble is open: a second
// tap on the same lock closes it, while a tap on the other lock moves it there with new text.
void SellectLevel::TapLocked(int which) {
    PlayAuthoredClip(which == 2 ? btnD2.Get() : btnD3.Get(), which == 2 ? "lock" : "lock3");
    // The pending timer must go first, or it would close the new bubble early. Tap one lock at 0 s
    // and the other at 1 s: the old timer would fire at 1.5 s, while the new one fires at 2.5 s.
    CancelInvoke("Hide");
    if (idClick == which) {
        idClick = 0;
        Hide();
        return;
    }
    idClick = which;
    engine::GameObject* bubble = BubbleBoost.Get();
    engine::GameObject* panel = objDifficult.Get();
    if (bubble && panel) {
        const bool upgrade = GameUtils::IsControlUpgrade();
        const engine::Vec3 at = panel->transform().localPosition();
        // The offset is added to the panel's local position and depends on the lock tapped and on
        // upgrade control. With the panel at y -100 and no upgrade control, the third lock's
        // bubble sits at y 120.
        const engine::Vec3 offset = which == 2
                                        ? (upgrade ? engine::Vec3{50, 20, 0} : engine::Vec3{0, 140, 0})
                                        : (upgrade ? engine::Vec3{50, 130, 0} : engine::Vec3{0, 220, 0});
        bubble->transform().SetLocalPosition(at + offset);
        bubble->SetActive(true);
        PlayAuthoredClip(bubble, "showBubbleinfor");
    }
    const TableLevelUnlockFeature* unlocks = Unlocks();
    // The level put into the text is the table's unlock level, or 0 if the config is not there.
    const int level =
        unlocks ? (which == 2 ? unlocks->Level_unlock_Difficutl_2 : unlocks->Level_unlock_Difficutl_3) : 0;
    I18nExtension::SetTextI18n(txtBubble.Get(), "Unlock_boost", {{"0", std::to_string(level)}});
    engine::Handle<SellectLevel> self(this);
    // The name has to match the one given to CancelInvoke above, as that is how the timer is found
    // again.
    Invoke(
        "Hide",
        [self] {
            if (SellectLevel* p = self.Get()) p->Hide();
        },
        kBubbleSeconds);
}

// Clears idClick as well as the bubble, so that after a timed close the next tap on the same lock
// opens the bubble instead of counting as the closing tap. The map is notified only while its
// button controller is active.
void SellectLevel::Hide() {
    idClick = 0;
    game::Show(BubbleBoost.Get(), false);
    MapButtonController* hud = MapButtonController::Instance();
    if (hud && hud->isActiveAndEnabled())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

// --- goal row ---

void SellectLevel::LoadGoalLevel() {
    const bool minigame = GameUtils::IsMinigameEndless();
    auto hideGoal2 = [&] {
        if (btnGoal2) btnGoal2->gameObject()->SetActive(false);
    };
    // Goal1 is shown unless the config ties the goal to the difficulty. Then the goal of the
    // chosen difficulty is stored in GoalLevel and shown: goals 10, 15 and 20 at difficulty 2 give
    // 15. A difficulty other than 2 or 3 falls back to Goal1.
    int shown = GameSetting::Goal1;
    if (ByDifficulty()) {
        GameSetting::GoalLevel = Difficult == 3   ? GameSetting::Goal3
                                 : Difficult == 2 ? GameSetting::Goal2
                                                  : GameSetting::Goal1;
        shown = GameSetting::GoalLevel;
    }
    engine::Image* type = imgType.Get();
    // The type's number is not its index in lstType: type 1 uses picture 0, type 2 picture 3 and
    // type 3 picture 2. Other types leave the icon and number alone.
    if (GameSetting::Type == 3) {
        SetSprite(type, At(lstType, 2));
        if (txtType) txtType->SetText(std::to_string(shown));
    } else if (GameSetting::Type == 1) {
        if (minigame) {
            hideGoal2();
        } else {
            SetSprite(type, At(lstType, 0));
            if (txtType) txtType->SetText(std::to_string(shown));
        }
    } else if (GameSetting::Type == 2) {
        SetSprite(type, At(lstType, 3));
        if (type) {
            // The size is reset to the sprite's own before the object is scaled down to three
            // quarters.
            type->SetNativeSize();
            type->gameObject()->transform().SetLocalScale({0.75f, 0.75f, 1});
        }
        if (txtType) txtType->SetText(std::to_string(shown));
    }

    engine::Image* mode = imgMode.Get();
    const auto header = [&](int sprite, const char* style) {
        SetSprite(imgHeader.Get(), At(lstHeader, sprite));
        Style(txtLevel.Get(), style);
    };
    // The mode picks the icon and number of the first slot together with the header and caption
    // style. An unknown mode changes none of them.
    switch (GameSetting::Mode) {
        case 0:
            SetSprite(mode, At(lstMode, 0));
            if (txtMode) txtMode->SetText(std::to_string(GameSetting::Cus));
            header(0, "ButtonGreenUpgrade");
            // typeLose holds mode and type in one number: types 1 and 2 give 1 and 2 here, and 3
            // and 4 in mode 1.
            if (GameSetting::Type == 2) DontGiveUpManager::typeLose = 2;
            if (GameSetting::Type == 1) DontGiveUpManager::typeLose = 1;
            break;
        case 1:
            SetSprite(mode, At(lstMode, 1));
            // The cast cuts off the fraction, so 90.7 is shown as "90s".
            if (txtMode) txtMode->SetText(std::to_string(static_cast<int>(GameSetting::Time)) + "s");
            header(1, "ButtonYellowUpgrade");
            if (GameSetting::Type == 2) DontGiveUpManager::typeLose = 4;
            if (GameSetting::Type == 1) DontGiveUpManager::typeLose = 3;
            break;
        // This mode has a single goal, so the type's icon and Goal1 move into the first slot and
        // the second button is hidden. The number here is Goal1 whatever the difficulty.
        case 5:
            if (GameSetting::Type == 3) SetSprite(mode, At(lstType, 2));
            if (GameSetting::Type == 2) SetSprite(mode, At(lstMode, 0));
            if (GameSetting::Type == 1) SetSprite(mode, At(lstType, 0));
            if (txtMode) txtMode->SetText(std::to_string(GameSetting::Goal1));
            header(0, "ButtonGreenUpgrade");
            hideGoal2();
            if (type) type->gameObject()->SetActive(false);
            break;
        // Goal3 is displayed as a number of seconds in this mode, not as the goal of the third
        // difficulty.
        case 6:
            SetSprite(mode, At(lstMode, 2));
            if (txtMode) txtMode->SetText(std::to_string(GameSetting::Goal3) + "s");
            header(1, "ButtonYellowUpgrade");
            hideGoal2();
            break;
        case 7:
            SetSprite(mode, At(lstMode, 4));
            if (mode) mode->gameObject()->transform().SetLocalScale({1, 1, 1});
            if (txtMode) txtMode->SetText("");
            header(0, "ButtonGreenUpgrade");
            hideGoal2();
            break;
        default:
            break;
    }
    // Done once after the switch, as the modes put sprites of different sizes into the same image.
    if (mode) mode->SetNativeSize();

    const bool c1 = GameSetting::Condition1 == 1, c2 = GameSetting::Condition2 == 1;
    // If either condition is set, both icons are set explicitly, so one left on in the layout is
    // turned off. With neither set, this block leaves the icons and the third button as they are.
    if (c1 || c2) {
        ShowAt(condition, 0, c1);
        ShowAt(condition, 1, c2);
        if (btnGoal3) btnGoal3->gameObject()->SetActive(true);
    }
}

// Button 1 describes the mode, button 2 the type and button 3 the conditions. A combination with
// no text of its own returns content, which holds the text of the last bubble shown.
std::string SellectLevel::GoalBubbleText(int button) {
    const int mode = GameSetting::Mode, type = GameSetting::Type;
    const std::string goal = std::to_string(GameSetting::Goal1);
    if (button == 1) {
        // The order of these tests matters for mode 5: type 2 is taken here, types other than 1 on
        // the next line, so the coin text after them is left with type 1.
        if (mode == 0 || (mode == 5 && type == 2)) return I18nExtension::GetTextI18n("SL_Cus1");
        if (mode == 1 || (mode == 5 && type != 1)) return I18nExtension::GetTextI18n("SL_time");
        if (mode == 5) return I18nExtension::GetTextI18n("SL_coin", {{"0", goal}});
        if (mode == 6) return I18nExtension::GetTextI18n("Timeup");
        if (mode == 7) return I18nExtension::GetTextI18n("EmergencyRush/Event_name1");
    } else if (button == 2) {
        if (type == 3) return I18nExtension::GetTextI18n("SL_Smile", {{"0", goal}});
        if (type == 2) return I18nExtension::GetTextI18n("SL_Cus2", {{"0", goal}});
        if (type == 1) return I18nExtension::GetTextI18n("SL_coin", {{"0", goal}});
    } else if (button == 3) {
        const bool c1 = GameSetting::Condition1 == 1, c2 = GameSetting::Condition2 == 1;
        // Both conditions together have their own text, so this test must come before the single
        // ones.
        if (c1 && c2) return I18nExtension::GetTextI18n("SL_notrash_nocus");
        if (c1) return I18nExtension::GetTextI18n("SL_Cus_leave");
        if (c2) return I18nExtension::GetTextI18n("SL_notrash");
    }
    return content;
}

void SellectLevel::ShowInforGoal(int which) {
    ClickSound();
    engine::Button* button = which == 1 ? btnGoal1.Get() : which == 2 ? btnGoal2.Get() : btnGoal3.Get();
    if (!button) return;
    // The button stays off while its bubble is up, so repeated taps cannot stack bubbles; the
    // callback passed to ShowBubbleReward turns it on again.
    button->SetInteractable(false);
    content = GoalBubbleText(which);
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The first button's bubble hangs from the button's parent when there is one; the other two
    // hang from the button itself.
    engine::GameObject* parent =
        which == 1 && button->gameObject()->parent() ? button->gameObject()->parent() : button->gameObject();
    const engine::Vec3 at = button->transform().position() + engine::Vec3{0, which == 1 ? 0.5f : 0.25f, 0};
    // The bubble may end after this popup is gone, so its callback keeps a handle and not the
    // pointer.
    engine::Handle<engine::Button> h(button);
    opener->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, parent, at, {}, {}, content,
                             [h] {
                                 if (engine::Button* b = h.Get()) b->SetInteractable(true);
                             });
}

// --- panels ---

void SellectLevel::FillRewardColumn(engine::GameObject* column, int row) {
    // Row 0 belongs to difficulty 1, row 1 to 2 and row 2 to 3. A row that datas does not have
    // leaves its column empty.
    engine::GameObject* entry = itemReward.Get();
    if (!column || !entry || row >= static_cast<int>(datas.size())) return;
    for (const GameRewardItem& reward : datas[static_cast<std::size_t>(row)].Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const bool gem = type == REWARD_TYPE::GEM;
        // The last column uses small icons throughout; the middle one uses them just for gems.
        const bool small = row == 2 || (row == 1 && gem);
        engine::GameObject* clone = engine::Instantiate(entry, column);
        if (!clone) continue;
        clone->SetActive(true);  // the template is hidden; its copy's parts are found once shown
        if (auto* icon = clone->GetComponentInChildren<engine::Image>()) {
            icon->SetSprite(GameUtils::GetRewardIcon(type, small ? REWARD_SIZE::SMALL : REWARD_SIZE::LARGE));
            icon->SetNativeSize();
        }
        // The first column leaves the wording to GameUtils. In the others a gem reward of 5 reads
        // "x5" and any other reward of 5 reads "5".
        if (auto* label = clone->GetComponentInChildren<engine::Text>())
            label->SetText(row == 0 ? GameUtils::GetRewardQuantityFormat(type, reward.quantity)
                                    : (gem ? "x" : "") + std::to_string(reward.quantity));
        if (row > 0) clone->transform().SetLocalScale({0.8f, 0.8f, 0});
        // Remembered so that CloseInforReward can destroy the copies; an entry left out of this
        // list would still be there at the next opening.
        lstReward.emplace_back(clone);
    }
}

void SellectLevel::PlayEffect(const engine::Handle<engine::GameObject>& effect) {
    if (engine::GameObject* fx = effect.Get()) {
        // The object may still be hidden from the layout, so it is switched on before its clip
        // starts.
        fx->SetActive(true);
        PlayAuthoredClip(fx, "play");
    }
}

void SellectLevel::LoadImgHeader() {
    // The position of a language here is also the index of its picture in lstHeaderInforReward, so
    // the two orders must stay the same.
    static const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese", "Thai"};
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    int picture = -1;
    for (int i = 0; i < 5; ++i)
        if (language == kLanguages[i]) picture = i;
    engine::Image* image = imgHeaderInforReward.Get();
    // An unlisted language leaves the index at -1, and At turns that into null, as it does for a
    // picture missing from the list. Null selects the text, so picture and text are not shown
    // together.
    const engine::Sprite* sprite = At(lstHeaderInforReward, picture);
    if (image) {
        image->gameObject()->SetActive(sprite != nullptr);
        if (sprite) image->SetSprite(*sprite);
    }
    if (engine::Text* text = txtHeaderInforReward.Get()) text->gameObject()->SetActive(sprite == nullptr);
}

void SellectLevel::ClickInforReward() {
    ClickSound();
    engine::GameObject* panel = InforReward.Get();
    if (!panel) return;
    auto* back = panel->GetComponent<engine::Button>();
    // The backdrop is the panel's own button. It is off from the start so that a quick second tap
    // cannot close the panel during its show clip.
    if (back) back->SetInteractable(false);
    panel->SetActive(true);
    LoadImgHeader();
    PlayAuthoredClip(panel, "ShowInforReward");
    engine::Handle<SellectLevel> self(this);
    if (back) {
        back->onClick.Clear();
        back->onClick.Connect([self] {
            if (SellectLevel* p = self.Get()) p->CloseInforReward();
        });
    }
    // Both delayed calls may fire after the popup is gone, so they go through the handle. With
    // animShow at 0.5 the backdrop accepts taps at 0.5 s, before this second clip starts at 0.85
    // s.
    engine::Tweens::DelayedCall(0.85f, [self] {
        if (SellectLevel* p = self.Get()) PlayAuthoredClip(p->InforReward.Get(), "txtZoom2");
    }).SetTarget(this);
    // Taps on the backdrop count once the panel has shown itself.
    engine::Tweens::DelayedCall(animShow, [self] {
        SellectLevel* p = self.Get();
        engine::GameObject* shown = p ? p->InforReward.Get() : nullptr;
        if (auto* b = shown ? shown->GetComponent<engine::Button>() : nullptr) b->SetInteractable(true);
    }).SetTarget(this);
    FillRewardColumn(objReward1.Get(), 0);
    FillRewardColumn(objReward2.Get(), 1);
    FillRewardColumn(objReward3.Get(), 2);
}

void SellectLevel::CloseInforReward() {
    ClickSound();
    engine::GameObject* panel = InforReward.Get();
    game::Show(panel, false);
    TopbarManager::ResetDefault();
    if (auto* back = panel ? panel->GetComponent<engine::Button>() : nullptr) back->onClick.Clear();
    // Copies that are already gone are skipped. The list is emptied afterwards, so the next
    // opening fills the columns from scratch and not on top of the old entries.
    for (const auto& clone : lstReward)
        if (engine::GameObject* object = clone.Get()) engine::Destroy(object);
    lstReward.clear();
    TutorialManage* tutorial = TutorialManage::Instance();
    // Closing the panel moves the player on to the "Dificult" tutorial, if it has not been done
    // and the second difficulty is reached. CheckShowTut opens this panel under the same
    // conditions, so that closing it leads here.
    if (tutorial && Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_2) &&
        !TutorialManage::HasTutorial("Dificult") && !GameUtils::IsMinigameEndless() && ByDifficulty())
        tutorial->InitStepTutorialMap(true, 5);
}

void SellectLevel::ShowInforAllBoost() {
    ClickSound();
    engine::GameObject* panel = bgInforAllBoost.Get();
    if (!panel) return;
    // Five above the popup's own order, so that the panel is drawn over it.
    if (auto* canvas = panel->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(orderInLayer + 5);
    panel->SetActive(true);
    if (auto* close = panel->GetComponent<engine::Button>()) {
        engine::Handle<SellectLevel> self(this);
        // Cleared before connecting, so opening the panel twice without closing it does not leave
        // two close handlers.
        close->onClick.Clear();
        close->onClick.Connect([self] {
            if (SellectLevel* p = self.Get()) p->CloseInforboost();
        });
    }
}

void SellectLevel::CloseInforboost() {
    ClickSound();
    engine::GameObject* panel = bgInforAllBoost.Get();
    if (!panel) return;
    panel->SetActive(false);
    if (auto* close = panel->GetComponent<engine::Button>()) close->onClick.Clear();
}

// Sets the streak panel from the saved win streak. In txtSllStreak entries 0 to 2 are the steps, 3
// the multiplier and 4 the reward text; objStreak has its own numbering.
void SellectLevel::SllStreak() {
    const auto text = [&](std::size_t i) {
        return i < txtSllStreak.size() ? txtSllStreak[i].Get() : nullptr;
    };
    // Filled before the branches, because the object at index 4 is shown on the early exits below.
    GameSetting::SetTextRewardWinStreakReward(text(4));
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush()) {
        ShowAt(objStreak, 4, true);
        return;
    }
    // The mirror image of the block after it: index 4 stands in for the streak display, so it is
    // on when 0 and 5 to 8 are off, and the other way round.
    if (!GameSetting::CanShowButtonWinStreak()) {
        ShowAt(objStreak, 0, false);
        ShowAt(objStreak, 4, true);
        for (std::size_t i = 5; i <= 8; ++i) ShowAt(objStreak, i, false);
        return;
    }
    ShowAt(objStreak, 0, true);
    ShowAt(objStreak, 4, false);
    for (std::size_t i = 5; i <= 8; ++i) ShowAt(objStreak, i, true);
    DataModel* model = DataManager::GetDataModel();
    // No data model counts as no streak, which gives the first of the four layouts.
    const int streak = model ? model->currency.WinStreak() : 0;
    // Writes three numbers in a row beginning at from: 1 gives 1, 2, 3.
    const auto steps = [&](int from, const char* s0, const char* s1, const char* s2) {
        const char* styles[3] = {s0, s1, s2};
        for (std::size_t i = 0; i < 3; ++i)
            if (engine::Text* t = text(i)) {
                t->SetText(std::to_string(from + static_cast<int>(i)));
                Style(t, styles[i]);
            }
    };
    const auto on = [&](std::initializer_list<std::size_t> shown, std::initializer_list<std::size_t> hidden) {
        for (std::size_t i : shown) ShowAt(objStreak, i, true);
        for (std::size_t i : hidden) ShowAt(objStreak, i, false);
    };
    // Steps already reached turn green. A streak of 0 shows 0, 1, 2 all blue, 1 shows 0 and 1
    // green with 2 blue, and 2 moves the window to 1, 2, 3 with 3 blue. From 3 on a multiplier
    // replaces the steps, such as "x3".
    if (streak <= 0) {
        on({1, 9, 10, 11}, {2, 3});
        steps(0, "ButtonBlueUpgrade", "ButtonBlueUpgrade", "ButtonBlueUpgrade");
    } else if (streak == 1) {
        on({1, 3, 11}, {2, 9, 10});
        steps(0, "ButtonGreenUpgrade", "ButtonGreenUpgrade", "ButtonBlueUpgrade");
    } else if (streak == 2) {
        on({1, 3}, {2, 9, 10, 11, 12});
        steps(1, "ButtonGreenUpgrade", "ButtonGreenUpgrade", "ButtonBlueUpgrade");
    } else {
        on({2, 3}, {1});
        if (engine::Text* t = text(3)) t->SetText("x" + std::to_string(streak));
    }
}

void SellectLevel::LoadUiGroupAdsUpgrade() {
    DataModel* model = DataManager::GetDataModel();
    const int chosen = model ? model->common.GetInt(kAdsUpgrade, 0) : 0;
    // The saved number is also the badge's index. Zero means no boost was chosen, so the loop
    // begins at 1 and does not touch slot 0. A saved 2 shows badge 2 and hides the others.
    for (std::size_t i = 1; i < upgradeButtonAds.size(); ++i) {
        ShowAt(upgradeButtonAds, i, static_cast<int>(i) == chosen);
        // The boost taken on the upgrade screen shows its size and writes its value for the level.
        engine::GameObject* badge = static_cast<int>(i) == chosen ? upgradeButtonAds[i].Get() : nullptr;
        if (auto* boost = badge ? badge->GetComponent<UpgradeButtonAds>() : nullptr) boost->LoadUiSelect();
    }
}

// Starts at most one map tutorial step: the checks run in order of priority and the first that
// fits returns. InitStepTutorial comes before them and runs whichever one is chosen.
void SellectLevel::CheckShowTut() {
    if (GameUtils::IsMinigameEndless()) return;
    TutorialManage* tutorial = TutorialManage::Instance();
    if (!tutorial) return;
    tutorial->InitStepTutorial(true, 15);
    const int level = GameData::OnGetLevel();
    if (GameUtils::IsControlUpgrade()) {
        if (level == 4 && !TutorialManage::HasTutorial("TutorialsMap14")) {
            tutorial->InitStepTutorialMap(true, 40);
            return;
        }
        if (level == 5 && !TutorialManage::HasTutorial("Upgrade6")) {
            tutorial->InitStepTutorialMap(true, 5);
            return;
        }
    }
    // A booster missing from the table counts as locked, so its tutorial is passed over.
    const auto unlocked = [](int boosterRow) {
        const BoostItemData* row = ConnectDB::dictBooster.Find(boosterRow);
        return row && GameUtils::CheckUnlockFeature(row->LevelUnlock);
    };
    // The order of the entries is their priority. The booster row and the tutorial step are
    // separate numbers: "Boost4_Map" checks row 9 but starts step 10, and "Boost3_Map" checks row
    // 10 but starts step 9.
    const struct {
        const char* key;
        int booster;
        int show;
    } boosts[] = {{"Boost1_Map", 6, 8}, {"Boost4_Map", 9, 10}, {"Boost3_Map", 10, 9}, {"Boost6_Map", 11, 11}};
    for (const auto& b : boosts)
        if (!TutorialManage::HasTutorial(b.key) && unlocked(b.booster)) {
            tutorial->InitStepTutorialMap(true, b.show);
            return;
        }
    const GameConfigManager* config = GameConfigManager::Instance();
    if (config && !TutorialManage::HasTutorial("TutorialsModeTime") &&
        level == config->tableGameConfig.ControlLevelTuttime) {
        tutorial->InitStepTutorialMap(true, 8);
        return;
    }
    // The last resort opens the reward panel and not a tutorial step; the step itself starts when
    // the player closes that panel.
    if (Reached(&TableLevelUnlockFeature::Level_unlock_Difficutl_2) &&
        !TutorialManage::HasTutorial("Dificult") && ByDifficulty())
        ClickInforReward();
}

}  // namespace game
