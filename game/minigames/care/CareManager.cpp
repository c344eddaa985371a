/*
 * Drives a tap-based care scene: finished taps raise counters on the manager, and the progress bar
 * turns those counters and the tap list sizes into icons, texts, a fill and a percentage. Manager
 * and bar are claimed as scene instances in Awake and looked up at the moment of use, with a null
 * check each time. Delayed hints and bar refreshes read the shared flags and counters when their
 * wait ends, so a tap has to set them before the refresh comes due. The end check compares the
 * counter sum with the rank list before the win screen opens.
 */
#include "game/minigames/care/CareManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/minigames/care/CareLaunch.h"
#include "game/popups/UIController.h"

namespace game {

namespace {
constexpr const char* kCategory = "MiniGame";
}

// Action is virtual, so this one connection also delivers taps to derived points. The handler
// keeps a handle instead of a raw pointer, and an empty handle simply drops the tap.
void PointClickBase::Awake() {
    if (!btnClick) return;
    engine::Handle<PointClickBase> self(this);
    btnClick->onClick.Connect([self] {
        if (PointClickBase* point = self.Get()) point->Action();
    });
}

void PointClickBase::Action() {
    if (!isComplete) Sound(&AudioManager::Sound_tap_MiniGame);
}

const std::string& PointClickBase::SlotName(int slot) const {
    static const std::string none;
    switch (slot) {
        case 1:
            return timeAnimS1;
        case 2:
            return timeAnimS2;
        case 3:
            return timeAnimS3;
        case 4:
            return timeAnimS4;
        default:
            return none;
    }
}

// Callers use this length as a wait, so a missing clip component or an empty slot name gives 0 and
// the delayed effect follows without that pause.
float PointClickBase::Slot(int slot) const {
    const std::string& name = SlotName(slot);
    return animStep1 && !name.empty() ? animStep1->GetClipLength(name) : 0.f;
}

void PointClickBase::PlaySlot(int slot) {
    const std::string& name = SlotName(slot);
    if (animStep1 && !name.empty()) animStep1->Play(name);
}

void PointClickBase::ShowButton(bool on) { Show(btnClick, on); }

// Hands out the real list, not a copy. The fallback is one static list shared by all other
// numbers, cleared on each call to drop anything an earlier caller put in.
MiniGameManager::List& MiniGameManager::Clicks(int list) {
    static List none;
    none.clear();
    switch (list) {
        case 1:
            return lstCLick1;
        case 2:
            return lstCLick2;
        case 3:
            return lstCLick3;
        case 4:
            return lstCLick4;
        case 5:
            return lstCLick5;
        default:
            return none;
    }
}

// Claimed on Awake so points reading it on their first frame find it whatever the start order.
void MiniGameManager::Awake() {
    instance_.Take(this);
    fromList = CareLaunch::TakeFromList();
}

void MiniGameManager::OnEnable() {
    // Level 1 with rank 2 switches on at most the first three points of list 1: of five entries,
    // indexes 0, 1 and 2. A shorter list ends the loop early.
    if (GameSetting::LevelMiniGame == 1 && GameSetting::RankMiniGame == 2)
        for (size_t i = 0; i < lstCLick1.size() && i < 3; ++i)
            if (PointClickBase* p = lstCLick1[i].Get()) p->gameObject()->SetActive(true);
    SetHand(0.5f);
}

void MiniGameManager::Hint(int list, float time) { StartRoutine(IeHand(list, time)); }

// Picks one point in list order, judging the flags after the wait. A point with neither flag
// qualifies at once; one that is clear but not complete qualifies only when the list's last point
// is clear. With two-tap points A, B and C the hand goes A, B, C for the first taps and, once C is
// clear, A, B, C again. A three-tap point has neither flag after its first tap, so it is picked
// again before the hand moves on.
engine::Routine MiniGameManager::IeHand(int list, float time) {
    Show(animHand, false);
    co_await engine::WaitForSeconds(time);
    List& points = Clicks(list);
    if (points.empty()) co_return;
    const PointClickBase* last = points.back().Get();
    if (last && last->isClear && last->isComplete) co_return;
    const bool lastClear = last && last->isClear;
    for (const auto& handle : points) {
        PointClickBase* p = handle.Get();
        if (!p) continue;
        const bool first = !p->isClear && !p->isComplete;
        const bool second = !p->isComplete && lastClear;
        if (!first && !second) continue;
        // TapPoint::Action switches the button off on each tap. Turning it on here is what lets
        // the hinted point take its next stage.
        if (p->btnClick) p->btnClick->SetInteractable(true);
        if (engine::GameObject* hand = animHand.Get()) {
            hand->SetActive(true);
            hand->transform().SetPosition(p->transform().position());
        }
        if (list == 4 && !first) ENGINE_LOG_ERROR(kCategory, "Itemcomleate:::{}", p->gameObject()->name());
        co_return;
    }
}

// The sum is taken now, so the caller must have raised its counter first. IeEndGame reads the
// member after its wait, so another call made meanwhile replaces the value for both routines.
void MiniGameManager::CheckEndGame(float time) {
    stepComplete = stepComplete1 + stepComplete2 + stepComplete3 + stepComplete4;
    StartRoutine(IeEndGame(time));
}

engine::Routine MiniGameManager::IeEndGame(float time) {
    co_await engine::WaitForSeconds(time + 1.f);
    Sound(&AudioManager::StopAllMusic);
    Sound(&AudioManager::Sound_Win_MiniGame);
    GameSetting::SetNoticeMinigame("imgNoticeMinigame", 1);
    // The match is exact: with 20 entries in lstPointRank, a sum of 19 or 21 stops here. The
    // sounds and the notice above have already run, so this gates only what follows.
    if (stepComplete != static_cast<int>(lstPointRank.size())) co_return;
    Sound(&AudioManager::StopAllMusic);
    Sound(&AudioManager::PlaySoundWinMiniGame);
    UIController* opener = UIController::Instance();
    if (!opener) co_return;
    if (fromList)
        opener->InitUIGameWinMiniGame();
    else
        opener->InitUIGameWinMiniGamePullPin();
}

// The ring shows time as a share of wordTime: 1.5 of 3 fills 0.5, and 3 of 3 fills it and hides it
// in the same call. A wordTime of zero or less skips the division.
void MiniGameManager::UpdateProgress(float time, float wordTime) {
    HeartTime* ring = _heartTime.Get();
    if (!ring) return;
    ring->gameObject()->SetActive(true);
    ring->SetFill(wordTime > 0 ? time / wordTime : 1.f);
    if (time >= wordTime) ring->gameObject()->SetActive(false);
}

// Opens the win screen without consulting the counters or fromList. The lambda captures nothing,
// as the lambda object itself is gone by the time the routine resumes.
void MiniGameManager::CheatForQA() {
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitForSeconds(0.5f);
        Sound(&AudioManager::StopAllMusic);
        Sound(&AudioManager::Sound_Win_MiniGame);
        if (UIController* opener = UIController::Instance()) opener->InitUIGameWinMiniGame();
    }());
}

