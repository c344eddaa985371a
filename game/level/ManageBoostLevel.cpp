/*
 * Runs four booster slots from one table, kSlots, whose index is the slot number used by the
 * flags, buttons and widget lists alike. Enabling the panel loads every slot, and loading settles
 * what the slot shows and, in some states, what its button does. A press toggles a shared
 * GameSetting flag or opens a shop, whose closing callback reloads the slots. Update refreshes the
 * unlimited countdowns and resets a slot once its time is up. Stock is deducted only in
 * CheckMinusBoost, which reads the flags the presses left behind.
 */
#include "game/level/ManageBoostLevel.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/BuyBoostController.h"
#include "game/store/StoreController.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// What differs between the slots, so that the methods need no branch per booster. `flag` and
// `infinityFlag` point at state outside the panel, which therefore outlives it. `changeType`,
// `name` and `rushSpent` are tracking strings, and `fashionMark` is the fashion-week method called
// when the booster is spent.
struct Slot {
    BOOST_TYPE type;
    int tableId;
    bool* flag;
    REWARD_TYPE infinite;
    bool* infinityFlag;
    const char* changeType;
    const char* name;
    void (DataFashionWeek::*fashionMark)();
    const char* rushSpent;
};

// The row order must match ButtonOf, PanelFlag and the widget lists: moving a row alone would make
// one booster's button toggle another's flag. The tracking strings differ within a row
// (SuperMachine sends "Boost_Supper_Machine" as change type but "Supper_Machine" as name), so one
// can't be derived from another.
const Slot kSlots[4] = {
    {BOOST_TYPE::Rocket, 6, &GameSetting::isUsingRocket, REWARD_TYPE::ROCKET_INFI,
     &ManageBoostLevel::isInfinityBoost1, "Boost_Double_Speed", "Double Speed",
     &DataFashionWeek::SetExcDoubleSpeed, "Boost_Double_Speed"},
    {BOOST_TYPE::DoctorSkill, 11, &GameSetting::isUsingDoctorSkill, REWARD_TYPE::DOCTORSKILL_INFI,
     &ManageBoostLevel::isInfinityBoost2, "Boost_DoctorSkill", "Boost_DoctorSkill",
     &DataFashionWeek::SetExcDoubleSkill, "Boost_DoctorSkill"},
    {BOOST_TYPE::DoubleRevenue, 9, &GameSetting::isUsingDoubleRevenue, REWARD_TYPE::DOUBLEREVENUE_INFI,
     &ManageBoostLevel::isInfinityBoost3, "Boost_Double_Earning", "Double_Earning",
     &DataFashionWeek::SetExcDoubleEarning, "Boost_Double_Earning"},
    {BOOST_TYPE::SuperMachine, 10, &GameSetting::isUsingSuperMachine, REWARD_TYPE::SUPERMACHINE_INFI,
     &ManageBoostLevel::isInfinityBoost4, "Boost_Supper_Machine", "Supper_Machine",
     &DataFashionWeek::SetExcSuperMachine, "Supper_Machine"},
};

// Empty without player data, which CountTime turns into -1, so the slot counts as not unlimited.
std::string InfiniteEnd(const Slot& s) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.BoostInfiEnd(s.infinite) : "";
}

}  // namespace

// Whole seconds until `time`, with the fraction cut off: 0.6 s left gives 0, so callers test for >
// 0. An empty or unreadable time gives -1, the same value as an end one second past; a caller that
// must tell them apart has to parse the string itself, as Update does.
int ManageBoostLevel::CountTime(const std::string& time) {
    DateTime end;
    if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count());
}

bool ManageBoostLevel::IsUnlock(int Level_unlock) { return GameData::OnGetLevel() >= Level_unlock; }

// An index past the list or an object that is gone is skipped, so a layout may leave out widgets
// for some slots.
void ManageBoostLevel::SetActiveSafe(const Objects& arr, int i, bool isActive) {
    if (i < 0 || i >= static_cast<int>(arr.size())) return;
    if (engine::GameObject* object = arr[i].Get()) object->SetActive(isActive);
}

void ManageBoostLevel::OnEnable() {
    // The first enabled panel keeps the instance; a second one enabled meanwhile still loads its
    // slots but doesn't replace it.
    if (!instance_) instance_ = this;
    LoadInfoBoot();
}

