/*
 * Shows a reward popup from opening box to closing, as a chain of coroutines. Enabling it starts
 * PlayAnimBox, which leads through ClickBox to Reveal, ItemStep and one Settle for each item,
 * while ButtonRoutine brings in the button. SetData records the rewards and builds the item
 * clones, which the later steps and OnClaim read by index. A tap sends the rewards flying, and the
 * first to land starts Closing, which destroys the popup. isRewardNomal separates key boxes from
 * star rewards throughout.
 */
#include "game/popups/BoxReward2020.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

namespace {

void PlayClip(GameObject* object, const char* name) {
    // A template without the clip simply shows no animation.
    auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr;
    if (clips && clips->GetClip(name)) clips->Play(name);
}

void SetSkeleton(engine::SkeletonGraphic* box, const char* name) {
    if (auto* state = box ? box->state() : nullptr) state->SetAnimation(0, name, false);
}

// Gets or adds the group, so callers can set alpha on any object that exists; only a null object
// gives null.
engine::CanvasGroup* GroupOf(GameObject* object) {
    if (!object) return nullptr;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void BoxReward2020::Awake() {
    instance_.Claim(this);
    if (auto* box = animBoxReward.Get()) box->Initialize(true);
    if (auto* b = btnTaptocontinue.Get()) b->onClick.Connect([this] { Hide(); });
}

void BoxReward2020::OnEnable() {
    Show();
    // Reset here and raised by SetData, so SetData has to come after enabling or the boost box
    // would stay hidden.
    isShowBoxBoost = false;
    // Awake already tied this button to Hide, so a tap runs both handlers. Each further enable
    // connects OnClaim once more, and isClaim turns the extra calls away.
    if (auto* b = btnTaptocontinue.Get()) b->onClick.Connect([this] { OnClaim(); });
    TopbarManager::UpdateTopBarState();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    if (GameUtils::InSceneGameplay())
        if (engine::Image* black = imgBlack.Get()) black->SetColor(engine::Color::Clear());
}

void BoxReward2020::Show() {
    game::Show(txtContent.Get(), false);
    game::Show(animBoxReward.Get(), false);
    PopupBase::Show();
    StartRoutine(PlayAnimBox());
}

// Rewards are handed to SaveGameRewardType here, before the player taps anything; the claim later
// handles the flight and the closing. Ids and amounts pair up by position, and entries beyond the
// shorter list are ignored.
void BoxReward2020::SetData(int Rank, const std::vector<int>& lstIdReward, const std::vector<int>& amounts,
                            bool isNewStar, std::function<void()> callBack) {
    hideCallback = std::move(callBack);
    isRewardNomal = !isNewStar;
    nameAni = "ViewPort";
    if (isRewardNomal)
        if (GameObject* star = icon.Get()) star->SetActive(false);
    for (std::size_t i = 0; i < lstIdReward.size() && i < amounts.size(); ++i) {
        const auto type = static_cast<REWARD_TYPE>(lstIdReward[i]);
        CreateOneItems(type, amounts[i]);
        GameUtils::SaveGameRewardType(type, amounts[i], "Reward_StarHos", TYPE_ECONOMY::EARN,
                                      "Reward_Rank" + std::to_string(Rank), false);
        // One reward that is neither coins nor gems is enough to bring up the boost box, the
        // target such rewards fly to.
        if (type != REWARD_TYPE::COIN && type != REWARD_TYPE::GEM) isShowBoxBoost = true;
    }
    if (isRewardNomal) {
        if (!GameUtils::InSceneGameplay()) game::Show(animBoxReward.Get(), true);
        DataModel* model = DataManager::GetDataModel();
        GameConfigManager* config = GameConfigManager::Instance();
        if (model && config) {
            DataWorldmap& world = model->GetDataWorldmap(GameSetting::IDWorldMap);
            const std::vector<int>& goals = config->tableConfigBoxReward.KeyGameWin.Goal;
            const int keys = world.TotalKeys();
            const int box = model->currency.TotalBoxKey();
            // Stays -1 for an empty goal list. The box count is then left alone and the goal is 0,
            // which also keeps clamp from getting an upper bound below its lower one.
            const int last = static_cast<int>(goals.size()) - 1;
            // The last goal repeats once every box is opened.
            const int goal = goals.empty() ? 0 : goals[std::clamp(box, 0, last)];
            // With goals 10, 20, 30 the boxes cost 10, 20, 30 and then 30 again, because the count
            // stops at 2. The goal was picked with the old count, and keys above it carry over: 25
            // keys at a cost of 20 leave 5.
            if (box < last) model->currency.TotalBoxKey(box + 1);
            world.TotalKeys(keys - goal);
        }
        I18nExtension::SetTextI18n(txtContent.Get(), "Reward_Key");
    } else if (engine::Text* content = txtContent.Get()) {
        content->SetText("");
        if (Rank == 3) {
            // PlayAnimBox reads this name about 1.3 seconds after it starts, so the choice made
            // here still decides which clip the item holder plays.
            nameAni = "ViewPort1";
            SetStars(3);
            content->SetText(I18nExtension::GetTextI18n("Unlock_Default"));
            content->transform().SetLocalPosition({0, -150, 0});
        } else if (Rank == 2 || Rank == 1) {
            nameAni = "ViewPort1";
            SetStars(Rank);
            I18nExtension::SetTextI18n(content, Rank == 2 ? "Reach_star_2" : "Reach_star_1");
        }
    }
    lstIDReward = lstIdReward;
    lstReward = amounts;
    CheckShowImgReward(isNewStar, Rank);
}

void BoxReward2020::SetStars(int earned) {
    for (std::size_t i = 0; i < imgStar.size(); ++i) {
        // Entry 1 is the earned star and entry 0 the other: with 2 earned out of three, the images
        // take sprites 1, 1, 0.
        const std::size_t sprite = static_cast<int>(i) < earned ? 1 : 0;
        if (engine::Image* star = imgStar[i].Get(); star && sprite < sprStar.size())
            star->SetSprite(sprStar[sprite]);
    }
}

void BoxReward2020::CheckShowImgReward(bool isNewStar, int rank) {
    engine::Image* banner = imgReward.Get();
    if (!banner) return;
    banner->gameObject()->SetActive(true);
    // The banner list holds two runs of five, one entry per language, with any unlisted language
    // on the first. Korean with a new star of rank 2 gives 0 + 3 = 3; with rank 3 it gives 5 + 3 =
    // 8.
    const int kind = isNewStar && (rank == 1 || rank == 2) ? 0 : 5;
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    int n = 0;
    if (language == "Chinese")
        n = 1;
    else if (language == "Japanese")
        n = 2;
    else if (language == "Korean")
        n = 3;
    else if (language == "Thai")
        n = 4;
    const std::size_t index = static_cast<std::size_t>(kind + n);
    if (index < lstRewardSpr.size()) banner->SetSprite(lstRewardSpr[index]);
    // Comes after the sprite change so that the size follows the new picture.
    banner->SetNativeSize();
}

// The clone is active but invisible, at alpha 0 and scale 0, until ItemStep reveals it. Without a
// template or holder nothing is added to Clones, and users of the list fall back to the popup's
// own position.
void BoxReward2020::CreateOneItems(REWARD_TYPE type, int value) {
    ItemReward* tmpl = item.Get();
    GameObject* holder = Parent.Get();
    if (!tmpl || !holder) return;
    GameObject* copy = engine::Instantiate(tmpl->gameObject(), holder);
    auto* reward = copy->GetComponent<ItemReward>();
    reward->typeBoost = type;
    reward->SetNumberBoost(std::to_string(value));
    GroupOf(copy)->SetAlpha(0);
    copy->SetActive(true);
    copy->transform().SetLocalScale({0, 0, 0});
    Clones.emplace_back(reward);
}

engine::Routine BoxReward2020::PlayAnimBox() {
    // In the level the box animation and its waits are skipped, and the reveal starts at once.
    if (GameUtils::InSceneGameplay()) {
        game::Show(animBoxReward.Get(), false);
        ClickBox();
        co_return;
    }
    // Hidden at alpha 0 so that ButtonRoutine can fade it in after the box has opened.
    if (engine::Button* b = btnTaptocontinue.Get()) {
        b->gameObject()->SetActive(false);
        GroupOf(b->gameObject())->SetAlpha(0);
    }
    Sound(&AudioManager::Sound_BoxReward);
    SetSkeleton(animBoxReward.Get(), "idle");
    co_await engine::WaitForSeconds(0.3f);
    game::Show(animBoxReward.Get(), true);
    SetSkeleton(animBoxReward.Get(), "open");
    co_await engine::WaitForSeconds(1.f);
    // The reveal runs alongside the rest of this routine, which keeps the open box on screen for
    // another 1.3 seconds before hiding it.
    ClickBox();
    PlayClip(Parent.Get(), nameAni.c_str());
    co_await engine::WaitForSeconds(0.8f);
    if (auto* box = animBoxReward.Get()) PlayClip(box->gameObject(), "Abibox");
    co_await engine::WaitForSeconds(0.5f);
    game::Show(animBoxReward.Get(), false);
}

void BoxReward2020::ClickBox() {
    StartRoutine(Reveal());
    StartRoutine(ButtonRoutine());
}

engine::Routine BoxReward2020::Reveal() {
    // The waits read the flags through plain pointers: a shared_ptr captured in a co_await temporary is
    // released twice by this compiler.
    auto scaled = std::make_shared<bool>(false);
    // The tween callbacks share ownership of the flags, so a tween that finishes after this
    // coroutine is gone still writes to live memory.
    auto grown = std::make_shared<bool>(false);
    GameObject* go = imgReward ? imgReward->gameObject() : nullptr;
    if (go) {
        // In the level the reveal starts during enabling, so SetData has not run yet.
        if (!isRewardNomal || GameUtils::InSceneGameplay()) co_await engine::NextFrame();
        // Read again because the banner may have been destroyed during the frame's wait.
        go = imgReward ? imgReward->gameObject() : nullptr;
    }
    if (go) {
        engine::Tweens::Scale(go, 1.f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([scaled] {
            *scaled = true;
        });
        // Moves in step with the scaling, both taking 0.1 seconds, so waiting for the scale flag
        // covers both. A star reward's banner goes higher, to 474 instead of 350, and its star
        // follows only afterwards.
        engine::Tweens::MoveLocalY(go, isRewardNomal ? 350.f : 474.f, 0.1f).SetEase(engine::Ease::Linear);
        co_await engine::WaitUntil([flag = scaled.get()] { return *flag; });
        GameObject* star = isRewardNomal ? nullptr : icon.Get();
        if (star) {
            engine::Tweens::Scale(star, 1.f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([grown] {
                *grown = true;
            });
            engine::Tweens::MoveLocalY(star, 100.f, 0.5f).SetEase(engine::Ease::Linear);
            co_await engine::WaitUntil([flag = grown.get()] { return *flag; });
        }
    }
    co_await ItemStep();
}

engine::Routine BoxReward2020::ItemStep() {
    for (const auto& effect : lstEffect)
        if (engine::ParticleSystem* ps = effect.Get()) ps->gameObject()->SetActive(false);
    if (TopbarMapController* bar = TopbarMapController::Instance())
        bar->ShowTopbarCustom(true, true, false, false, false, true, false, false);
    co_await engine::WaitForSeconds(0.1f);
    // Clones start from the template's world position, taken once before the loop so that all of
    // them rise from the same spot.
    const Vec3 home = item ? item->transform().position() : transform().position();
    for (const auto& clone : Clones) {
        GameObject* go = clone ? clone->gameObject() : nullptr;
        if (!go) continue;
        go->transform().SetPosition(home);
        GroupOf(go)->SetAlpha(1);
        go->SetActive(true);
        engine::Tweens::Scale(go, {1.1f, 1.1f, 1}, 0.4f).SetEase(engine::Ease::Linear);
        if (isRewardNomal) engine::Tweens::MoveY(go, home.y + 0.5f, 0.4f).SetEase(engine::Ease::Linear);
        // Not awaited, so the clones settle side by side and not one after another.
        StartRoutine(Settle(clone));
    }
    if (GameObject* holder = Parent.Get())
        if (auto* grid = holder->GetComponent<engine::GridLayoutGroup>()) grid->spacing = {150, 100};
}

// Either wait outlasts the 0.4 second growth begun in ItemStep, so the shrink from 1.1 back to 1
// starts after that tween has ended.
engine::Routine BoxReward2020::Settle(Handle<ItemReward> clone) {
    if (engine::Text* content = txtContent.Get()) {
        content->gameObject()->SetActive(true);
        PlayClip(content->gameObject(), "animTextAlpha");
        co_await engine::WaitForSeconds(0.667f);
    } else {
        co_await engine::WaitForSeconds(0.5f);
    }
    if (ItemReward* r = clone.Get()) engine::Tweens::Scale(r->gameObject(), 1.f, 0.2f);
    game::Show(btnTaptocontinue.Get(), true);
    if (isShowBoxBoost)
        if (GameObject* box = boxBoost.Get()) box->SetActive(true);
}

// Runs independently of the clones, so the button appears even when there is no item and Settle
// never starts.
engine::Routine BoxReward2020::ButtonRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSecondsRealtime(0.2f);
    if (engine::Button* b = btnTaptocontinue.Get()) {
        b->gameObject()->SetActive(true);
        engine::UiTweens::Fade(GroupOf(b->gameObject()), 1, 0.3f);
    }
}

Vec3 BoxReward2020::IconPosition(std::size_t i) const {
    const ItemReward* r = i < Clones.size() ? Clones[i].Get() : nullptr;
    return r ? r->transform().position() : transform().position();
}

void BoxReward2020::OnClaim() {
    if (isClaim) return;
    PlayClip(gameObject(), "AnicloseBoxReward");
    lstObjetBoost.clear();
    isClaim = true;
    game::Show(btnTaptocontinue.Get(), false);
    // Opened before any reward is sent off, because without an effect controller landed runs right
    // inside the loop and would find the latch shut.
    latchOpen_ = true;
    if (lstIDReward.empty()) {
        StartClosing();  // nothing to fly, so nothing would ever close it
        return;
    }
    EffectController* effects = EffectController::Instance();
    for (std::size_t i = 0; i < lstIDReward.size(); ++i) {
        const auto type = static_cast<REWARD_TYPE>(lstIDReward[i]);
        // An id without a matching amount flies as 0 instead of reading past the list.
        const int amount = i < lstReward.size() ? lstReward[i] : 0;
        const Vec3 from = IconPosition(i);
        ItemReward* clone = i < Clones.size() ? Clones[i].Get() : nullptr;
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            game::Show(clone, false);
            // The effect controller runs this callback and may outlive the popup, so it goes
            // through a handle. The currency events are raised even when the popup has gone.
            Handle<BoxReward2020> self(this);
            auto landed = [self, type] {
                DataManagerEvent::RaiseCurrencyEvents(type);
                if (BoxReward2020* box = self.Get()) box->StartClosing();
            };
            if (effects)
                effects->IncreaseCurrency(from.xy(), type, amount, landed, 0.5f, 0);
            else
                landed();
        } else {
            UIController* opener = UIController::Instance();
            // The flying copy is placed under the UI controller's canvas when there is one, and
            // the clone in the popup is hidden in its place.
            GameObject* copy =
                clone ? engine::Instantiate(clone->gameObject(), opener ? opener->canvasObject() : nullptr)
                      : nullptr;
            if (copy) {
                copy->transform().SetPosition(from);
                lstObjetBoost.emplace_back(copy);
            }
            game::Show(clone, false);
            // With no copy there is no flight to end, so closing is requested directly.
            if (!copy) StartClosing();
        }
    }
    const Vec3 target = boxBoost ? boxBoost->transform().position() : transform().position();
    for (const auto& h : lstObjetBoost) {
        // This flight runs as the popup's own routine, which OnDestroy stops, so its callback can
        // capture this directly.
        if (GameObject* copy = h.Get())
            StartRoutine(EffectController::MoveParabolDuration(
                copy, copy->transform().position(), target, 0.5f, 0.5f, [this] { StartClosing(); }, true, 0,
                false));
    }
}

// Every landing reward calls this, but only the first passes the latch: one coin reward and two
// boosts make three calls and a single Closing.
void BoxReward2020::StartClosing() {
    if (!latchOpen_) return;
    latchOpen_ = false;
    StartRoutine(Closing());
}

engine::Routine BoxReward2020::Closing() {
    co_await engine::WaitForSeconds(1.f);
    if (isRewardNomal) {
        if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateKey();
        if (!GameUtils::InSceneGameplay())
            EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
        // The callback is moved out and the member emptied before the call, so a second Closing,
        // which DoClose can start without the latch, does not run it again. It runs before the
        // popup is destroyed.
        if (auto callback = std::move(hideCallback)) {
            hideCallback = nullptr;
            callback();
        }
    } else {
        TopbarManager::ShowTopbarMap(1);
        EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
    }
    engine::Destroy(gameObject());
}

void BoxReward2020::OnDestroy() {
    // Drops the handlers that captured this, both Hide from Awake and OnClaim from OnEnable.
    if (engine::Button* b = btnTaptocontinue.Get()) b->onClick.Clear();
    for (const auto& clone : Clones)
        if (ItemReward* r = clone.Get()) engine::Destroy(r->gameObject());
    Clones.clear();
    StopAllRoutines();
    TopbarManager::UpdateTopBarState();
}

// --- steps the clip animations may call ---

void BoxReward2020::RunEffectBox() {
    for (const auto& effect : lstEffect)
        if (engine::ParticleSystem* ps = effect.Get()) {
            // ItemStep switches these objects off, so they must be active again before playing.
            ps->gameObject()->SetActive(true);
            ps->Play();
        }
}

void BoxReward2020::RunEffectSpawItem() {
    if (engine::ParticleSystem* ps = EffectSpawItem.Get()) ps->Play();
}

void BoxReward2020::FireCannonPaper() {
    for (const auto& paper : LstPaper)
        if (engine::ParticleSystem* ps = paper.Get()) ps->Play();
}

void BoxReward2020::DoClose() { StartRoutine(Closing()); }

void BoxReward2020::DelayShowIcon() {
    // The handle is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would vanish with the temporary lambda.
    StartRoutine([](Handle<GameObject> star) -> engine::Routine {
        co_await engine::WaitForSeconds(0.68f);
        if (GameObject* g = star.Get()) {
            engine::Tweens::Scale(g, 1.f, 0.3f);
            engine::Tweens::MoveLocalY(g, 160.f, 0.3f).SetEase(engine::Ease::Linear);
        }
    }(icon));
}

engine::Routine BoxReward2020::IEHideFake(float time, GameObject*) {
    // Hiding comes after a quarter of the given time: 2 seconds means a wait of 0.5.
    co_await engine::WaitForSeconds(time / 4);
    game::Show(imgReward.Get(), false);
    game::Show(imgBlack.Get(), false);
    game::Show(btnTaptocontinue.Get(), false);
}

engine::Routine BoxReward2020::scaleTextReward(float time) {
    co_await engine::WaitForSeconds(time);
    if (engine::Image* banner = imgReward.Get())
        engine::UiTweens::Fade(GroupOf(banner->gameObject()), 1, 0.5f).SetEase(engine::Ease::Linear);
}

engine::Routine BoxReward2020::IEDelauSpaw(float timeDelay) { co_await engine::WaitForSeconds(timeDelay); }

namespace {
const bool kRegistered = [] {
    // Called explicitly because the order of static initialisers across source files is not fixed,
    // and the registration below names PopupBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<BoxReward2020>("BoxReward2020")
        .Base<PopupBase>()
        .Field("animBoxReward", &BoxReward2020::animBoxReward)
        .Field("btnTaptocontinue", &BoxReward2020::btnTaptocontinue)
        .Field("imgBlack", &BoxReward2020::imgBlack)
        .Field("imgReward", &BoxReward2020::imgReward)
        .Field("lstEffect", &BoxReward2020::lstEffect)
        .Field("LstPaper", &BoxReward2020::LstPaper)
        .Field("EffectSpawItem", &BoxReward2020::EffectSpawItem)
        .Field("item", &BoxReward2020::item)
        .Field("Parent", &BoxReward2020::Parent)
        .Field("icon", &BoxReward2020::icon)
        .Field("txtContent", &BoxReward2020::txtContent)
        .Field("imgStar", &BoxReward2020::imgStar)
        .Field("sprStar", &BoxReward2020::sprStar)
        .Field("boxBoost", &BoxReward2020::boxBoost)
        .Field("lstRewardSpr", &BoxReward2020::lstRewardSpr);
    return true;
}();
}  // namespace

}  // namespace game
