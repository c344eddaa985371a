/*
 * Runs the collection screen as a strip of cloned rows, each covering three consecutive steps of
 * the wardrobe's progress. On each frame the popup turns the scroll position into one focused row,
 * which is refreshed and eased up in size while the others are eased down. The rows keep little
 * state of their own: the current step and the collected count are read from the data model on
 * each use, and piece targets and rewards come from the step table. A claim saves the rewards,
 * moves the store on, then redraws the row and the wardrobe's rank button. Rows take their sprites
 * from the live wardrobe popup while they are being set up.
 */
#include "game/profile/FashionQuest.h"

#include <algorithm>
#include <cmath>

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/ScrollViewFocusFunctions.h"
#include "game/profile/FashionController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

// Null when there is no data model; CurrentStep and Collected then fall back to step 1 and 0
// items.
DataFashion* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashion : nullptr;
}

// Null when the table is not loaded, so callers test the result before reading it.
const TableRewardFashion* Step(int step) {
    return ConnectDB::DataRewardFashion ? ConnectDB::DataRewardFashion->Find(step) : nullptr;
}

std::vector<GameRewardItem> RewardsOf(int step) {
    std::vector<GameRewardItem> out;
    // Ids and amounts are paired by index up to the shorter list, so three ids with two amounts
    // give two rewards. A missing row gives an empty list.
    if (const TableRewardFashion* row = Step(step))
        for (std::size_t i = 0; i < row->ListIDReward.size() && i < row->ListReward.size(); ++i)
            out.push_back(GameRewardItem::CreateNew(row->ListIDReward[i], row->ListReward[i], 0));
    return out;
}

int CurrentStep() {
    DataFashion* store = Store();
    return store ? store->receivingGifts() : 1;
}

int Collected() {
    DataFashion* store = Store();
    return store ? store->countItemCollect() : 0;
}

// Only the upper bound is checked, so index must not be negative. A short colour list leaves the
// image as it is.
void Tint(engine::Image* image, const std::vector<engine::Color>& colors, int index) {
    if (image && index < static_cast<int>(colors.size()))
        image->SetColor(colors[static_cast<std::size_t>(index)]);
}

void Approach(engine::Transform& t, float target) {
    engine::Vec3 s = t.localScale();
    s.x += (target - s.x) * 0.1f;
    s.y += (target - s.y) * 0.1f;
    t.SetLocalScale(s);
}

}  // namespace

// --- one rank ---

bool ItemFashionQuest::HoldsCurrentStep() const {
    // A row with idRank 4 holds steps 4, 5 and 6.
    const int s = CurrentStep();
    return s >= idRank && s <= idRank + 2;
}

// Meant to run once per clone, because each call connects the two click handlers. Id is the rank
// counted from 0.
void ItemFashionQuest::SetData(int Id) {
    FashionController* wardrobe = FashionController::Instance();
    if (engine::Image* bg = objBg.Get(); bg && wardrobe && Id < static_cast<int>(wardrobe->_sprRank.size()))
        bg->SetSprite(wardrobe->_sprRank[static_cast<std::size_t>(Id)]);
    // Steps count from 1 and run on across ranks: Id 0 gives 1, 2, 3 and Id 4 gives 13, 14, 15.
    id = {3 * Id + 1, 3 * Id + 2, 3 * Id + 3};
    idRank = id[0];
    Marks();
    // Starts at the unfocused size that LoadScrollOFF eases to, so an unfocused row does not
    // shrink on opening.
    transform().SetLocalScale({0.8f, 0.8f, 1});
    if (engine::Button* b = btnClaim.Get()) b->onClick.Connect([this] { OnClickBtnAddReward(); });
    if (engine::Button* b = btnShowReward.Get()) b->onClick.Connect([this] { OnClickShowReward(); });
}

// A mark is lit once its step lies below the current one. At step 5 the row of steps 4 to 6 shows
// the first mark lit and the other two unlit.
void ItemFashionQuest::Marks() {
    FashionController* wardrobe = FashionController::Instance();
    const int s = CurrentStep();
    for (std::size_t i = 0; i < GrStart.size() && i < id.size(); ++i)
        if (engine::Image* mark = GrStart[i].Get(); mark && wardrobe && wardrobe->_SprStart.size() > 1)
            mark->SetSprite(wardrobe->_SprStart[id[i] < s ? 1 : 0]);
}