void ManageBoostLevel::OnDisable() {
    // Only the holder clears it, so disabling another panel leaves the current instance in place.
    if (instance_ == this) instance_.Reset();
}

engine::Button* ManageBoostLevel::ButtonOf(int slot) const {
    const engine::Handle<engine::Button>* buttons[] = {&btnBoostRocket, &btnBoostDoctorSkill,
                                                       &btnBoostDoubleRevenue, &btnBoostSuperMachine};
    return buttons[slot]->Get();
}

// Returns a reference so that callers can set the panel's copy and the GameSetting flag in one
// chained assignment. `slot` must be 0 to 3; it isn't checked.
bool& ManageBoostLevel::PanelFlag(int slot) {
    bool* flags[] = {&isUsingRocket, &isUsingDoctorSkill, &isUsingDoubleRevenue, &isUsingSuperMachine};
    return *flags[slot];
}

void ManageBoostLevel::Bind(int slot, bool use) {
    engine::Button* button = ButtonOf(slot);
    if (!button) return;
    // LoadSlot runs again after each enable, purchase and expiry. Without dropping the old
    // connection the handlers would pile up, and two toggles on one press would cancel out.
    if (clicks_[slot]) button->onClick.Disconnect(clicks_[slot]);
    clicks_[slot] = button->onClick.Connect([this, slot, use] { use ? UseSlot(slot) : ShowInfor(slot); });
}

void ManageBoostLevel::SetChosenLook(int slot, bool chosen) {
    if (slot < static_cast<int>(lstBgBoost.size()))
        if (engine::Image* bg = lstBgBoost[slot].Get())
            bg->SetSprite(chosen ? bgBoostActive : bgBoostDeactive);
    SetActiveSafe(lstcheck, slot, chosen);
    animState[slot] = chosen ? "animation" : "idle";
}

void ManageBoostLevel::LoadInfoBoot() {
    for (int slot = 0; slot < 4; ++slot) LoadSlot(slot);
}

// The cases are tested in order of precedence: unlimited, locked, already chosen, then free to
// choose. Each of the first three returns, so later cases may rely on the earlier ones being ruled
// out.
void ManageBoostLevel::LoadSlot(int slot) {
    const Slot& s = kSlots[slot];
    DataModel* model = DataManager::GetDataModel();
    if (!model) {
        if (s.type == BOOST_TYPE::DoctorSkill)
            engine::Log::Error("Level", "DataManager or m_DataCurrency is null!");
        // Without player data these two slots keep their present look, while Rocket and
        // DoubleRevenue go on to the lock check; hence `model` is tested again below.
        if (s.type == BOOST_TYPE::DoctorSkill || s.type == BOOST_TYPE::SuperMachine) return;
    }
    // Comes before the unlock test, so a running unlimited booster is switched on even below its
    // unlock level.
    if (model && CountTime(InfiniteEnd(s)) > 0) {
        SetChosenLook(slot, true);
        // Takes back the tick that SetChosenLook has just shown; the infinity mark stands in its
        // place.
        SetActiveSafe(lstcheck, slot, false);
        *s.infinityFlag = true;
        *s.flag = PanelFlag(slot) = true;
        SetActiveSafe(lstInfinity, slot, true);
        SetActiveSafe(lstQuantity, slot, false);
        return;
    }
    const BoostItemData* row = ConnectDB::dictBooster.Find(s.tableId);
    // A booster without a table row counts as locked. Its button then explains the unlock level
    // instead of toggling.
    if (!row || !IsUnlock(row->LevelUnlock)) {
        SetActiveSafe(lstobjBoostUnlock, slot, false);
        SetActiveSafe(lstobjBoostLock, slot, true);
        Bind(slot, false);
        return;
    }
    SetActiveSafe(lstInfinity, slot, false);
    SetActiveSafe(lstQuantity, slot, true);
    SetActiveSafe(lstobjBoostLock, slot, false);
    SetActiveSafe(lstobjBoostUnlock, slot, true);
    if (*s.flag) {
        SetChosenLook(slot, true);
        return;
    }
    Bind(slot, true);
    // Either the count or the plus sign shows, never both: a stock of 3 reads "x3", a stock of 0
    // shows the plus.
    const bool owned = GameUtils::CheckEnoughBoost(s.type);
    SetActiveSafe(lstPlusBoost, slot, !owned);
    if (slot < static_cast<int>(lstTxtBoost.size()))
        if (engine::Text* count = lstTxtBoost[slot].Get()) {
            count->gameObject()->SetActive(owned);
            if (owned && model) count->SetText("x" + std::to_string(model->currency.GetBoost(s.type)));
        }
}

