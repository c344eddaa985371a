// The level popup's column of live-feature shortcuts: what each shows, its countdown, and its tap,
// which swaps this popup for the feature's and brings a new level popup back when that one closes.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataSeasonPass.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/data/DataManager.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/LevelShortcuts.h"
#include "game/level/SellectLevel.h"
#include "game/offers/PiggyBankManager.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

constexpr const char* kCompleted = "Completed";

// Visibility is settled first, and a hidden shortcut keeps its old text and fill. A completed one
// takes the translated "Completed" in place of its progress text. The fill is optional, so a
// shortcut without a bar passes null.
void Apply(const LevelShortcut& s, engine::GameObject* root, engine::Text* text, engine::Image* fill) {
    game::Show(root, s.show);
    if (!s.show) return;
    if (s.completed)
        I18nExtension::SetTextI18n(text, kCompleted);
    else if (text)
        text->SetText(s.text);
    if (fill) fill->SetFillAmount(s.fill);
}

// The native size follows the new sprite, as the icons of a list may differ in size.
void SetIcon(engine::Image* image, const std::vector<engine::Sprite>& sprites, int i) {
    // An id outside the list keeps the template's icon.
    if (!image || i < 0 || i >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<std::size_t>(i)]);
    image->SetNativeSize();
}

// Collects the state of the four features into one plain value, so that FillLevelShortcuts decides
// the whole column from a single snapshot and needs no manager itself.
LevelShortcutInputs ReadFeatures() {
    LevelShortcutInputs in;
    // No fashion week runs before its event is built, so its shortcut stays hidden.
    in.fashionShow = false;
    in.piggyShow = PiggyBankManager::CanShowButtonGamewin();
    in.gem = PiggyBankManager::Gem();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without the config the ranks keep the struct's defaults and both point lists stay empty.
    if (config) {
        in.rank1 = config->tablePiggyBank.data.Rank1;
        in.rank2 = config->tablePiggyBank.data.Rank2;
        for (const auto& row : config->tableFashionWeekReward.datas) in.fashionPoints.push_back(row.Point);
        for (const auto& row : config->tableSSPReward.datas) in.sspPoints.push_back(row.Point);
    }
    in.racingPlay = EventRacingManager::CanPlayEvent();
    in.joinEvent = EventRacingManager::JoinEvent();
    in.idEvent = EventRacingManager::IDEvent();
    in.sspShowButton = SeasonPassManager::CanShowButton();
    // The season pass fields keep their defaults when there is no data model or no record for the
    // current pass id.
    if (DataModel* model = DataManager::GetDataModel())
        if (const SSPRecord record = model->seasonPass.GetSSPData(SeasonPassManager::ID())) {
            in.sspLevel = record->Level;
            in.sspScore = record->Score;
            in.sspShowIntro = record->ShowIntro;
        }
    return in;
}

}  // namespace

void SellectLevel::CheckShowLstObjectEvent() {
    const LevelShortcutColumn column = FillLevelShortcuts(ReadFeatures());
    // The flag is raised here but not lowered, so a value set earlier survives a column with
    // nothing to show.
    if (column.ShowObjEvent) ShowObjEvent = true;
    Apply(column.fashion, objFashionWeek.Get(), txtFashionWeek.Get(), imgFashionWeek.Get());
    Apply(column.piggy, objPiggy.Get(), txtPiggy.Get(), imgPiggy.Get());
    // Racing has no progress text or bar in this popup, hence the two nulls; its icon comes from
    // the event's own index below.
    Apply(column.racing, objRacing.Get(), nullptr, nullptr);
    SetIcon(iconRacing.Get(), lsticonevent, column.racingIcon);
    SetIcon(iconSSP2.Get(), sprImgIconSsp, SeasonPassManager::IDBundle());
    SetIcon(iconSSP.Get(), sprImgIconSsp2, SeasonPassManager::IDBundle());
    Apply(column.ssp, objSSP.Get(), txtSSP.Get(), imgSSP.Get());
    if (column.ssp.show)
        if (engine::Text* level = txtLevelSSP.Get()) level->SetText(column.sspLevelText);
    // This source returns -1 on each tick, so the callback leaves before writing and the label
    // keeps the text it already has.
    if (column.fashion.countdown)
        StartCountdown(
            tcdEventFashionWeek, [] { return -1; }, txtTimeFashionWeek.Get(), nullptr);
    // The piggy bank alone passes a box to hide, which switches StartCountdown to its hiding
    // branch.
    if (column.piggy.countdown)
        StartCountdown(
            tcdPiggyBank, [] { return PiggyBankManager::GetTimeCountDown(); }, txtTimePiggy.Get(),
            objTimePiggy.Get());
    if (column.racing.countdown)
        StartCountdown(
            tcdEventRacing, [] { return EventRacingManager::CountTime(EventRacingManager::TimeEnd()); },
            txtTimeRacing.Get(), nullptr);
    if (column.ssp.countdown)
        StartCountdown(
            tcdSeasonPass, [] { return SeasonPassManager::GetTimeCountDown(); }, txtTimeSSP.Get(), nullptr);
    BindShortcuts();
}

