/*
 * Drives the in-level HUD from the GameSetting globals: goal progress, time left, mode and
 * condition icons, and the pause and stop buttons. A score enters through SetTextComplete, which
 * picks a layout by mode, works out the bar's target in percent, and animates bar and label
 * towards it. SetTextInfo takes the time or score of the running mode, and in two modes also moves
 * the difficulty on through the GameController. The HUD therefore writes game state as well, such
 * as collected keys and the current difficulty step. One-shot flags keep repeated calls from
 * replaying sounds or steps, and a single claimed instance does the listening.
 */
#include "game/level/UIGameplay.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelFraming.h"
#include "game/level/ModelBooster.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

namespace {

// True when the level has one goal, GoalLevel, instead of the three steps Goal1 to Goal3. Without
// a configuration manager the three-step rules apply.
bool SingleGoal() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->tableGameConfig.ControlObjDifficult == 1;
}

// An index outside the list gives null just as an empty handle does, so a caller needs one null
// test for both.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

std::string SpriteAt(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}

// An empty name keeps the picture already shown. Together with SpriteAt this means a sprite list
// that is too short changes nothing on screen.
void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

void KeySound() { Sound(&AudioManager::PlaySoundKey); }

// The HUD's text sizes are set for a layout at half our 1920 x 1080 design size.
constexpr int kFontScale = 2;

// The score that ends the current rush step. ControlPlus is moved on by LoadControllEvent; an
// index outside the goals gives 0, which ModeEmergencyRush takes as no ratio to compute.
int RushRung() {
    const auto& goals = GameSetting::Event_Goal;
    const int i = GameSetting::ControlPlus;
    return i >= 0 && i < static_cast<int>(goals.size()) ? goals[i] : 0;
}

}  // namespace

int UIGameplay::GoalOfLevel() { return SingleGoal() ? GameSetting::GoalLevel : GameSetting::Goal3; }

void UIGameplay::Awake() {
    // A second gameplay HUD is removed; the first keeps the claim.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_.Claim(this);
    // The time bar and the boosters' time-left images show their fill.
    for (engine::Image* fill : {_imgLvTime.Get(), _imgProcessFreeze.Get(), _imgProcessRobotService.Get(),
                                _imgProcessCleanMachine.Get()})
        if (fill) fill->SetType(engine::ImageType::Filled);
}

void UIGameplay::OnEnable() {
    // A HUD that lost the claim in Awake must not subscribe, or events would be handled twice.
    if (instance_.Get() != this) return;
    if (engine::Button* pause = btnPause.Get()) pause->onClick.Connect([this] { PauseGame(); });
    if (engine::Button* stop = btnStop.Get()) stop->onClick.Connect([this] { OnClickBtnStop(); });
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::ScaleIcontyleTopbar,
                    EventDispatcher::Handler(this, &UIGameplay::ScaleIconTyleAfterGoal), 0);
    bus.AddListener(EventName::UpdateUIScoreEventRacing,
                    EventDispatcher::Handler(this, &UIGameplay::UpdateScoreEventRacing), 0);
    EventManager::onUpdateUIBoost += Delegate<>(this, &UIGameplay::LoadInfoBoot);
    Show(groupText.Get(), false);
    // The icons start at zero size and stay invisible until ScaleIconTyleAfterGoal pops them up.
    for (engine::Image* icon :
         {At(_img_Icon, 0), At(_img_Icon, 1), At(_img_Condition, 0), At(_img_Condition, 1)})
        if (icon) icon->gameObject()->transform().SetLocalScale(engine::Vec3{0, 0, 0});
    // Squarer screens get 200 units taken off at the top and at the bottom: 1280 x 1024 (1.25) is
    // affected, 1024 x 768 (1.33) is not.
    if (engine::Screen::aspect() < 1.3f)
        if (auto* rect = engine::RectTransform::Of(gameObject())) {
            const engine::Vec2 max = rect->offsetMax();
            rect->SetOffsetMin({max.x, 200});
            rect->SetOffsetMax({max.x, -200});
        }
}