void ManageBoostLevel::UseSlot(int slot) {
    const Slot& s = kSlots[slot];
    ClickSound();
    // The booster is already on for free while its time runs, so a press must not switch it off.
    if (CountTime(InfiniteEnd(s)) > 0) return;
    if (GameUtils::CheckEnoughBoost(s.type)) {
        // Only the choice flips here. Nothing is deducted, so a second press undoes the first at
        // no cost.
        const bool on = !*s.flag;
        SetChosenLook(slot, on);
        *s.flag = PanelFlag(slot) = on;
        return;
    }
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The popup may outlast this panel, so the callback holds a handle and does nothing once the
    // panel is gone.
    auto reload = [self = engine::Handle<ManageBoostLevel>(this)] {
        if (ManageBoostLevel* panel = self.Get()) panel->LoadInfoBoot();
    };
    const BoostItemData* row = ConnectDB::dictBooster.Find(s.tableId);
    const bool levelPopup = opener->IsActivePopup(UIConstants::UISellectLevel) ||
                            opener->IsActivePopup(UIConstants::UISellectLevelNew);
    // In the level popup a player who can't pay goes to the store's booster tab: with a price of
    // 20 and 15 gems the store opens, with 25 the buy popup. A missing row counts as unaffordable.
    // Outside the level popup the buy popup opens whatever the gems.
    if (levelPopup && !(row && GameUtils::CheckEnoughGem(row->Price))) {
        opener->InitUIStore(
            [](PopWindowsBase* popup) {
                if (auto* store = dynamic_cast<StoreController*>(popup)) {
                    store->locationShow = "Click_BuyBoost";
                    store->scrolling = true;
                    store->typeShow = TYPE_POPUP::CLICK_OPEN;
                    store->OpenTabBoost();
                }
            },
            {}, nullptr, reload);
        return;
    }
    // The buy popup only knows which booster to sell once it is told.
    const BOOST_TYPE type = s.type;
    const char* location = levelPopup ? "Sellect_Level" : "GamePause";
    opener->InitUIBuyBoost(
        [type, location](PopWindowsBase* popup) {
            if (auto* buy = dynamic_cast<BuyBoostController*>(popup)) {
                buy->location = location;
                buy->SetUIAndData(type);
            }
        },
        reload);
}

void ManageBoostLevel::ShowInfor(int slot) {
    ClickSound();
    engine::GameObject* bubble = BubbleBoost.Get();
    // `index` is the slot of the open bubble plus one, 0 when none is open: slot 2 stores 3.
    // Pressing the same slot again closes the bubble.
    if (index == slot + 1) {
        if (bubble) bubble->SetActive(false);
        index = 0;
        return;
    }
    index = slot + 1;
    if (bubble) {
        if (engine::Button* button = ButtonOf(slot)) {
            // Local coordinates are copied as they are, so the bubble lands above the button only
            // if both parents share the same space. A button at y 40 puts it at 145.
            const engine::Vec3 at = button->gameObject()->transform().localPosition();
            bubble->transform().SetLocalPosition({at.x, at.y + 105, 0});
        }
        bubble->SetActive(true);
        if (auto* clip = bubble->GetComponent<engine::ClipAnimation>()) clip->Play("showBubbleinfor");
    }
    const BoostItemData* row = ConnectDB::dictBooster.Find(kSlots[slot].tableId);
    I18nExtension::SetTextI18n(txtcontentBoost.Get(), "Unlock_boost",
                               {{"0", std::to_string(row ? row->LevelUnlock : 0)}});
    // Restarts the timer when the bubble moves to another slot: opened at 0 s and moved at 1 s, it
    // hides at 2.5 s rather than 1.5 s.
    CancelInvoke("HideBubble");
    Invoke(
        "HideBubble",
        [this] {
            if (engine::GameObject* b = BubbleBoost.Get()) b->SetActive(false);
            index = 0;
        },
        1.5f);
}

