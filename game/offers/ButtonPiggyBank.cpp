/*
 * Shows the piggy bank's gem count against the thresholds `Rank1` and `Rank2` as text, fill bar
 * and pig animation. `PiggyBankManager` holds the shared state: `Gem()` is the real count and
 * `GemCurrent` the count last animated to, so both count-ups run from the second to the first and
 * then move it. `SetTextGem` and `SetProcessGem` draw the real count at once and leave
 * `GemCurrent` alone. Timers and tweens are kept in members so that a new run or `OnDestroy` can
 * stop them.
 */
#include "game/offers/ButtonPiggyBank.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/offers/PiggyBankManager.h"

namespace game {
namespace {
// Used as the loop period when `GameSetting` gives none above 0.
constexpr float kDefaultIdleLoop = 6;

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

engine::SkeletonGraphic* PigSkeleton(engine::GameObject* pig) {
    return pig ? pig->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// The pig is animated by a skeleton or, in our own art, by named clips of its clip player.
bool Animated(engine::GameObject* pig) {
    return PigSkeleton(pig) || (pig && pig->GetComponent<engine::ClipAnimation>());
}
}  // namespace

// With `Rank1` 100 and `Rank2` 300, going from 50 to 150 gives two steps: 50 to 100 in 0.3 s,
// filling the bar to 1, then 100 to 150 in 0.5 s, filling it from 0 to 0.25. The split is needed
// because the bar's scale changes at `Rank1`. The label of both steps is over 300.
std::vector<ButtonPiggyBank::FillStep> ButtonPiggyBank::FillPlan(int start, int end) {
    const PiggyBankData row = PiggyBankManager::data();
    // Ending exactly on `Rank1` is not a crossing: 50 to 100 stays one step that ends with a full
    // bar.
    if (start < row.Rank1 && end > row.Rank1)
        return {{0.3f, start, row.Rank1, row.Rank2, true}, {0.5f, row.Rank1, end, row.Rank2, false}};
    if (start < row.Rank1) return {{0.5f, start, end, row.Rank1, true}};
    return {{0.5f, start, end, row.Rank2, false}};
}

float ButtonPiggyBank::FillOf(int value, bool belowFirst) {
    const PiggyBankData row = PiggyBankManager::data();
    // With thresholds 100 and 300, a value of 150 from the first threshold on gives (150 - 100) /
    // 200 = 0.25. A span of 0 or less counts as full, which also avoids dividing by zero.
    const int span = belowFirst ? row.Rank1 : row.Rank2 - row.Rank1;
    const float fill =
        span > 0 ? static_cast<float>(value - (belowFirst ? 0 : row.Rank1)) / static_cast<float>(span) : 1;
    return std::clamp(fill, 0.0f, 1.0f);
}

std::string ButtonPiggyBank::Label(int value) {
    const PiggyBankData row = PiggyBankManager::data();
    // A count equal to `Rank1` already aims at `Rank2`: with 100 and 300, 99 reads "99/100" and
    // 100 reads "100/300".
    return std::to_string(value) + "/" + std::to_string(value < row.Rank1 ? row.Rank1 : row.Rank2);
}

std::string ButtonPiggyBank::FullText() {
    std::string full = I18nExtension::GetTextI18n("Full");
    // Taking each byte as `unsigned char` matters because `std::toupper` is undefined for negative
    // values. It works byte by byte, so it can't capitalize letters stored in several bytes.
    std::transform(full.begin(), full.end(), full.begin(), [](unsigned char c) { return std::toupper(c); });
    return full;
}

void ButtonPiggyBank::Start() {
    // Without an animated pig or a clip name there is no idle loop, and the bubble is not switched
    // on here either.
    if (!Animated(imgPig.Get()) || NameAnim.empty()) return;
    const float loop =
        GameSetting::TimeLoop_AnimButton_Map > 0 ? GameSetting::TimeLoop_AnimButton_Map : kDefaultIdleLoop;
    idle_ = engine::Timers::Every(
        engine::Clock::Game, 0, loop, [this] { PlayPig(NameAnim); }, this);
    Show(bubbleAddGem, true);
}

void ButtonPiggyBank::OnDestroy() {
    // The count and fill tweens and the idle timer capture `this`, so they must stop before the
    // component is gone.
    for (engine::Tween* t : {&tween, &count_, &fill_}) t->Kill();
    idle_.Cancel();
    later_.Cancel();
}

void ButtonPiggyBank::PlayPig(const std::string& name) {
    engine::GameObject* object = imgPig.Get();
    // The skeleton comes first, but one that has no state yet falls through to the clip player.
    if (engine::SkeletonGraphic* pig = PigSkeleton(object); pig && pig->state())
        pig->state()->SetAnimation(0, name, false);
    else if (auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr)
        clips->Play(name);
}

void ButtonPiggyBank::PlayAnimation() {
    engine::GameObject* noti = imgPiggyBankNoti.Get();
    if (!PiggyBankManager::CanBuyPiggyBank()) {
        Show(noti, false);
        return;
    }
    Show(noti, true);
    // The shake loops without end, so the earlier one must be killed or each call would add
    // another on the same object.
    tween.Kill();
    if (noti)
        tween = engine::Tweens::ShakeRotation(noti, 1, {0, 0, 25}, 10, 120, true)
                    .SetLoops(-1, engine::LoopType::Yoyo);
    if (PiggyBankManager::IsFull()) Show(effectLight, false);
}

void ButtonPiggyBank::SetTextGem() {
    // A full bank replaces both counts by the "Full" text and hides the gain, as there is nothing
    // more to add.
    if (PiggyBankManager::IsFull()) {
        Write(txtGem, FullText());
        Write(txtGemButtonMap, FullText());
        Show(txtAddGem, false);
        return;
    }
    const int gems = PiggyBankManager::Gem();
    Write(txtGemButtonMap, std::to_string(gems));
    Write(txtGem, Label(gems));
}

void ButtonPiggyBank::SetFill(float value) {
    if (engine::Image* fill = imgProcessPiggy.Get()) fill->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void ButtonPiggyBank::SetProcessGem() {
    const int gems = PiggyBankManager::Gem();
    const PiggyBankData row = PiggyBankManager::data();
    // The same scale as the animated fill.
    SetFill(PiggyBankManager::IsFull() ? 1 : FillOf(gems, gems < row.Rank1));
}

void ButtonPiggyBank::PlayCollectGemAnimation() {
    // Captured as a handle, since the pig may be destroyed during the 0.05 s delay.
    engine::Handle<engine::GameObject> pig(imgPig.Get());
    later_ = engine::Timers::After(
        engine::Clock::Game, 0.05f,
        [pig] {
            if (engine::GameObject* o = pig.Get())
                if (auto* clip = o->GetComponent<engine::ClipAnimation>()) clip->Play("AniImgPiggyBank");
        },
        this);
}

// With `ischeck` the map's gain display replaces the bubble until one second after the count ends,
// and the gain shown is the `AddGemShow` stored earlier. Without it the gain is worked out and
// stored here, and nothing is swapped back.
void ButtonPiggyBank::PlayCountGemAnimation(bool ischeck) {
    if (ischeck) {
        Show(addGemButtonMap, true);
        Show(bubbleAddGem, false);
        if (Animated(imgPig.Get()) && !NameAnim.empty()) PlayPig(NameAnimCollect);
    }
    const PiggyBankData row = PiggyBankManager::data();
    int from = PiggyBankManager::GemCurrent;
    const int to = PiggyBankManager::Gem();
    if (!ischeck) PiggyBankManager::AddGemShow = to - PiggyBankManager::GemCurrent;
    Write(txtAddGem, "+" + std::to_string(PiggyBankManager::AddGemShow));
    // A stored -1 starts the count at 0.
    if (from == -1) from = 0;
    // With nothing new to count, the last stretch is replayed: at 60 gems and a `GemLevel1` of 20
    // the text runs from 40 to 60.
    if (from == to) from = to - row.GemLevel1;
    count_.Kill();
    // Held by a shared pointer so that copies of the callback share one flag. It reveals the gain
    // text on the first tick, not before.
    auto first = std::make_shared<bool>(true);
    count_ = engine::Tweens::Int(from, to, 0.5f,
                                 [this, first](int value) {
                                     if (*first) Show(txtAddGem, true);
                                     *first = false;
                                     // Stored on each tick, so a count killed halfway leaves the
                                     // value it reached as the next start.
                                     PiggyBankManager::GemCurrent = value;
                                     Write(txtGem, Label(value));
                                 })
                 .SetEase(engine::Ease::OutCubic)
                 .SetClock(engine::Clock::Real)
                 .OnComplete([this, to, ischeck, rank2 = row.Rank2] {
                     // The last tick wrote a plain count over the threshold; a full bank replaces
                     // it here.
                     if (to >= rank2) Write(txtGem, FullText());
                     if (!ischeck) return;
                     later_ = engine::Timers::After(
                         engine::Clock::Game, 1,
                         [this] {
                             // Undoes the swap made at the start of an `ischeck` run.
                             Show(bubbleAddGem, true);
                             Show(txtAddGem, false);
                             Show(addGemButtonMap, false);
                         },
                         this);
                 });
}

// Unlike the count-up above, this moves `GemCurrent` only on completion, so a run killed early
// starts again from the same count.
void ButtonPiggyBank::PlaySetProcessGem() {
    const int start = PiggyBankManager::GemCurrent;
    const int end = PiggyBankManager::Gem();
    const PiggyBankData row = PiggyBankManager::data();
    // Two fills running together would write the same bar and text in turn.
    fill_.Kill();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (const FillStep& step : FillPlan(start, end)) {
        const int over = step.over;
        const bool below = step.belowFirst;
        // Tweened as a float but cut to whole gems, so bar and label change together, one gem at a
        // time.
        sequence.Append(engine::Tweens::Float(static_cast<float>(step.from), static_cast<float>(step.to),
                                              step.seconds, [this, over, below](float value) {
                                                  const int shown = static_cast<int>(value);
                                                  SetFill(FillOf(shown, below));
                                                  Write(txtGem,
                                                        std::to_string(shown) + "/" + std::to_string(over));
                                              }));
    }
    sequence.OnComplete([this, end, rank2 = row.Rank2] {
        // `FillPlan` knows nothing of a full bank, so the full bar and text are set once the steps
        // are done.
        if (end >= rank2) {
            SetFill(1);
            Write(txtGem, FullText());
        }
        PiggyBankManager::GemCurrent = end;
    });
    sequence.SetClock(engine::Clock::Real);
    fill_ = sequence;
}

namespace {
// Runs during static initialization. The strings are the names the fields are registered under, so
// renaming a member must leave its string alone.
const bool kRegistered = [] {
    using C = ButtonPiggyBank;
    engine::TypeRegistry::Register<C>("ButtonPiggyBank")
        .Field("txtGem", &C::txtGem)
        .Field("txtGemButtonMap", &C::txtGemButtonMap)
        .Field("imgPiggyBankNoti", &C::imgPiggyBankNoti)
        .Field("imgPig", &C::imgPig)
        .Field("effectLight", &C::effectLight)
        .Field("bubbleAddGem", &C::bubbleAddGem)
        .Field("addGemButtonMap", &C::addGemButtonMap)
        .Field("txtAddGem", &C::txtAddGem)
        .Field("imgProcessPiggy", &C::imgProcessPiggy)
        .Field("NameAnim", &C::NameAnim)
        .Field("NameAnimCollect", &C::NameAnimCollect);
    return true;
}();
}  // namespace

}  // namespace game