void MiniGamePlayControllerOld::Awake() { instance_.Take(this); }

void MiniGamePlayControllerOld::OnEnable() {
    if (engine::GameObject* bar = engine::Templates::Instantiate(kTopbar, gameObject())) bar->SetActive(true);
    Invoke(
        "opening",
        [this] {
            if (id == 0) Sound(&AudioManager::PlaySoundDownload);
        },
        0.075f);
    // UpdateUI runs second so that its opening look, block one current and the others ahead,
    // overwrites the icons UpdateProcess has just chosen from the counters.
    Invoke(
        "bar",
        [] {
            if (TopbarMiniGameOld* bar = TopbarMiniGameOld::Instance()) {
                bar->UpdateProcess();
                bar->UpdateUI();
            }
        },
        0.1f);
}

void TopbarMiniGameOld::Awake() {
    instance_.Take(this);
    if (!btnQuit) return;
    engine::Handle<TopbarMiniGameOld> self(this);
    btnQuit->onClick.Connect([self] {
        if (TopbarMiniGameOld* bar = self.Get()) bar->ClickPauseMiniGame();
    });
}

void TopbarMiniGameOld::OnEnable() { isStep1 = true; }

// Divides as floats, since integer division would give 0 for any unfinished count. 7 of 15 is
// 46.67 and becomes 46; zero ranks give 0.
int TopbarMiniGameOld::Percent(int done, int ranks) {
    if (ranks <= 0) return 0;
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(ranks) * 100.f);
}

std::string TopbarMiniGameOld::BestKey() {
    return "MiniLevelComplete:" + std::to_string(GameSetting::IDMiniGame);
}