void UIGameplay::Start() {
    if (instance_.Get() != this) return;
    DataManagerEvent::onBoostChange += Delegate<>(this, &UIGameplay::OnBoostChange);
    // Start may not have run when the object is destroyed, so OnDestroy uses this flag to remove
    // the boost handler only if it was added.
    listening_ = true;
    SetTextComplete(0, true);
    CheckPosObjBoost();
    LoadInfoBoot();
    LoadInfoTopBar();
    // The room is framed around what the HUD covers, which is known once it is laid out.
    LevelFraming::FrameLevel();
}

void UIGameplay::OnDestroy() {
    // Stops only when another HUD holds the claim. If the claim is already empty the cleanup still
    // runs, so the buses are not left with handlers to this object.
    if (instance_.Get() != this && instance_.Get()) return;
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::ScaleIcontyleTopbar,
                       EventDispatcher::Handler(this, &UIGameplay::ScaleIconTyleAfterGoal));
    bus.RemoveListener(EventName::UpdateUIScoreEventRacing,
                       EventDispatcher::Handler(this, &UIGameplay::UpdateScoreEventRacing));
    EventManager::onUpdateUIBoost -= Delegate<>(this, &UIGameplay::LoadInfoBoot);
    if (listening_) DataManagerEvent::onBoostChange -= Delegate<>(this, &UIGameplay::OnBoostChange);
    if (engine::Button* pause = btnPause.Get()) pause->onClick.Clear();
    if (engine::Button* stop = btnStop.Get()) stop->onClick.Clear();
    engine::Tweens::Kill(this);
}

// --- Icons ---

void UIGameplay::LoadInfoTopBar() {
    SetModeGamePlay();
    SetTypeGamePlay();
    SetConditionGamePlay();
}

void UIGameplay::SetModeGamePlay() {
    engine::Image* goal = At(_img_Icon, 0);
    engine::Image* mode = At(_img_Icon, 1);
    if (goal)
        goal->gameObject()->transform().SetLocalPosition({-170, GameUtils::IsEndLess() ? 20.f : 35.f, 0});
    auto place = [&](int sprite, float x, bool timeBar) {
        SetSprite(mode, SpriteAt(_Spr_Icon, sprite));
        if (mode) mode->gameObject()->transform().SetLocalPosition({x, 0, 0});
        Show(_imgLvTime.Get(), timeBar);
    };
    // A mode without a case keeps the icon, its place and the time bar as they were.
    switch (GameSetting::Mode) {
        case 0:
            place(5, -35, false);
            break;
        case 1:
            place(3, -45, true);
            // The full time, kept as the divisor for the bar's fill in SetTextInfo.
            _MaxTime = GameSetting::Time;
            break;
        case 6:
            Show(At(_GRMinigame, 0), true);
            place(0, -45, true);
            _MaxTime = GameSetting::Time;
            break;
        default:
            break;
    }
}

void UIGameplay::SetTypeGamePlay() {
    engine::Image* goal = At(_img_Icon, 0);
    switch (GameSetting::Type) {
        case 3:
            SetSprite(goal, SpriteAt(_Spr_Icon, 1));
            break;
        case 2:
            SetSprite(goal, SpriteAt(_Spr_Icon, 4));
            break;
        case 1:
            if (GameUtils::IsEndLess()) {
                SetSprite(goal, SpriteAt(_Spr_Icon, 6));
            } else if (GameUtils::IsMinigameEndless()) {
                SetSprite(goal, SpriteAt(_Spr_Icon, 3));
                if (goal) {
                    if (auto* rect = engine::RectTransform::Of(goal->gameObject()))
                        rect->SetSizeDelta({90, 90});
                    // Replaces the position SetModeGamePlay has just given this icon, so
                    // LoadInfoTopBar has to call that method first.
                    goal->gameObject()->transform().SetLocalPosition({-175, 20, 0});
                }
            } else {
                SetSprite(goal, SpriteAt(_Spr_Icon, 0));
            }
            break;
        default:
            break;
    }
}

void UIGameplay::SetConditionGamePlay() {
    for (int i = 0; i < 2; ++i) {
        engine::Image* icon = At(_img_Condition, i);
        // A condition counts as on only at exactly 1.
        const bool on = (i == 0 ? GameSetting::Condition1 : GameSetting::Condition2) == 1;
        Show(icon, on);
        if (on) {
            SetSprite(icon, SpriteAt(_Spr_Condition, i));
        }
    }
}