// Picks the step whose piece target the row shows: its own first step if the rank is still ahead,
// else the current step. At step 5, the row starting at 7 uses step 7 and the row starting at 4
// uses step 5. If the table has no such step, piece keeps its old value.
void ItemFashionQuest::DataRewardFashion() {
    const int s = CurrentStep();
    const int step = s == 1 && idRank == 1 ? 1 : idRank > s ? idRank : s;
    if (const TableRewardFashion* row = Step(step)) piece = row->Piece;
}

// Called every frame while the row has focus. ischeckOn limits the table lookup to the first of
// those frames; the texts, bar and claim button are refreshed each time.
void ItemFashionQuest::LoadScrollON() {
    if (!ischeckOn) {
        DataRewardFashion();
        ischeckOn = true;
    }
    Tint(objBg.Get(), colors, 1);
    for (auto& mark : GrStart) Tint(mark.Get(), colors, 1);
    game::Show(objProgress, true);
    game::Show(objReward, true);
    const int got = Collected();
    if (engine::Text* t = txtProgress.Get()) t->SetText(std::to_string(got) + "/" + std::to_string(piece));
    // A target of 0 would divide by zero, so the bar is left empty then.
    if (engine::ProgressBar* bar = progressBar.Get())
        bar->SetValue(piece > 0 ? static_cast<float>(got) / static_cast<float>(piece) : 0.f);
    // Only the row of the current step has a step to grant.
    const bool claim = got >= piece && CurrentStep() <= kLastClaimedStep && HoldsCurrentStep();
    game::Show(btnClaim, claim);
    if (FashionController* wardrobe = FashionController::Instance()) game::Show(wardrobe->noti, claim);
    LoadStart();
    // Has to follow the two Show calls above, because it hides the progress and reward again on a
    // finished rank.
    LoadShow();
    Approach(transform(), 1);
}

void ItemFashionQuest::LoadScrollOFF() {
    // Makes the next focus look up the piece target again, as the current step may have moved on
    // meanwhile.
    ischeckOn = false;
    Tint(objBg.Get(), colors, 0);
    for (auto& mark : GrStart) Tint(mark.Get(), colors, 0);
    game::Show(objProgress, false);
    game::Show(objReward, false);
    Approach(transform(), 0.8f);
}

// Returns false and leaves out unwritten when the row has no star to fill. At step 5 the row
// starting at 4 gives (1, f, 0): one step done, the second partly filled, the third empty.
bool ItemFashionQuest::Stars(float out[3]) const {
    const int s = CurrentStep();
    const float f = FashionController::StepFraction();
    const int a = idRank;
    if (s == a) {
        out[0] = f, out[1] = 0, out[2] = 0;
    } else if (s == a + 1) {
        out[0] = 1, out[1] = f, out[2] = 0;
    } else if (s == a + 2 && a != 13) {  // the last rank's third step is never reached
        out[0] = 1, out[1] = 1, out[2] = f;
    } else {
        return false;
    }
    return true;
}

void ItemFashionQuest::LoadStart() {
    float fills[3];
    // fills is not initialised, so it may be read only after Stars returns true; otherwise the
    // stars keep their last fill.
    if (!Stars(fills)) return;
    for (std::size_t i = 0; i < GrStart2.size() && i < 3; ++i)
        if (engine::Image* star = GrStart2[i].Get()) star->SetFillAmount(fills[i]);
}

void ItemFashionQuest::LoadShow() {
    // The rank is finished once the current step has passed its third: the row of steps 4 to 6
    // hides these from step 7 on. The size test covers a row without its ids yet.
    if (id.size() == 3 && id[2] < CurrentStep()) {
        game::Show(objProgress, false);
        game::Show(objReward, false);
    }
}

