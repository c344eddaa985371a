// The HUD's booster half: in-level booster presses and looks, the running pre-level booster icons,
// the unlimited countdowns and the column's placement.
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/InLevelBoost.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/ModelBooster.h"
#include "game/level/UIGameplay.h"
#include "game/nurse/NurseMovement.h"
#include "game/popups/effects/EffectController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Looks up a slot in a widget list. An index outside the list and a handle whose object is gone
// both come back as null, so a layout may fill fewer slots than the code loops over.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

// Changes only the alpha and keeps the tint. A null image is ignored, so a result of At() can be
// passed straight in.
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// Hands out a reference, so the fallback has to be static: it must outlive the call when no data
// model is loaded. That fallback then fails IsStoredTime, and the countdowns treat the boost as
// never granted.
const std::string& InfiniteEnd(REWARD_TYPE type) {
    static const std::string none;
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.BoostInfiEnd(type) : none;
}

// World position of a button, or the origin when the layout has no such button, so a press still
// goes through without one.
engine::Vec3 PositionOf(const engine::Handle<engine::Button>& button) {
    const engine::Button* b = button.Get();
    return b ? b->gameObject()->transform().position() : engine::Vec3{};
}

// Tells "no end time stored" apart from "end time passed". CountTime gives -1 for an unreadable
// text and may give the same for a moment just gone by, so the countdowns ask this first;
// otherwise a boost that was never granted would be reset as expired.
bool IsStoredTime(const std::string& text) {
    DateTime t;
    return !text.empty() && DateTimeUtils::TryParseExactFormat(text, t);
}

// The booster flags in slot order: 0 Rocket, 1 DoubleRevenue, 2 SuperMachine, 3 DoctorSkill.
bool* ActiveFlag(int slot) {
    // Every slot outside 0 to 2 falls to DoctorSkill, so the pointer is never null and callers
    // dereference it without a test. It also means a wrong slot number goes unnoticed.
    switch (slot) {
        case 0:
            return &GameSetting::isUsingRocket;
        case 1:
            return &GameSetting::isUsingDoubleRevenue;
        case 2:
            return &GameSetting::isUsingSuperMachine;
        default:
            return &GameSetting::isUsingDoctorSkill;
    }
}

// The numbers in the flag names do not follow the slot order: slot 1 is isInfinityBoost3, slot 2
// is isInfinityBoost4 and slot 3 is isInfinityBoost2. Update() pairs flags and slots the same way,
// so change both together.
bool* InfinityFlag(int slot) {
    switch (slot) {
        case 0:
            return &ManageBoostLevel::isInfinityBoost1;
        case 1:
            return &ManageBoostLevel::isInfinityBoost3;
        case 2:
            return &ManageBoostLevel::isInfinityBoost4;
        default:
            return &ManageBoostLevel::isInfinityBoost2;
    }
}

}  // namespace

engine::Vec3 UIGameplay::RobotServicePosition() const { return PositionOf(btnRobotService); }

// The three click handlers only pass the booster type and the button's position to the shared
// press routine. Neither the count nor the look of the button is changed here.
void UIGameplay::ClickBtnBoostFreeze() { InLevelBoost::Press(BOOST_TYPE::Freeze, PositionOf(btnFreeze)); }
void UIGameplay::ClickBtnBoostRobotService() {
    InLevelBoost::Press(BOOST_TYPE::RobotService, PositionOf(btnRobotService));
}
void UIGameplay::ClickBtnBoostCleanMachine() {
    InLevelBoost::Press(BOOST_TYPE::CleanMachine, PositionOf(btnCleanMachine));
}

// Brings the button in line with isUsingFreeze, so the flag must be set or cleared before the
// call. Call it at both ends of the boost: a call with the flag on restarts the controller's
// freeze time and reports to the fashion week data again.
void UIGameplay::UsingBoostFreeze() {
    const bool on = GameSetting::isUsingFreeze;
    if (on) {
        if (GameController* driver = GameController::Instance())
            if (auto* cus = driver->_CusController.Get()) cus->ResetTimeUsingFreeze();
        if (DataModel* model = DataManager::GetDataModel()) model->fashionWeek.SetExcFreeze();
    }
    animFreeze = on ? "animation" : "idle";
    if (engine::Button* b = btnFreeze.Get()) b->SetInteractable(!on);
    Show(effBootFreeze.Get(), on);
    if (engine::Image* fill = _imgProcessFreeze.Get()) fill->gameObject()->SetActive(on);
}