// --- Goal progress ---

void UIGameplay::SetTextComplete(int value, bool updateUI) {
    if (GameUtils::IsEndLess())
        ModeEndLess(value, updateUI);
    else if (GameUtils::IsMinigameEndless())
        ModeMinigameEndless(value, updateUI);
    else if (GameUtils::IsEventEmergencyRush())
        ModeEmergencyRush(value, updateUI);
    else
        ModeNormal(value, updateUI);
}

void UIGameplay::ShowSeasonalArt(const char* name) {
    DecorEvent* decor = _decorEvent.Get();
    if (!decor) return;
    decor->objectName = name;
    decor->SetDecorEvent();
}

void UIGameplay::ModeNormal(int value, bool updateUI) {
    Show(GrComplete.Get(), true);
    Show(grInfo.Get(), true);
    SetSprite(topbar.Get(), SpriteAt(_Spr_Topbar, 0));
    ShowSeasonalArt("imgEventTopbarGP1");
    const int goal = GoalOfLevel();
    // A score of 0 keeps the previous percent. The casts matter, as 30 of 120 would be 0 in whole
    // numbers instead of 0.25.
    if (value >= 1 && goal > 0) percent = static_cast<float>(value) / static_cast<float>(goal);
    // A small start stays visible: 5 of 100 gives 0.05 and is lifted to 0.1. Exactly 0 stays an
    // empty bar.
    if (percent > 0 && percent < 0.1f) percent = 0.1f;
    if (!updateUI) return;
    // Has to come before TweenBar, because it may correct percent to fit the goal marks and
    // TweenBar takes percent as its target.
    SetFinishGoal(value, 0);
    TweenBar(0.2f, value);
    const std::string suffix = SingleGoal() ? "/" + std::to_string(GameSetting::GoalLevel) : "";
    // Zero is written at once; other scores count up from the number on the label. The total after
    // the slash appears only with a single goal.
    if (value != 0)
        CountUp(value, suffix);
    else if (engine::Text* label = txtComplete.Get())
        label->SetText("0" + suffix);
    if (engine::ClipAnimation* light = lightTopbar.Get()) light->Play("AniLightTopbarGamePlay");
}

void UIGameplay::ModeEndLess(int value, bool updateUI) {
    Show(grInfo.Get(), false);
    SetSprite(topbar.Get(), SpriteAt(_Spr_Topbar, 1));
    ShowSeasonalArt("imgEventTopbarGP2");
    const int goal = GoalOfLevel();
    if (value > 0 && goal > 0) percent = static_cast<float>(value) / static_cast<float>(goal);
    Show(GrComplete.Get(), true);
    if (!updateUI) return;
    // In this mode the marks do not correct percent, so the bar heads for the plain ratio of score
    // to goal.
    SetFinishGoal(value, 1);
    TweenBar(0.44f, value);
    const std::string suffix = "/" + std::to_string(goal);
    if (value != 0)
        CountUp(value, suffix);
    else if (engine::Text* label = txtComplete.Get())
        label->SetText("0" + suffix);
    if (engine::ClipAnimation* light = lightTopbar.Get()) light->Play("AniLightTopbarGamePlay");
}

void UIGameplay::ModeMinigameEndless(int value, bool updateUI) {
    Show(GrComplete.Get(), false);
    if (!updateUI) return;
    Show(grInfo.Get(), false);
    SetSprite(topbar.Get(), SpriteAt(_Spr_Topbar, 1));
    // There is no progress bar in this mode; the bare score goes into the info text.
    if (engine::Text* info = txtInfor.Get()) info->SetText(std::to_string(value));
}