void ItemFashionQuest::OnClickShowReward() {
    Sound(&AudioManager::PlaySoundClickBtn);
    const int s = CurrentStep();
    // A finished rank has no step left to preview.
    if (idRank <= s && !HoldsCurrentStep()) return;
    // A rank still ahead previews its first step, and the row in progress previews the current
    // one.
    Dataewards = RewardsOf(s == 1 && idRank == 1 ? 1 : idRank > s ? idRank : s);
    UIController* ui = UIController::Instance();
    engine::Button* button = btnShowReward.Get();
    if (!ui || !button) return;
    // The callback looks the row up through a handle when it runs, instead of capturing this, so a
    // row that is gone by then is skipped.
    engine::Handle<ItemFashionQuest> self(this);
    FashionQuest* popup = FashionQuest::Instance();
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD,
                         popup ? popup->gameObject() : nullptr, button->transform().position(), {0, 20},
                         Dataewards, "", [self] {
                             if (ItemFashionQuest* row = self.Get()) row->Dataewards.clear();
                         });
}

void ItemFashionQuest::OnClickBtnAddReward() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Read before SetRank moves the store on, so the rewards looked up below belong to the step
    // being claimed.
    const int s = CurrentStep();
    if (!HoldsCurrentStep() || s > kLastClaimedStep) return;
    FashionController* wardrobe = FashionController::Instance();
    std::vector<GameRewardItem> rewards = RewardsOf(s);
    if (wardrobe) wardrobe->Rewards = rewards;
    // The count is tested again at the click, against the target loaded when the row took focus.
    if (Collected() < piece) return;
    GameUtils::SaveListGameRewardItem(rewards, "Reward_Fashion", TYPE_ECONOMY::SPENT, "Reward_Fashion", true);
    // The list is captured by value, so the callback does not depend on this method still running.
    if (UIController* ui = UIController::Instance())
        ui->InitUIIAPReward([rewards](PopWindowsBase* shown) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(shown)) reward->SetReward(rewards, false);
        });
    if (DataFashion* store = Store()) store->SetRank();
    // CurrentStep is read afresh after SetRank. The row is still in focus with ischeckOn set, so
    // LoadScrollON would not reload the target by itself.
    if (const TableRewardFashion* row = Step(CurrentStep())) piece = row->Piece;
    Marks();
    if (wardrobe) wardrobe->LoadRankButton();
    // After the third step of a rank, for example when step 3 gives way to 4, this hides the row's
    // progress and reward at once.
    LoadShow();
}

void ItemFashionQuest::OnDestroy() {
    // Both handlers capture a bare this, so they must not outlive the row.
    for (auto* handle : {&btnClaim, &btnShowReward})
        if (engine::Button* b = handle->Get()) b->onClick.Clear();
}

// --- the popup ---