// Same pattern as the freeze button, driven by isUsingRobotService: while the flag is on the
// button cannot be pressed and its effect and fill are visible.
void UIGameplay::UsingBoostRobotService() {
    const bool on = GameSetting::isUsingRobotService;
    if (on)
        if (DataModel* model = DataManager::GetDataModel()) model->fashionWeek.SetExcInstantCare();
    animRobotService = on ? "animation" : "idle";
    if (engine::Button* b = btnRobotService.Get()) b->SetInteractable(!on);
    Show(effBootRobotService.Get(), on);
    if (engine::Image* fill = _imgProcessRobotService.Get()) fill->gameObject()->SetActive(on);
}

// With the flag off, animCleanMachine keeps its last value here; UnlimitedCleanMachine puts it
// back to "idle" when the unlimited time runs out.
void UIGameplay::UsingBoostCleanMachine() {
    const bool on = GameSetting::isUsingCleanMachine;
    if (on) {
        animCleanMachine = "animation";
        if (DataModel* model = DataManager::GetDataModel()) model->fashionWeek.SetExcAutoBed();
    }
    if (engine::Button* b = btnCleanMachine.Get()) b->SetInteractable(!on);
    Show(effBootCleanMachine.Get(), on);
    if (engine::Image* fill = _imgProcessCleanMachine.Get()) fill->gameObject()->SetActive(on);
}

// Rewrites the three owned counts from the data model. Without a model the texts keep what they
// show, and a text the layout lacks is skipped.
void UIGameplay::UpdateBoostQuantity() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const std::pair<engine::Text*, BOOST_TYPE> counts[] = {{txtFreeze.Get(), BOOST_TYPE::Freeze},
                                                           {txtRobotService.Get(), BOOST_TYPE::RobotService},
                                                           {txtCleanMachine.Get(), BOOST_TYPE::CleanMachine}};
    for (const auto& [text, type] : counts)
        if (text) text->SetText(std::to_string(model->currency.GetBoost(type)));
}

// The counts are written after the buttons have loaded, so the texts end up with the model's
// current amounts.
void UIGameplay::LoadInfoBoot() {
    for (ModelBooster* model : {_freeze.Get(), _robotService.Get(), _cleanMachine.Get()})
        if (model) model->LoadInfo();
    UpdateBoostQuantity();
}

// Fits the backdrop to the number of running icons held in index: 100 units for each plus 25, so
// one icon gives a height of 125 and four give 425. With none running it is hidden.
void UIGameplay::SetSizeBlurBoost() {
    engine::Image* blur = imgBlur.Get();
    if (!blur) return;
    blur->gameObject()->SetActive(index > 0);
    if (index > 0)
        if (auto* rect = engine::RectTransform::Of(blur->gameObject()))
            rect->SetSizeDelta({110, static_cast<float>(index * 100 + 25)});
}