void UIGameplay::ModeEmergencyRush(int value, bool updateUI) {
    Show(GrComplete.Get(), false);
    // Stands before the updateUI test, so the label follows the score even on calls that leave the
    // bar alone.
    CountUp(value, "/" + std::to_string(RushRung()));
    Show(grInfo.Get(), true);
    SetSprite(At(_img_Icon, 1), SpriteAt(_Spr_Icon, 7));
    Show(_imgLvTime.Get(), false);
    Show(txtInfor.Get(), false);
    SetSprite(topbar.Get(), SpriteAt(_Spr_Topbar, 2));
    ShowSeasonalArt("imgEventTopbarGP3");
    if (!updateUI) return;
    const int rung = RushRung();
    // Measured against the current step, not the whole event. With goals 10 and 25, a score of 10
    // gives 1.0 on the first step and 0.4 once ControlPlus has moved to the second, so the bar
    // falls back when a step opens.
    if (value > 0 && rung > 0) percent = static_cast<float>(value) / static_cast<float>(rung);
    TweenBar(0.44f, value);
    if (engine::ClipAnimation* light = lightTopbar.Get()) light->Play("AniLightTopbarGamePlay");
}

void UIGameplay::TweenBar(float greenThreshold, int value) {
    engine::ProgressBar* bar = progressBar.Get();
    if (!bar) return;
    // The tween may outlive the HUD, so its callback holds a handle and looks up both HUD and bar
    // again on each update.
    engine::Handle<UIGameplay> self(this);
    engine::Tweens::Kill(bar);  // a newer score takes over the bar
    engine::Tweens::Float(bar->value(), percent, 1.f,
                          [self, greenThreshold, value](float v) {
                              UIGameplay* hud = self.Get();
                              engine::ProgressBar* b = hud ? hud->progressBar.Get() : nullptr;
                              if (!b) return;
                              // A bar standing at 0 jumps to 0.2 as soon as there is a score, and
                              // the next update follows the tween's own value again.
                              b->SetValue(b->value() == 0 && value != 0 ? 0.2f : v);
                              // Tests where the bar is now, not where it is heading, so the label
                              // changes while the bar passes the threshold. Nothing here changes
                              // it back when the bar drops.
                              if (b->value() > greenThreshold) {
                                  hud->fontComplete = "ButtonGreen";
                                  if (engine::Text* label = hud->txtComplete.Get())
                                      label->SetFontSize(20 * kFontScale);
                              }
                          })
        .SetClock(engine::Clock::Real)
        .SetTarget(bar);
}

void UIGameplay::CountUp(int to, const std::string& suffix) {
    engine::Text* label = txtComplete.Get();
    if (!label) return;
    const std::string shown = label->text();
    // The start is read back from the label: "45/120" gives 45, and an empty label gives 0. A
    // count cut short by a newer score therefore goes on from the number on screen.
    const int from = std::atoi(shown.substr(0, shown.find('/')).c_str());
    engine::Handle<engine::Text> target(label);
    // Without this the older count would keep writing its own numbers into the same label.
    engine::Tweens::Kill(label);
    engine::Tweens::Int(from, to, 0.5f,
                        [target, suffix](int n) {
                            if (engine::Text* t = target.Get()) t->SetText(std::to_string(n) + suffix);
                        })
        .SetClock(engine::Clock::Real)
        .SetTarget(label);
}

void UIGameplay::SetGoalMark(int mark, int sprite) {
    engine::Image* image = At(_img_Complete, mark);
    Show(image, true);
    SetSprite(image, SpriteAt(_Spr_Complete, sprite));
}

void UIGameplay::PlayClip(engine::Image* image, const char* clip) {
    if (!image) return;
    if (auto* anim = image->gameObject()->GetComponent<engine::ClipAnimation>()) anim->Play(clip);
}