void TopbarMiniGameOld::UpdateUI() {
    MiniGameManager* m = MiniGameManager::Instance();
    if (!m) return;
    // Any Stepin outside 1 to 3 means four groups. The loops below only hide: for Stepin 2 they
    // take away Step3, Step4, imgprocess2 and imgprocess3, leaving two blocks and one separator.
    const int groups = m->Stepin >= 1 && m->Stepin <= 3 ? m->Stepin : 4;
    const engine::Handle<engine::GameObject>* blocks[] = {&Step1, &Step2, &Step3, &Step4};
    const engine::Handle<engine::GameObject>* separators[] = {&imgproces1, &imgprocess2, &imgprocess3};
    for (int k = groups; k < 4; ++k) Show(*blocks[k], false);
    for (int k = groups - 1; k >= 0 && k < 3; ++k) Show(*separators[k], false);
    engine::Handle<engine::Image>* icons[] = {&iconStep1, &iconStep2, &iconStep3, &iconStep4};
    engine::Handle<engine::Text>* texts[] = {&txtStep1, &txtStep2, &txtStep3, &txtStep4};
    for (int k = 0; k < 4; ++k) {
        const size_t look = k == 0 ? 1 : 0;
        if (engine::Image* icon = icons[k]->Get(); icon && look < iconStepRank.size())
            icon->SetSprite(iconStepRank[look]);
        if (engine::Text* text = texts[k]->Get())
            text->SetText("0/" + std::to_string(m->Clicks(k + 1).size()));
    }
}

void TopbarMiniGameOld::UpdateProcess() {
    MiniGameManager* m = MiniGameManager::Instance();
    if (!m) return;
    // The order matters: index k pairs a counter with Clicks(k + 1) and with its icon, text and
    // current flag. List 5 has no block.
    const int counters[] = {m->stepComplete1, m->stepComplete2, m->stepComplete3, m->stepComplete4};
    const int done = counters[0] + counters[1] + counters[2] + counters[3];
    const int ranks = static_cast<int>(m->lstPointRank.size());
    const int percent = Percent(done, ranks);
    if (DataManager* data = DataManager::GetInstance()) {
        DataManagerBase& store = data->Model().tutorial;
        store.SetPrefix("tutorial");
        // The stored value only rises: after a best of 60, a new run standing at 20 leaves 60 in
        // place.
        if (store.GetFloat(BestKey(), 0.f) < static_cast<float>(percent))
            store.SetFloat(BestKey(), static_cast<float>(percent));
    }
    const float fill = ranks > 0 ? static_cast<float>(done) / static_cast<float>(ranks) : 0.f;
    if (imgprocessbar) imgprocessbar->SetFillAmount(fill);
    if (progressBar) progressBar->SetValue(fill);
    if (txtProcess) txtProcess->SetText(std::to_string(percent) + "%");
    engine::Handle<engine::Image>* icons[] = {&iconStep1, &iconStep2, &iconStep3, &iconStep4};
    engine::Handle<engine::Text>* texts[] = {&txtStep1, &txtStep2, &txtStep3, &txtStep4};
    const bool current[] = {isStep1, isStep2, isStep3, isStep4};
    for (int k = 0; k < 4; ++k) {
        const int all = static_cast<int>(m->Clicks(k + 1).size());
        engine::Image* icon = icons[k]->Get();
        engine::Text* text = texts[k]->Get();
        // An empty list with a counter of 0 also counts as finished, so its icon shows done and
        // its text is hidden. Finished wins over the current flag.
        const bool finished = counters[k] == all;
        const size_t look = finished ? 2 : current[k] ? 1 : 0;
        if (icon && look < iconStepRank.size()) icon->SetSprite(iconStepRank[look]);
        if (!text) continue;
        text->gameObject()->SetActive(!finished);
        if (finished) continue;
        text->SetText(std::to_string(counters[k]) + "/" + std::to_string(all));
        if (auto* shadow = text->gameObject()->GetComponent<engine::Shadow>())
            engine::TypeRegistry::Set(*shadow, "effectColor", engine::Json(current[k] ? "200324" : "0C0C0D"));
    }
}

// Object, wait and method travel as parameters because a coroutine copies those into its frame;
// captures would vanish with the temporary lambda before the wait ends.
void TopbarMiniGameOld::Later(float time, void (TopbarMiniGameOld::*then)()) {
    StartRoutine(
        [](TopbarMiniGameOld* bar, float wait, void (TopbarMiniGameOld::*call)()) -> engine::Routine {
            co_await engine::WaitForSeconds(wait);
            (bar->*call)();
        }(this, time, then));
}