void UIGameplay::AnimUseBoost() {
    for (int slot = 0; slot < 4; ++slot) {
        engine::GameObject* icon = At(IconBoost, slot);
        // An icon that is already active was counted by an earlier call. Skipping it keeps index
        // equal to the number of visible icons, which the backdrop's height depends on.
        if (!*ActiveFlag(slot) || !icon || icon->activeSelf()) continue;
        ++index;
        icon->SetActive(true);
        Show(At(IconBoostFly, slot), true);
    }
    SetSizeBlurBoost();
    // The delayed steps hold a handle rather than this, because the level teardown can destroy the
    // HUD before they run.
    engine::Handle<UIGameplay> self(this);
    // The fly-in: a copy of each slot's fly object travels to its icon, which then lights up.
    engine::Tweens::DelayedCall(0.1f, [self] {
        UIGameplay* hud = self.Get();
        if (!hud) return;
        EffectController* effects = EffectController::Instance();
        // Runs over all four slots, not just the ones switched on above. A slot whose icon is
        // still inactive is sorted out on arrival in ArriveBoostIcon.
        for (int slot = 0; slot < 4; ++slot) {
            engine::GameObject* icon = At(hud->IconBoost, slot);
            if (!icon) continue;
            // Captures the handle and the slot by value, since this callback runs long after the
            // loop has ended and looks the HUD up again.
            auto arrive = [self, slot] {
                if (UIGameplay* h = self.Get()) h->ArriveBoostIcon(slot);
            };
            engine::GameObject* fly = At(hud->IconBoostFly, slot);
            if (fly && effects) {
                // The copy flies and the original only marks the starting point, so the layout's
                // own object never moves and is simply hidden.
                engine::GameObject* copy = engine::Instantiate(fly, fly->parent());
                copy->transform().SetPosition(fly->transform().position());
                fly->SetActive(false);
                effects->FlyObject(copy, copy->transform().position(), icon->transform().position(),
                                   kFlySeconds, kFlyDelay, arrive);
                continue;
            }
            // A layout without flying copies still gets the arrival: the glow and the unlimited mark.
            if (fly) fly->SetActive(false);
            // Waits 0.5 + 0.35 = 0.85 seconds, the same delay and flight time the flying copy is
            // given, so icons light up at the same pace in either layout.
            engine::Tweens::DelayedCall(kFlyDelay + kFlySeconds, arrive).SetTarget(hud);
        }
    }).SetTarget(this);
}

void UIGameplay::ArriveBoostIcon(int slot) {
    engine::GameObject* icon = At(IconBoost, slot);
    if (!icon) return;
    // The slot's boost is not running, or it ended while the copy was in the air. The icon moves
    // ahead of its siblings and gets no glow or unlimited mark.
    if (!icon->activeSelf()) {
        icon->SetAsFirstSibling();
        return;
    }
    // Makes the icon's background visible; ResetSlot sets it back to 0 when the boost ends.
    SetAlpha(At(imgBGBoost, slot), 1);
    if (engine::ParticleSystem* fx = At(lstEffectBoost, slot)) {
        fx->startSize = GameUtils::IsScreenIpad() ? 0.6f : 0.8f;
        fx->Play();
    }
    if (*InfinityFlag(slot)) Show(At(objInfinity, slot), true);
}

// Places the booster column by screen shape and hospital. A hospital not named in the matching
// band keeps the position from the layout. For example, an aspect of 1.78 falls in the middle
// band, so hospital 2 gets y -250 there; an aspect of 2.17 falls in the last one, where hospital 2
// gets y 0.
void UIGameplay::CheckPosObjBoost() {
    engine::GameObject* column = objBoost.Get();
    auto* rect = column ? engine::RectTransform::Of(column) : nullptr;
    if (!rect) return;
    const float ratio = engine::Screen::aspect();
    const int hospital = GameSetting::IDHospital();
    const float notchX = GameUtils::IPhoneX() ? -70.f : 0.f;
    // The notch shift is not applied in this band, only in the two wider ones.
    if (ratio < 1.65f) {
        if (hospital == 1 || hospital == 3) rect->SetAnchoredPosition({0, 350});
        if (hospital == 2 || hospital == 5) rect->SetAnchoredPosition({0, -350});
    } else if (ratio < 1.8f) {
        if (hospital == 1) rect->SetAnchoredPosition({notchX, 200});
        if (hospital == 2) rect->SetAnchoredPosition({notchX, -250});
    } else {
        // The notch shift of -70 wins over the aspect. Without it, screens of 2.0 and wider move
        // by -10 and the others stay at 0.
        const float x = GameUtils::IPhoneX() ? -70.f : (ratio >= 2.f ? -10.f : 0.f);
        if (hospital == 1) rect->SetAnchoredPosition({x, 200});
        if (hospital == 2) rect->SetAnchoredPosition({x, 0});
    }
}

// Whole seconds left until the stored end, measured against the stable server time. The result is
// negative once the end has passed. The cast cuts off fractions, so 59.9 seconds left gives 59 and
// 0.9 gives 0, which callers already treat as over.
int UIGameplay::CountTime(const std::string& time) {
    DateTime end;
    if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count());
}