// Sets the three goal marks and awards keys. modeGamePlay 0 is the normal layout and 1 the endless
// one; other values change nothing. The isFinish flags make sounds, clips and keys happen once per
// goal, however often the score is reported.
void UIGameplay::SetFinishGoal(int value, int modeGamePlay) {
    const bool single = SingleGoal();
    engine::Image* marks[3] = {At(_img_Complete, 0), At(_img_Complete, 1), At(_img_Complete, 2)};
    if (modeGamePlay == 1) {
        Show(marks[0], false);
        Show(marks[1], false);
        if (single) {
            Show(marks[2], false);
            // Tests the flag before the next line raises it; in the other order the sound would
            // never play.
            if (value >= GameSetting::GoalLevel && !isFinish3) KeySound();
            if (value >= GameSetting::GoalLevel) isFinish3 = true;
            return;
        }
        if (value < GameSetting::Goal3) {
            SetGoalMark(2, 1);
        } else if (!isFinish3) {
            KeySound();
            SetGoalMark(2, 3);
            PlayClip(marks[2], "Img_Goal3");
            // Assigned rather than added: in this mode the last goal is worth one key in total.
            GameSetting::collectedKey = 1;
            isFinish3 = true;
        }
        return;
    }
    if (modeGamePlay != 0) return;
    if (single) {
        for (engine::Image* m : marks) Show(m, false);
        if (value < GameSetting::GoalLevel) {
            SetSprite(marks[0], SpriteAt(_Spr_Complete, 0));
        } else {
            if (!isFinish1) PlayClip(marks[0], "Img_Goal1");
            SetSprite(marks[0], SpriteAt(_Spr_Complete, 2));
            isFinish1 = true;
        }
        return;
    }
    // Separate tests instead of an else chain, so one large payment settles all goals it passes.
    // With goals 50, 100 and 150, a jump from 0 to 160 marks all three in this call.
    if (value < GameSetting::Goal1) {
        SetGoalMark(0, 0);
        SetGoalMark(1, 1);
        // The second and third marks get their unreached picture only here, so they rely on an
        // early call with a score below Goal1, such as the zero that Start sends.
        SetGoalMark(2, 1);
        // Before the first goal the bar stops at 0.45, and from that goal on it stands at 0.65 or
        // more, whatever the real ratio. With goals at 80 and 150, a score of 75 would be 0.5 and
        // shows 0.45, while 80 would be 0.53 and shows 0.65.
        if (percent > 0.45f) percent = 0.45f;
    }
    if (value >= GameSetting::Goal1) {
        if (!isFinish1) PlayClip(marks[0], "Img_Goal1");
        SetGoalMark(0, 2);
        isFinish1 = true;
        if (percent < 0.65f) percent = 0.65f;
    }
    if (value >= GameSetting::Goal2) {
        if (!isFinish2) {
            KeySound();
            PlayClip(marks[1], "Img_Goal2");
            GameSetting::collectedKey = 1;
        }
        SetGoalMark(1, 3);
        isFinish2 = true;
    }
    if (value >= GameSetting::Goal3) {
        if (!isFinish3) {
            KeySound();
            SetGoalMark(2, 3);
            PlayClip(marks[2], "Img_Goal3");
            // Replaces the 1 set at the second goal, so reaching both goals gives two keys, not
            // three.
            GameSetting::collectedKey = 2;
        }
        isFinish3 = true;
    }
}

// --- Info and time ---

void UIGameplay::SetTimeBarSprite(int sprite) {
    SetSprite(_imgLvTime.Get(), SpriteAt(_Spr_proces, sprite));
    fontInfor = "ButtonBlue";
    if (engine::Text* info = txtInfor.Get()) info->SetFontSize(16 * kFontScale);
}