void FashionQuest::Awake() {
    PopWindowsBase::Awake();
    // A second popup destroys itself and returns early, leaving instance_ with the first.
    if (instance_ && instance_ != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // The prototype stays hidden and serves only as the source of the clones, which
    // LoadFashionQuest activates one by one.
    game::Show(itemFashionQuest, false);
}

void FashionQuest::Start() {
    PopWindowsBase::Start();
    LoadFashionQuest();
}

void FashionQuest::LoadFashionQuest() {
    engine::GameObject* prototype = itemFashionQuest.Get();
    engine::RectTransform* parent = Content.Get();
    if (!prototype || !parent) return;
    for (int i = 0; i < kRanks; ++i) {
        engine::GameObject* object = engine::Instantiate(prototype, parent->gameObject());
        object->SetActive(true);
        auto* row = object->GetComponent<ItemFashionQuest>();
        // Stored even when null, so that an index in the list stays equal to the rank.
        lstItemFashionQuest.emplace_back(row);
        if (row) row->SetData(i);
    }
    // Comes after the loop because SetPos measures the rows that have been built.
    if (DataFashion* store = Store()) SetPos(store->CurrentRank());
}

// The offset is the summed width of rows 0 to index - 2 plus 100 for each. With rows 600 wide,
// index 3 gives -1400, while index 0 or 1 gives 0, the start of the strip.
void FashionQuest::SetPos(int index) {
    pos_ = index;
    engine::RectTransform* content = Content.Get();
    engine::ScrollRect* view = scroll.Get();
    if (!content || !view) return;
    // From a content centred on the viewport (content - viewport) / 2 shows the first row; this strip
    // hangs from the viewport's left edge, where that start is 0.
    float target = 0;
    for (int i = 0; i <= index - 2 && i < static_cast<int>(lstItemFashionQuest.size()); ++i)
        if (ItemFashionQuest* row = lstItemFashionQuest[static_cast<std::size_t>(i)].Get())
            if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
                target -= rect->rect().width + 100;
    const engine::Vec2 from = content->anchoredPosition();
    // The tween holds a handle, so a step that runs after the content is gone does nothing. Only x
    // moves; y keeps its starting value.
    engine::Handle<engine::RectTransform> moved(content);
    tween_ = engine::Tweens::Float(from.x, target, 0.5f, [moved, from](float x) {
                 if (engine::RectTransform* r = moved.Get()) r->SetAnchoredPosition({x, from.y});
             }).SetClock(engine::Clock::Real);
}

void FashionQuest::Update() { UpdateTabUIOnScrolling(); }

void FashionQuest::UpdateTabUIOnScrolling() {
    engine::ScrollRect* view = scroll.Get();
    // Until all the rows exist there are no full ranges to compare, so nothing is focused.
    if (!view || lstItemFashionQuest.size() < kRanks) return;
    for (int i = 0; i < kRanks; ++i) {
        ItemFashionQuest* row = lstItemFashionQuest[static_cast<std::size_t>(i)].Get();
        auto* rect = row ? row->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return;
        ItemMin[i] = ScrollViewFocusFunctions::CalculateFocusedScrollPositionMin(view, rect).x;
        ItemMax[i] = ScrollViewFocusFunctions::CalculateFocusedScrollPositionMax(view, rect).x;
    }
    const float x = view->horizontalNormalizedPosition();
    int focused = -1;
    // The first row also takes every position left of its range, such as a negative one from
    // dragging past the start.
    if (x <= ItemMax[0]) {
        focused = 0;
    } else {
        // Ranges include their lower end but not their upper: if row 1 ends at 0.4 and row 2
        // starts there, 0.4 belongs to row 2. The loop stops at the first match.
        for (int i = 1; i < kRanks && focused < 0; ++i)
            if (ItemMin[i] <= x && x < ItemMax[i]) focused = i;
    }
    // A position outside all ranges leaves each row in its last state, with its easing paused.
    if (focused < 0) return;
    for (int i = 0; i < kRanks; ++i)
        if (ItemFashionQuest* row = lstItemFashionQuest[static_cast<std::size_t>(i)].Get())
            i == focused ? row->LoadScrollON() : row->LoadScrollOFF();
}

void FashionQuest::ShowInfor() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIinforFashion();
}

void FashionQuest::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btninfo.Get()) b->onClick.Connect([this] { ShowInfor(); });
}

void FashionQuest::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* b = btninfo.Get()) b->onClick.Clear();
}

void FashionQuest::OnDestroy() {
    // The test keeps a duplicate destroyed in Awake from clearing the live popup's pointer.
    if (instance_ == this) instance_ = nullptr;
    PopWindowsBase::OnDestroy();
}

namespace {
// Registration is a side effect of initialising this constant. The field names are plain strings,
// so renaming a member does not rename its field.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ItemFashionQuest>("ItemFashionQuest")
        .Field("colors", &ItemFashionQuest::colors)
        .Field("objBg", &ItemFashionQuest::objBg)
        .Field("objProgress", &ItemFashionQuest::objProgress)
        .Field("objReward", &ItemFashionQuest::objReward)
        .Field("GrStart", &ItemFashionQuest::GrStart)
        .Field("GrStart2", &ItemFashionQuest::GrStart2)
        .Field("btnClaim", &ItemFashionQuest::btnClaim)
        .Field("btnShowReward", &ItemFashionQuest::btnShowReward)
        .Field("txtProgress", &ItemFashionQuest::txtProgress)
        .Field("progressBar", &ItemFashionQuest::progressBar);
    engine::TypeRegistry::Register<FashionQuest>("FashionQuest")
        .Base<PopWindowsBase>()
        .Field("itemFashionQuest", &FashionQuest::itemFashionQuest)
        .Field("Content", &FashionQuest::Content)
        .Field("btninfo", &FashionQuest::btninfo)
        .Field("scroll", &FashionQuest::scroll);
    return true;
}();
}  // namespace

}  // namespace game