void UIGameplay::Update() {
    // The clean machine has its own path: it has no infinity flag, shows its time as text instead
    // of a bar, and has a button that must be shown or hidden.
    UnlimitedCleanMachine();
    // In each call the flag, the end time, the bar index and the reset must belong to the same
    // slot. The calls are in flag order, which is why the indexes read 0, 3, 1, 2.
    CountTimeBoostInfi(ManageBoostLevel::isInfinityBoost1, InfiniteEnd(REWARD_TYPE::ROCKET_INFI), 0,
                       &UIGameplay::ResetUsingBoostRocketInfiEndTime);
    CountTimeBoostInfi(ManageBoostLevel::isInfinityBoost2, InfiniteEnd(REWARD_TYPE::DOCTORSKILL_INFI), 3,
                       &UIGameplay::ResetUsingBoostDoctorSkillInfi);
    CountTimeBoostInfi(ManageBoostLevel::isInfinityBoost3, InfiniteEnd(REWARD_TYPE::DOUBLEREVENUE_INFI), 1,
                       &UIGameplay::ResetBoostDoubleInfi);
    CountTimeBoostInfi(ManageBoostLevel::isInfinityBoost4, InfiniteEnd(REWARD_TYPE::SUPERMACHINE_INFI), 2,
                       &UIGameplay::ResetBoostSuperMachineInfi);
}

// Follows the unlimited clean machine frame by frame. While time is left it keeps the button
// visible, updates the time text and cleans beds; afterwards it hides a locked button or, once,
// returns an unlocked one to normal use.
void UIGameplay::UnlimitedCleanMachine() {
    const std::string end = InfiniteEnd(REWARD_TYPE::CLEANMACHINE_INFI);
    // Without a stored end time nothing is touched, and the button stays under the control of the
    // ordinary counted boost.
    if (!IsStoredTime(end)) return;
    const int s = CountTime(end);
    engine::Button* button = btnCleanMachine.Get();
    if (s >= 1) {
        // Shown on every frame of the unlimited time, whether or not the booster has been unlocked
        // by level.
        if (button) button->gameObject()->SetActive(true);
        // Entry 4 of objInfinity is the clean machine's mark; entries 0 to 3 belong to the
        // pre-level slots.
        Show(At(objInfinity, 4), true);
        if (engine::Text* t = txtInfi.Get()) t->SetText(GameUtils::GetTimeStringUIMap(s));
        CleanBed();
        Show(objQuantinyCleanMachine.Get(), false);
        // animMachine remembers that this HUD has seen the unlimited time running. The end branch
        // below relies on it to clean up a single time.
        if (!animMachine) {
            animMachine = true;
            animCleanMachine = "animation";
        }
        return;
    }
    // After the end the button stays only if the booster is unlocked by level. A missing table row
    // counts as locked.
    const BoostItemData* row = ConnectDB::dictBooster.Find(12);
    if (!row || !GameUtils::CheckUnlockFeature(row->LevelUnlock)) {
        GameSetting::isUsingCleanMachine = false;
        if (button) button->gameObject()->SetActive(false);
        return;
    }
    // The stored time stays in the past after it expires, so this point is reached on every later
    // frame. Without this test each of those frames would clear isUsingCleanMachine and cut short
    // a clean machine started from the owned count.
    if (!animMachine) return;
    GameSetting::isUsingCleanMachine = false;
    animMachine = false;
    Show(At(objInfinity, 4), false);
    if (button) {
        button->gameObject()->SetActive(true);
        button->SetInteractable(true);
    }
    Show(effBootCleanMachine.Get(), false);
    if (engine::Image* fill = _imgProcessCleanMachine.Get()) fill->gameObject()->SetActive(false);
    animCleanMachine = "idle";
    // The count is refreshed before its object is shown again below, so no old amount appears.
    UpdateBoostQuantity();
    GameSetting::TimeBoostCleanMachine = 0;
    Show(objQuantinyCleanMachine.Get(), true);
}