// What value means depends on the mode: time left in mode 1, the score in modes 6 and 7. Mode 0
// shows the text alone.
void UIGameplay::SetTextInfo(const std::string& text, float value, bool isLastOne) {
    // A level started without the goal popup's icon flight (closed early, or entered straight from the
    // map) still shows its goal, mode and conditions once play runs.
    if (!goalShown_) ScaleIconTyleAfterGoal(EventName::ScaleIcontyleTopbar, {});
    engine::Text* info = txtInfor.Get();
    engine::Image* mode = At(_img_Icon, 1);
    switch (GameSetting::Mode) {
        case 0: {
            fontInfor = "ButtonBlue";
            if (info) {
                info->SetText(text);
                info->SetFontSize(18 * kFontScale);
            }
            const TutorialManage* tutorial = TutorialManage::Instance();
            // The last-one sign is held back in a level that has a tutorial.
            Show(objLastOne.Get(), isLastOne && !(tutorial && tutorial->hasTutorial));
            break;
        }
        case 1: {
            if (info) info->SetText(text);
            // Without a full time the fill is 0, which avoids a division by zero and falls in the
            // last quarter below.
            const float f = _MaxTime > 0 ? value / _MaxTime : 0.f;
            if (engine::Image* bar = _imgLvTime.Get()) bar->SetFillAmount(f);
            // The bar changes its picture below a half and again below a quarter. With 120 as the
            // full time, that is just under 60 and just under 30. Each flag lets its change happen
            // once.
            if (f >= 0.25f && f < 0.5f && !ischeck) {
                ischeck = true;
                SetTimeBarSprite(0);
            }
            if (f >= 0 && f < 0.25f && !ischeck2) {
                ischeck2 = true;
                SetTimeBarSprite(1);
            }
            // Takes the flag by reference, so each of the two windows below warns once: the first
            // at 60 or less, the second at 30 or less. A level that starts at 45 gets its first
            // warning straight away.
            auto warn = [&](bool& given) {
                if (given) return;
                given = true;
                Sound(&AudioManager::PlaySoundCrcleYellowTime);
                PlayClip(mode, "img_Info");
            };
            if (value > 30 && value <= 60) warn(isClock);
            if (value > 8 && value <= 30) warn(isClock1);
            // From here the icon clip is started on each call, while the clock sound is started
            // just once.
            if (value <= 8) {
                PlayClip(mode, "img_Info");
                if (!playSoundClock) {
                    playSoundClock = true;
                    Sound(&AudioManager::PlaySoundTimeClock);
                }
            }
            break;
        }
        case 6: {
            fontInfor = "ButtonBlue";
            // This mode puts its text into the progress label, not the info label.
            if (engine::Text* label = txtComplete.Get()) label->SetText(text);
            float p = GameSetting::Goal3 > 0 ? value / static_cast<float>(GameSetting::Goal3) : 0.f;
            struct Mark {
                int goal;
                bool* shown;
                float p;
            };
            // Each entry ties a goal to its own flag and to the place on the bar where its mark
            // belongs. The flags are pointers so that the loop can raise the HUD's members.
            const Mark markList[] = {{GameSetting::Goal1, &isAni1, 0.6f},
                                     {GameSetting::Goal2, &isAni2, 0.8f},
                                     {GameSetting::Goal3, &isAni3, 1.f}};
            for (int i = 0; i < 3; ++i) {
                const Mark& m = markList[i];
                if (*m.shown || std::fabs(value - static_cast<float>(m.goal)) >= 1.f) continue;
                *m.shown = true;
                // Entry 0 of this list is the one SetModeGamePlay switches on for the mode, so the
                // marks begin at 1.
                engine::GameObject* mark = At(_GRMinigame, i + 1);
                Show(mark, true);
                if (mark)
                    if (auto* image = mark->GetComponent<engine::Image>()) {
                        SetSprite(image, SpriteAt(_Spr_Minigame, 1));
                        PlayClip(image, "img_Info");
                    }
                // In the call that reaches a goal the bar takes that mark's place instead of the
                // ratio: at 50 with goals 50, 100 and 150 it shows 0.6, not 0.33.
                p = m.p;
            }
            if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(p);
            Show(_imgLvTime.Get(), false);
            LoadControllPlus(value);
            break;
        }
        case 7:
            fontInfor = "ButtonBlue";
            LoadControllEvent(value);
            break;
        default:
            break;
    }
}

// --- Difficulty steps ---

void UIGameplay::LoadControllPlus(float value) {
    GameController* driver = GameController::Instance();
    auto* cus = driver ? driver->_CusController.Get() : nullptr;
    const float g1 = static_cast<float>(GameSetting::Goal1), g2 = static_cast<float>(GameSetting::Goal2),
                g3 = static_cast<float>(GameSetting::Goal3);
    // The opening step also waits until CusInit reports something other than 0.
    if (value < g1 && !isF1 && cus && cus->CusInit() != 0) {
        KeySound();
        isF1 = true;
        // Starts the count again, so the two later steps pass 1 and 2 to the controller.
        GameSetting::VariablePlus = 0;
        if (driver) driver->ControlPlusVariable(0);
    }
    if (value > g1 && value < g2 && !isF2) {
        KeySound();
        isF2 = true;
        GameSetting::VariablePlus += 1;
        if (driver) driver->ControlPlusVariable(GameSetting::VariablePlus);
    }
    if (value > g2 && value < g3 && !isF3) {
        KeySound();
        isF3 = true;
        GameSetting::VariablePlus += 1;
        if (driver) driver->ControlPlusVariable(GameSetting::VariablePlus);
    }
}