void TopbarMiniGameOld::DeLayUpdate(float time) { Later(time, &TopbarMiniGameOld::UpdateProcess); }
void TopbarMiniGameOld::DeLayUpdateUI(float time) { Later(time, &TopbarMiniGameOld::UpdateUI); }

// The flags are read after the wait, so a tap made meanwhile counts. The highest one wins: with
// cplstep1 and cplstep2 set, TopbarS2 plays; with none set, nothing does.
void TopbarMiniGameOld::DeLayanim(float time) {
    StartRoutine([](TopbarMiniGameOld* bar, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds(wait);
        auto* clips = bar->gameObject()->GetComponent<engine::ClipAnimation>();
        const char* clip = bar->cplstep3   ? "TopbarS3"
                           : bar->cplstep2 ? "TopbarS2"
                           : bar->cplstep1 ? "TopbarS1"
                                           : nullptr;
        if (clips && clip) clips->Play(clip);
    }(this, time));
}

void TopbarMiniGameOld::ClickPauseMiniGame() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* opener = UIController::Instance()) opener->InitUIQuitMinigame();
}

void TriggerObject::OnTriggerEnter2D(engine::Collider2D*) {
    if (anim) anim->Play(AnimationName);
}

void RegisterPointClickBase() {
    // Static initialisers in different source files have no fixed order, so whichever caller comes
    // first does the registration and later calls find the static already set.
    static const bool once = [] {
        using P = PointClickBase;
        engine::TypeRegistry::RegisterAbstract<P>("PointClickBase")
            .Field("pointClick", &P::pointClick)
            .Field("isStep1", &P::isStep1)
            .Field("isClear", &P::isClear)
            .Field("isComplete", &P::isComplete)
            .Field("animStep1", &P::animStep1)
            .Field("timeAnimS1", &P::timeAnimS1)
            .Field("timeAnimS2", &P::timeAnimS2)
            .Field("timeAnimS3", &P::timeAnimS3)
            .Field("timeAnimS4", &P::timeAnimS4)
            .Field("btnClick", &P::btnClick);
        return true;
    }();
    (void)once;
}

namespace {
// The constant exists to run this during static initialisation. The step counters, fromList and
// the bar's isStep and cplstep flags are not registered, so they begin from their in-class values.
const bool kRegistered = [] {
    RegisterPointClickBase();
    using M = MiniGameManager;
    engine::TypeRegistry::Register<M>("MiniGameManager")
        .Field("lstPointRank", &M::lstPointRank)
        .Field("lstCLick1", &M::lstCLick1)
        .Field("lstCLick2", &M::lstCLick2)
        .Field("lstCLick3", &M::lstCLick3)
        .Field("lstCLick4", &M::lstCLick4)
        .Field("lstCLick5", &M::lstCLick5)
        .Field("animHand", &M::animHand)
        .Field("Stepin", &M::Stepin)
        .Field("before", &M::before)
        .Field("_heartTime", &M::_heartTime)
        .Field("anihand", &M::anihand);
    engine::TypeRegistry::Register<MiniGamePlayControllerOld>("MiniGamePlayControllerOld")
        .Field("id", &MiniGamePlayControllerOld::id);
    using T = TopbarMiniGameOld;
    engine::TypeRegistry::Register<T>("TopbarMiniGameOld")
        .Field("txtStep1", &T::txtStep1)
        .Field("txtStep2", &T::txtStep2)
        .Field("txtStep3", &T::txtStep3)
        .Field("txtStep4", &T::txtStep4)
        .Field("iconStepRank", &T::iconStepRank)
        .Field("sprCheck", &T::sprCheck)
        .Field("iconStep1", &T::iconStep1)
        .Field("iconStep2", &T::iconStep2)
        .Field("iconStep3", &T::iconStep3)
        .Field("iconStep4", &T::iconStep4)
        .Field("imgprocessbar", &T::imgprocessbar)
        .Field("Step1", &T::Step1)
        .Field("Step2", &T::Step2)
        .Field("Step3", &T::Step3)
        .Field("Step4", &T::Step4)
        .Field("imgproces1", &T::imgproces1)
        .Field("imgprocess2", &T::imgprocess2)
        .Field("imgprocess3", &T::imgprocess3)
        .Field("progressBar", &T::progressBar)
        .Field("btnQuit", &T::btnQuit)
        .Field("txtProcess", &T::txtProcess);
    engine::TypeRegistry::Register<TriggerObject>("TriggerObject")
        .Field("AnimationName", &TriggerObject::AnimationName)
        .Field("anim", &TriggerObject::anim);
    return true;
}();
}  // namespace

}  // namespace game
