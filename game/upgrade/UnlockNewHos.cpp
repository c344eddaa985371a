/*
 * Presents a newly unlocked hospital with its rewards, then moves the player on. SetData is the
 * entry point: it passes the rewards on for saving at once, builds a hidden cell for each and
 * starts ShowRewards, which reveals them and then the continue button. A tap runs OnClaim, which
 * sends the rewards flying as pure display. The first landing starts the close, and after a pause
 * CheckFinishDecorHos chooses where to go and Leave removes the popup. The flags isClaim and
 * closing_ make the claim and the close happen once.
 */
#include "game/upgrade/UnlockNewHos.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/map/TableHospitals.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {
namespace {

constexpr const char* kCategory = "UnlockNewHos";
constexpr const char* kChangeType = "UnlockNewGym";

// Returns the object's group, adding one if needed, so repeated calls on a cell share the same
// group. The object must not be null.
engine::CanvasGroup* GroupOf(engine::GameObject* object) {
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

void Dispatch(EventName name) { EventDispatcher::Instance().Dispatch(name, std::any{}); }

std::string Upper(std::string text) {
    // Works byte by byte. The parameter is unsigned char because std::toupper has undefined
    // behaviour for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void UnlockNewHos::Awake() {
    instance_.Claim(this);
    if (engine::Button* button = btnTapToContinue.Get()) button->onClick.Connect([this] { OnClaim(); });
}

void UnlockNewHos::Start() {
    Dispatch(EventName::HideNavi);
    TopbarManager::ShowTopbarFull(true, true, false);
}

// The click handler captures this popup, so it goes first; stopping the routines then ends any
// reveal or close still waiting.
void UnlockNewHos::OnDestroy() {
    if (engine::Button* button = btnTapToContinue.Get()) button->onClick.Clear();
    StopAllRoutines();
}

std::string UnlockNewHos::CellText(int type, int value) {
    // Whole division drops the remainder: 1800 shows as "30m" and 90 as "1m".
    if (type == static_cast<int>(REWARD_TYPE::INFINITY_HEART)) return std::to_string(value / 60) + "m";
    return std::to_string(value);
}

void UnlockNewHos::SetData(int idNewHos, const std::vector<int>& lstIdReward,
                           const std::vector<int>& lstReward, std::function<void()> action) {
    hideCallback = std::move(action);
    IDNewHos = idNewHos;
    if (HospitalTraits::IsBundled(idNewHos)) I18nExtension::SetTextI18n(txtBtn.Get(), "Unlock");
    const std::string name =
        Upper(I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(idNewHos)));
    I18nExtension::SetTextI18n(txtContent.Get(), "Unlock_hos_new", {{"0", name}});
    // Sets the gift mark that CheckFinishDecorHos later requires to be 1 before it leads the
    // player to a hospital.
    if (DataHospital* store = decor::HospitalStore(idNewHos)) store->HospitalGift(1);
    TopbarManager::ShowTopbarFull(true, true, false);
    // The pictures start at hospital 2, so id 2 takes entry 0 and id 5 takes entry 3. An id
    // outside the list leaves the icon as it is.
    if (engine::Image* icon = iconHos.Get();
        icon && idNewHos >= 2 && idNewHos - 2 < static_cast<int>(lstHos.size()))
        icon->SetSprite(lstHos[static_cast<std::size_t>(idNewHos - 2)]);
    for (std::size_t i = 0; i < lstIdReward.size(); ++i) {
        const int type = lstIdReward[i];
        // A reward with no matching amount counts as 0, so lists of different lengths are not read
        // past their end.
        const int amount = i < lstReward.size() ? lstReward[i] : 0;
        CreateOneItems(type, amount);
        GameUtils::SaveGameRewardType(static_cast<REWARD_TYPE>(type), amount, kChangeType, TYPE_ECONOMY::EARN,
                                      kChangeType, false);
        if (type != static_cast<int>(REWARD_TYPE::COIN) && type != static_cast<int>(REWARD_TYPE::GEM))
            isShowBoxBoost = true;
    }
    lstIDReward = lstIdReward;
    decor::ResetOffers();
    StartRoutine(ShowRewards());
}

// Cells are added in reward order, so Clones[i] belongs to lstIDReward[i], which OnClaim relies
// on. Without a template or grid no cell is made at all, and the rewards are still passed on by
// SetData.
void UnlockNewHos::CreateOneItems(int type, int value) {
    ItemReward* tpl = item.Get();
    engine::GameObject* grid = parent.Get();
    if (!tpl || !grid) return;
    engine::GameObject* cell = engine::Instantiate(tpl->gameObject(), grid);
    auto* reward = cell->GetComponent<ItemReward>();
    reward->typeBoost = static_cast<REWARD_TYPE>(type);
    reward->SetNumberBoost(CellText(type, value));
    // The cell is active but has no opacity and no size, so it stays unseen until ShowRewards
    // brings it in.
    GroupOf(cell)->SetAlpha(0);
    cell->SetActive(true);
    cell->transform().SetLocalScale({0, 0, 0});
    Clones.emplace_back(reward);
}

engine::Routine UnlockNewHos::ShowRewards() {
    co_await engine::WaitForSeconds(1.5f);
    if (engine::GameObject* icon = objIcon.Get()) {
        icon->SetActive(true);
        if (auto* clips = icon->GetComponent<engine::ClipAnimation>()) clips->Play();
    }
    co_await engine::WaitForSeconds(0.5f);
    Sound(&AudioManager::Sound_BlingSound);
    if (engine::ClipAnimation* view = _animViewPort.Get()) view->Play();
    // Each cell starts from the template's place, or from the popup's own if the template is gone.
    const engine::Vec3 home = item ? item->transform().position() : transform().position();
    for (const auto& clone : Clones) {
        engine::GameObject* cell = clone ? clone->gameObject() : nullptr;
        if (!cell) continue;
        cell->transform().SetPosition(home);
        GroupOf(cell)->SetAlpha(1);
        cell->SetActive(true);
        engine::Tweens::Scale(cell, {1, 1, 0}, 0.4f).SetEase(engine::Ease::Linear);
    }
    if (engine::GameObject* grid = parent.Get())
        if (auto* layout = grid->GetComponent<engine::GridLayoutGroup>()) layout->spacing = {150, 100};
    // Comes last, so the claim is offered after the cells have been set out.
    if (engine::Button* button = btnTapToContinue.Get()) button->gameObject()->SetActive(true);
}

void UnlockNewHos::OnClaim() {
    if (isClaim) return;
    ClickSound();
    lstObjetBoost.clear();
    isClaim = true;
    if (engine::Button* button = btnTapToContinue.Get()) button->gameObject()->SetActive(false);
    if (lstIDReward.empty()) {
        // No flight would ever land to close the popup.
        DoClose();
        return;
    }
    EffectController* effects = EffectController::Instance();
    UIController* opener = UIController::Instance();
    // A flight can outlast the popup, so the callbacks hold a handle and test it rather than keep
    // a bare pointer.
    engine::Handle<UnlockNewHos> self(this);
    for (std::size_t i = 0; i < lstIDReward.size(); ++i) {
        const auto type = static_cast<REWARD_TYPE>(lstIDReward[i]);
        ItemReward* cell = i < Clones.size() ? Clones[i].Get() : nullptr;
        const engine::Vec3 from = cell ? cell->transform().position() : transform().position();
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            if (cell) cell->gameObject()->SetActive(false);
            // The currency events are raised even if the popup has gone by then; just the closing
            // step needs it alive.
            auto landed = [self, type] {
                DataManagerEvent::RaiseCurrencyEvents(type);
                if (UnlockNewHos* popup = self.Get()) popup->FlightLanded();
            };
            // Without an effect controller the landing runs at once, so the events and the close
            // still happen.
            if (effects)
                effects->IncreaseCurrency(from.xy(), type, 5, landed, 0.5f, 0);
            else
                landed();
            continue;
        }
        // The copy goes on the opener's canvas, outside the popup, and takes over from the cell,
        // which is hidden below.
        engine::GameObject* copy =
            cell && opener ? engine::Instantiate(cell->gameObject(), opener->canvasObject()) : nullptr;
        if (copy) {
            copy->transform().SetPosition(from);
            lstObjetBoost.emplace_back(copy);
        } else {
            // With nothing to fly, the reward counts as landed; otherwise a claim with no flights
            // would leave the popup open.
            FlightLanded();
        }
        if (cell) cell->gameObject()->SetActive(false);
    }
    TopbarMapController* bar = TopbarMapController::Instance();
    engine::GameObject* box = bar ? bar->objbox.Get() : nullptr;
    // A second pass, so the flights start together once all copies exist. Without a top bar box, a
    // copy's target is its own starting place.
    for (const auto& h : lstObjetBoost) {
        engine::GameObject* copy = h.Get();
        if (!copy) continue;
        if (engine::GameObject* shown = objBox.Get()) shown->SetActive(true);
        const engine::Vec3 to = box ? box->transform().position() : copy->transform().position();
        StartRoutine(EffectController::MoveParabolDuration(
            copy, copy->transform().position(), to, 0.75f, 0.75f,
            [self] {
                UnlockNewHos* popup = self.Get();
                if (!popup) return;
                if (engine::GameObject* b = popup->objBox.Get())
                    if (auto* clips = b->GetComponent<engine::ClipAnimation>()) clips->Play();
                popup->FlightLanded();
            },
            true, 0, false));
    }
}