// Runs a callback at once and then once per real second, and stores the routine's id in the
// caller's field. The callback outlives this call, so it holds handles to the label and box and
// looks them up on each tick.
void SellectLevel::StartCountdown(engine::RoutineId& handle, std::function<int()> seconds, engine::Text* text,
                                  engine::GameObject* hideAtZero) {
    engine::Handle<engine::Text> label(text);
    engine::Handle<engine::GameObject> box(hideAtZero);
    // Kept as a separate flag because an empty handle is ambiguous: it could mean that no box was
    // given or that the box has since been destroyed.
    const bool hides = hideAtZero != nullptr;
    handle = MonoExtensions::InvokeRepeatingSafe(
        this,
        [seconds = std::move(seconds), label, box, hides] {
            const int left = seconds();
            if (hides) {
                // The piggy bank's time goes away when it runs out; the others keep their last text.
                if (engine::GameObject* b = box.Get()) b->SetActive(left >= 1);
                if (left < 1) return;
            } else if (left <= 0) {
                return;
            }
            if (engine::Text* t = label.Get()) t->SetText(GameUtils::GetTimeStringUIMap(left));
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

// Pairs each shortcut button with its method. A button missing from the layout is skipped.
void SellectLevel::BindShortcuts() {
    const std::pair<engine::Handle<engine::Button>*, void (SellectLevel::*)()> taps[] = {
        {&btnFashionWeek, &SellectLevel::ShowEventFashionWeek},
        {&btnPiggy, &SellectLevel::ShowPiggy},
        {&btnRacing, &SellectLevel::ShowEventRacing},
        {&btnSSP, &SellectLevel::ShowSSP}};
    engine::Handle<SellectLevel> self(this);
    for (const auto& [button, tap] : taps) {
        engine::Button* b = button->Get();
        if (!b) continue;
        // Earlier handlers are dropped first, so binding again cannot make one tap open the
        // feature twice.
        b->onClick.Clear();
        b->onClick.Connect([self, tap = tap] {
            if (SellectLevel* popup = self.Get()) (popup->*tap)();
        });
    }
}

// Plays the click, opens the feature's popup and then hides this one. The callback handed over
// runs when that popup closes, when this object may be gone, so it captures nothing and asks
// UIController for a new level popup. Keep it free of references to this popup.
void SellectLevel::SwapFor(const std::function<void(std::function<void()>)>& open) {
    ClickSound();
    open([] {
        if (UIController* opener = UIController::Instance()) opener->InitUISellectLevel();
    });
    OnHide(true);
}

// The four taps differ just in the UIController call. The other arguments are left empty, and the
// return callback is moved on because it is used once.
void SellectLevel::ShowEventFashionWeek() {
    SwapFor([](std::function<void()> back) {
        if (UIController* o = UIController::Instance())
            o->InitUIFashionWeek(nullptr, {}, nullptr, std::move(back));
    });
}

void SellectLevel::ShowPiggy() {
    SwapFor([](std::function<void()> back) {
        if (UIController* o = UIController::Instance())
            o->InitUIPiggyBank(nullptr, {}, nullptr, std::move(back));
    });
}

void SellectLevel::ShowEventRacing() {
    SwapFor([](std::function<void()> back) {
        if (UIController* o = UIController::Instance())
            o->InitUIEventRacing(nullptr, {}, nullptr, std::move(back));
    });
}

void SellectLevel::ShowSSP() {
    SwapFor([](std::function<void()> back) {
        if (UIController* o = UIController::Instance())
            o->InitUISeasonPass(nullptr, {}, nullptr, std::move(back));
    });
}

}  // namespace game