void UIGameplay::CleanBed() {
    GameController* driver = GameController::Instance();
    auto* devices = driver ? driver->_DevicesController.Get() : nullptr;
    if (!devices) return;
    // Set on every frame of the unlimited time, even with no dirty bed, so the rest of the level
    // sees the machine as running.
    GameSetting::isUsingCleanMachine = true;
    std::vector<engine::Vec3> beds;
    // The call cleans the beds at once and reports where they were. With nothing cleaned there is
    // nothing to animate.
    if (devices->CleanDirtyBeds(&beds) == 0) return;
    EffectController* effects = EffectController::Instance();
    engine::GameObject* fly = objBoostCleanMachine.Get();
    engine::Button* button = btnCleanMachine.Get();
    // A missing piece only drops the flying picture; the beds are clean by now.
    if (!effects || !fly || !button) return;
    for (const engine::Vec3& bed : beds)
        effects->MoveObject(fly, button->transform().position(), bed, 1, 0.5f, 0, {});
}

// Drives the countdown of one pre-level boost. indexBoost addresses both lstTime and
// lstProgressBar, and reset is the member to call when the time is over.
void UIGameplay::CountTimeBoostInfi(bool keyState, const std::string& keyTime, int indexBoost,
                                    void (UIGameplay::*reset)()) {
    if (!keyState || !IsStoredTime(keyTime)) return;
    const int t = CountTime(keyTime);
    // The reset clears the infinity flag through ResetSlot, so the next frame passes keyState as
    // false and the reset does not run again.
    if (t <= 0) {
        (this->*reset)();
        return;
    }
    // The first reading becomes the full length of the bar. If 600 seconds are left when the HUD
    // first looks, the bar starts at 1, and at 450 seconds it stands at 450 / 600 = 0.75.
    if (lstTime[indexBoost] == 0) lstTime[indexBoost] = t;
    if (engine::ProgressBar* bar = At(lstProgressBar, indexBoost))
        bar->SetValue(static_cast<float>(t) / static_cast<float>(lstTime[indexBoost]));
}

// Undoes for one slot what AnimUseBoost and ArriveBoostIcon set up, and clears both of its flags.
// It expects a slot whose icon has been counted in index.
void UIGameplay::ResetSlot(int slot, bool) {
    *ActiveFlag(slot) = false;
    *InfinityFlag(slot) = false;
    Show(At(IconBoost, slot), false);
    Show(At(objInfinity, slot), false);
    SetAlpha(At(imgBGBoost, slot), 0);
    // Balances the increment in AnimUseBoost before the backdrop is resized: with two icons
    // running, its height drops from 225 to 125.
    --index;
    SetSizeBlurBoost();
}

void UIGameplay::ResetUsingBoostRocketInfiEndTime() {
    // Goes first, so that isUsingRocket is already false when the walker is told about the change
    // below.
    ResetSlot(0, true);
    if (GameController* driver = GameController::Instance())
        if (auto* walker = driver->_NurseMovement.Get()) {
            // The speed is rebuilt from the base speed plus the ads bonus instead of being divided
            // back, so no trace of the rocket remains. It is set before UsingBoostRocket(), which
            // is called for a walker of any type.
            if (auto* nurse = dynamic_cast<NurseMovement*>(walker))
                nurse->_speedNurse = GameData::GetSpeedNurse() + GameData::GetMoreAdsNurseSpeed();
            walker->UsingBoostRocket();
        }
    // The boost panel has its own state for this boost and is told only if it exists at the
    // moment; the other resets do the same.
    if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) panel->ResetUsingRocketInfi();
}

void UIGameplay::ResetBoostDoubleInfi() {
    ResetSlot(1, true);
    if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) panel->ResetUsingBoostDoubleRevenueInfi();
}

void UIGameplay::ResetBoostSuperMachineInfi() {
    ResetSlot(2, true);
    // Raised after ResetSlot, so a listener that reads isUsingSuperMachine finds it already false.
    EventManager::RaiseOnUsingBoostSuperMachineEvent();
    if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) panel->ResetUsingBoostSuperMachineInfi();
}