// The first landing is enough to begin closing. Later ones reach DoClose too, where closing_ turns
// them away.
void UnlockNewHos::FlightLanded() { DoClose(); }

void UnlockNewHos::DoClose() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(Closing());
}

engine::Routine UnlockNewHos::Closing() {
    // The pause leaves time for the remaining flights and the box animation before the popup goes.
    co_await engine::WaitForSeconds(1.5f);
    CheckFinishDecorHos();
}

void UnlockNewHos::CheckFinishDecorHos() {
    DataWorldmap* world = decor::World();
    const int n = world ? world->HospitalUnlocked() : 1;
    ENGINE_LOG_INFO(kCategory, "IdHos:{}", n);
    const int level = decor::Level();
    const HospitalItemData* row = nullptr;
    for (const HospitalItemData& r : TableHospitals::Rows()) {
        DataHospital* store = decor::HospitalStore(n);
        // The level must be past the row's UnlockLevel: a row with 10 fits at level 11, not at 10.
        // The hospital must also not be lower than the current one, and its gift mark must be set.
        if (r.ID == n && r.UnlockLevel < level && n >= decor::Hospital() && store &&
            store->HospitalGift() == 1) {
            row = &r;
            break;
        }
    }
    if (row) {
        if (!HospitalTraits::IsBundled(n)) {
            // The current hospital and scene name are stored before the loading scene is created,
            // which takes its target from that stored name.
            GameSetting::IDHospital(n);
            GameSetting::CurrentSceneMap = MapScene::SceneName(n);
            if (UIController* opener = UIController::Instance())
                opener->CreatLoadingScene(
                    GameSetting::CurrentSceneMap, [] {}, true);
        } else {
            ENGINE_LOG_INFO(kCategory, "IdNewHos:{}", n);
            if (MapButtonController* hud = MapButtonController::Instance()) hud->ClickBtnMap(nullptr, n);
        }
    }
    // Without a fitting row there is nowhere to go: the popup still closes and the map carries on.
    Leave();
}

// Undoes the HideNavi sent in Start and refreshes the top bar before the popup is destroyed. Each
// path through CheckFinishDecorHos ends here.
void UnlockNewHos::Leave() {
    TopbarManager::UpdateTopBarState();
    Dispatch(EventName::ShowNavi);
    engine::Destroy(gameObject());
}

namespace {
const bool kRegistered = [] {
    // Called first because the order of static initialisation across source files is not fixed,
    // and the registration below names PopupBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UnlockNewHos>("UnlockNewHos")
        .Base<PopupBase>()
        .Field("btnTapToContinue", &UnlockNewHos::btnTapToContinue)
        .Field("iconHos", &UnlockNewHos::iconHos)
        .Field("lstHos", &UnlockNewHos::lstHos)
        .Field("_animViewPort", &UnlockNewHos::_animViewPort)
        .Field("item", &UnlockNewHos::item)
        .Field("parent", &UnlockNewHos::parent)
        .Field("txtContent", &UnlockNewHos::txtContent)
        .Field("txtBtn", &UnlockNewHos::txtBtn)
        .Field("objIcon", &UnlockNewHos::objIcon)
        .Field("objBox", &UnlockNewHos::objBox);
    return true;
}();
}  // namespace

}  // namespace game