// Every step whose band the score has reached fires, in order, also when one payment crosses several.
void UIGameplay::LoadControllEvent(float value) {
    GameController* driver = GameController::Instance();
    auto* cus = driver ? driver->_CusController.Get() : nullptr;
    const auto& goals = GameSetting::Event_Goal;
    // Limited by the number of goals as well, which keeps goals[k - 1] below within the list.
    const int steps = std::min<int>(10, static_cast<int>(goals.size()));
    for (int k = 0; k < steps; ++k) {
        if (isE[k]) continue;
        // Step 0 depends on CusInit, not on the score; step k needs the goal before it. With goals
        // 10, 25 and 45, a score of 30 fires steps 0, 1 and 2.
        const bool reached = k == 0 ? cus && cus->CusInit() != 0 : value >= static_cast<float>(goals[k - 1]);
        // Leaves the loop rather than skipping ahead, so no step fires before the one below it.
        // While step 0 is held back, a high score opens nothing.
        if (!reached) return;
        isE[k] = true;
        if (driver) driver->ControlPlusEventMinigameEndless(k);
        // Moves RushRung to the next goal: after step 2 in the example above, the label and the
        // bar aim for 45.
        GameSetting::ControlPlus = k;
    }
}

// --- Events and buttons ---

void UIGameplay::ScaleIconTyleAfterGoal(EventName, std::any) {
    // Raised so that SetTextInfo does not call this again on its next update.
    goalShown_ = true;
    // Comes before the pops because it decides which condition icons are on, and the loop below
    // pops only the active ones.
    LoadInfoTopBar();
    SetTextComplete(0, true);
    engine::Image* goal = At(_img_Icon, 0);
    engine::Image* mode = At(_img_Icon, 1);
    if (engine::GameObject* group = groupText.Get()) {
        group->SetActive(true);
        if (auto* rect = engine::RectTransform::Of(group))
            rect->SetAnchoredPosition({SingleGoal() ? 90.f : 0.f, 0});
    }
    // Grows an icon from nothing through the given sizes, 0.1 seconds each. The goal icon
    // overshoots to 1.5, dips to 0.95 and settles at 1 after 0.3 seconds.
    auto pop = [](engine::Image* image, std::vector<float> stages) {
        if (!image) return;
        engine::GameObject* g = image->gameObject();
        g->transform().SetLocalScale({0, 0, 0});
        auto seq = engine::Tweens::NewSequence();
        for (float s : stages) seq.Append(engine::Tweens::Scale(g, s, 0.1f));
    };
    pop(goal, {1.5f, 0.95f, 1.f});
    std::vector<float> modeStages = {1.5f, 0.95f, 0.85f};
    // The last stage is the size the icon keeps: 0.85 as a rule, 0.7 in mode 0 through an extra
    // stage, and 1 in mode 7 by replacing the last one.
    if (GameSetting::Mode == 0) modeStages.push_back(0.7f);
    if (GameSetting::Mode == 7) modeStages.back() = 1.f;
    pop(mode, modeStages);
    for (int i = 0; i < 2; ++i)
        if (engine::Image* c = At(_img_Condition, i); c && c->gameObject()->activeSelf())
            pop(c, {1.2f, 0.76f, 0.8f});
    AnimUseBoost();
}

void UIGameplay::UpdateScoreEventRacing(EventName, std::any) {
    if (engine::Text* label = txtScoreEventRacing.Get())
        label->SetText(std::to_string(EventRacingManager::score));
}

void UIGameplay::PauseGame() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    // A click is ignored, without a sound, during a running tutorial, while already paused and
    // after the level has ended.
    if ((tutorial && tutorial->isTutorial) || GameSetting::isPauseGame || GameSetting::isEndGame) return;
    // With no controller the flag is raised directly, so the test above still turns away a second
    // click.
    if (GameController* driver = GameController::Instance())
        driver->PauseGame();
    else
        GameSetting::isPauseGame = true;
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIGamePause();
}

void UIGameplay::OnClickBtnStop() {
    ClickSound();
    // Without a controller or nurse controller the button makes its click sound and does nothing
    // else.
    if (GameController* driver = GameController::Instance())
        if (auto* nurse = driver->_NurseController.Get()) nurse->LoadAniRemoveAll();
}

}  // namespace game