void UIGameplay::ResetUsingBoostDoctorSkillInfi() {
    ResetSlot(3, true);
    if (ManageBoostLevel* panel = ManageBoostLevel::Instance()) panel->ResetUsingDoctorSkillInfi();
}

namespace {
// The constant exists for its initializer, which registers the class during static initialization.
// The texts are the names under which the fields are known to the registry, so renaming one
// affects whatever refers to it by name. Running state such as index, lstTime and animMachine is
// not registered.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UIGameplay>("UIGameplay")
        .Field("_img_Icon", &UIGameplay::_img_Icon)
        .Field("_img_Condition", &UIGameplay::_img_Condition)
        .Field("_img_Complete", &UIGameplay::_img_Complete)
        .Field("_Spr_Icon", &UIGameplay::_Spr_Icon)
        .Field("_Spr_Condition", &UIGameplay::_Spr_Condition)
        .Field("_Spr_Complete", &UIGameplay::_Spr_Complete)
        .Field("_Spr_Topbar", &UIGameplay::_Spr_Topbar)
        .Field("_Spr_proces", &UIGameplay::_Spr_proces)
        .Field("_Spr_Minigame", &UIGameplay::_Spr_Minigame)
        .Field("txtComplete", &UIGameplay::txtComplete)
        .Field("txtInfor", &UIGameplay::txtInfor)
        .Field("txtScoreEventRacing", &UIGameplay::txtScoreEventRacing)
        .Field("_imgLvTime", &UIGameplay::_imgLvTime)
        .Field("topbar", &UIGameplay::topbar)
        .Field("progressBar", &UIGameplay::progressBar)
        .Field("grInfo", &UIGameplay::grInfo)
        .Field("GrComplete", &UIGameplay::GrComplete)
        .Field("groupText", &UIGameplay::groupText)
        .Field("objLastOne", &UIGameplay::objLastOne)
        .Field("_decorEvent", &UIGameplay::_decorEvent)
        .Field("lightTopbar", &UIGameplay::lightTopbar)
        .Field("_GRMinigame", &UIGameplay::_GRMinigame)
        .Field("btnPause", &UIGameplay::btnPause)
        .Field("btnStop", &UIGameplay::btnStop)
        .Field("btnFreeze", &UIGameplay::btnFreeze)
        .Field("btnRobotService", &UIGameplay::btnRobotService)
        .Field("btnCleanMachine", &UIGameplay::btnCleanMachine)
        .Field("txtFreeze", &UIGameplay::txtFreeze)
        .Field("txtRobotService", &UIGameplay::txtRobotService)
        .Field("txtCleanMachine", &UIGameplay::txtCleanMachine)
        .Field("txtInfi", &UIGameplay::txtInfi)
        .Field("effBootFreeze", &UIGameplay::effBootFreeze)
        .Field("effBootRobotService", &UIGameplay::effBootRobotService)
        .Field("effBootCleanMachine", &UIGameplay::effBootCleanMachine)
        .Field("_imgProcessFreeze", &UIGameplay::_imgProcessFreeze)
        .Field("_imgProcessRobotService", &UIGameplay::_imgProcessRobotService)
        .Field("_imgProcessCleanMachine", &UIGameplay::_imgProcessCleanMachine)
        .Field("_freeze", &UIGameplay::_freeze)
        .Field("_robotService", &UIGameplay::_robotService)
        .Field("_cleanMachine", &UIGameplay::_cleanMachine)
        .Field("objBoost", &UIGameplay::objBoost)
        .Field("objBoostCleanMachine", &UIGameplay::objBoostCleanMachine)
        .Field("objQuantinyCleanMachine", &UIGameplay::objQuantinyCleanMachine)
        .Field("IconBoost", &UIGameplay::IconBoost)
        .Field("IconBoostFly", &UIGameplay::IconBoostFly)
        .Field("objInfinity", &UIGameplay::objInfinity)
        .Field("imgBGBoost", &UIGameplay::imgBGBoost)
        .Field("lstEffectBoost", &UIGameplay::lstEffectBoost)
        .Field("lstProgressBar", &UIGameplay::lstProgressBar)
        .Field("imgBlur", &UIGameplay::imgBlur);
    return true;
}();
}  // namespace

}  // namespace game