void ManageBoostLevel::ResetSlot(int slot) {
    const Slot& s = kSlots[slot];
    *s.infinityFlag = false;
    // The flags must be cleared before LoadSlot, which would otherwise take the slot for one the
    // player had chosen and return before showing its stock.
    SetChosenLook(slot, false);
    *s.flag = PanelFlag(slot) = false;
    LoadSlot(slot);
}

void ManageBoostLevel::Update() {
    for (int slot = 0; slot < 4; ++slot) {
        const Slot& s = kSlots[slot];
        const std::string end = InfiniteEnd(s);
        const int left = CountTime(end);
        if (left < 0 && end.empty()) continue;
        DateTime parsed;
        // CountTime's -1 may also mean an unreadable end, so the string is parsed again; a
        // malformed end never resets a slot.
        if (!DateTimeUtils::TryParseExactFormat(end, parsed)) continue;
        if (left > 0) {
            if (slot < static_cast<int>(lstTxtTimeBoost.size()))
                if (engine::Text* t = lstTxtTimeBoost[slot].Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(left));
        } else if (*s.infinityFlag) {
            // Runs once per expiry, because ResetSlot clears the infinity flag tested above.
            ResetSlot(slot);
        }
    }
}

void ManageBoostLevel::CheckMinusBoost() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    for (const Slot& s : kSlots) {
        // Unlimited slots have their use flag set too, so the second test is what keeps them from
        // costing stock. The use flags stay set, since the level still reads them.
        if (!*s.flag || *s.infinityFlag) continue;
        model->currency.MinusBoost(s.type, "Using_LevelScreen", "PopupLevelScreen", 1, true);
        if (s.type == BOOST_TYPE::Rocket) model->achievement.UsingBoostFastTravel(1);
        model->happiness.AddTaskScore(3, 4, 1);
        (model->fashionWeek.*s.fashionMark)();
        // Read after the deduction, so the earlier stock is rebuilt by adding the one spent: from
        // 5 to 4, the event reports 5, 4 and 1.
        const int after = model->currency.GetBoost(s.type);
        ByteBrewTracking::Instance()->TrackBoostChange(s.changeType, "LevelScreen", TYPE_ECONOMY::SPENT,
                                                       {{"valueBefor", std::to_string(after + 1)},
                                                        {"valueAfter", std::to_string(after)},
                                                        {"valueChange", "1"},
                                                        {"BoostName", s.name}});
        ByteBrewTracking::Instance()->TrackEventEmergencyRush(ByteBrewTracking::Params{}, "", "", "", "", "",
                                                              s.rushSpent, "", "");
    }
}

namespace {
// The constant exists only so that its initialiser registers the type at static initialisation.
// Fields are registered under these strings, so renaming a C++ member leaves the registered name
// unchanged.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ManageBoostLevel>("ManageBoostLevel")
        .Field("lstobjBoostUnlock", &ManageBoostLevel::lstobjBoostUnlock)
        .Field("lstobjBoostLock", &ManageBoostLevel::lstobjBoostLock)
        .Field("lstcheck", &ManageBoostLevel::lstcheck)
        .Field("lstPlusBoost", &ManageBoostLevel::lstPlusBoost)
        .Field("lstQuantity", &ManageBoostLevel::lstQuantity)
        .Field("lstInfinity", &ManageBoostLevel::lstInfinity)
        .Field("lstTxtBoost", &ManageBoostLevel::lstTxtBoost)
        .Field("lstTxtTimeBoost", &ManageBoostLevel::lstTxtTimeBoost)
        .Field("bgBoostActive", &ManageBoostLevel::bgBoostActive)
        .Field("bgBoostDeactive", &ManageBoostLevel::bgBoostDeactive)
        .Field("lstBgBoost", &ManageBoostLevel::lstBgBoost)
        .Field("btnBoostRocket", &ManageBoostLevel::btnBoostRocket)
        .Field("btnBoostDoctorSkill", &ManageBoostLevel::btnBoostDoctorSkill)
        .Field("btnBoostDoubleRevenue", &ManageBoostLevel::btnBoostDoubleRevenue)
        .Field("btnBoostSuperMachine", &ManageBoostLevel::btnBoostSuperMachine)
        .Field("BubbleBoost", &ManageBoostLevel::BubbleBoost)
        .Field("txtcontentBoost", &ManageBoostLevel::txtcontentBoost);
    return true;
}();
}  // namespace

}  // namespace game
