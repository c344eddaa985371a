// The decoration layer's arrival-chain steps (the offer of the next decoration and the new-decoration
// teaser), the opening of the choice popup, the direct moves to other hospitals and the level-1
// tutorial hooks.
#include <string>

#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/SelectOptionController.h"

namespace game {
namespace {

// Below this level neither the offer nor the teaser looks for a row.
constexpr int kOfferLevel = 2;

void HideNaviWhenHudShows() {
    if (MapButtonController* hud = MapButtonController::Instance();
        hud && hud->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

// Places an enlarged copy of an effect prop on the popup canvas. It returns null when the canvas
// owner or the prop is absent, and the caller's handle then stays empty.
engine::GameObject* IconOnCanvas(const engine::Handle<engine::GameObject>& prop) {
    UIController* opener = UIController::Instance();
    engine::GameObject* tpl = prop.Get();
    if (!opener || !tpl) return nullptr;
    engine::GameObject* icon = engine::Instantiate(tpl, opener->canvasObject());
    icon->transform().SetPosition({0, 0, 0});
    icon->transform().SetLocalScale({2, 2, 2});
    icon->SetActive(true);
    return icon;
}

}  // namespace

// Offers the first unfinished decoration in table order whose level is reached and whose price the
// cards cover. Nothing is paid here. When no row fits, nextstep runs at once so that the arrival
// queue goes on.
void DecorateController::ClickChooseDecor(std::function<void()> nextstep) {
    isCheckPanCamera = false;
    DataWorldmap* world = decor::World();
    const int level = decor::Level();
    const int hospital = decor::Hospital();
    const ItemDecorCfg* chosen = nullptr;
    for (const auto& [id, row] : ConnectDB::dictDecorate) {
        // Unsuitable rows are skipped rather than ending the search: with 2 cards, a row costing 3
        // is passed over and a later one costing 2 can be chosen.
        if (!world || level < row.LevelUnlock || level < kOfferLevel || world->TotalCard() < row.Star ||
            decor::OldShown(row.ID))
            continue;
        if (!decor::IsFinished(hospital, row.ID)) {
            chosen = &row;
            break;
        }
    }
    if (!chosen) {
        if (nextstep) nextstep();
        return;
    }
    // Stays on through the short wait; IEInitDecor turns it off again when it finishes.
    decor::Overlay(true);
    decor::TopbarCardView();
    HideNaviWhenHudShows();
    if (engine::GameObject* marker = _itemPos.Get())
        marker->transform().SetLocalPosition(decor::ParsePosition(chosen->Pos_options_1));
    // Makes PanCamera return early, so the layer cannot be dragged away during the offer.
    isCheckPanCamera = true;
    StartRoutine(IEInitDecor(chosen->ID, chosen->Star, chosen->Options, std::move(nextstep)));
}

void DecorateController::InitDecor(int ID, int numCard, int options, std::function<void()> nextstep) {
    StartRoutine(IEInitDecor(ID, numCard, options, std::move(nextstep)));
}

// The parameters are taken by value because the coroutine resumes after the caller has returned;
// references to the caller's locals would dangle by then.
engine::Routine DecorateController::IEInitDecor(int ID, int numCard, int options,
                                                std::function<void()> nextstep) {
    co_await engine::WaitForSeconds(0.1f);
    // Fetched again by id, since backing out of an earlier offer may have removed the object.
    currentObject = ItemObject(ID);
    if (SelectOptionController* placed = _selectOption.Get()) {
        placed->IDItem = ID;
        placed->numCard = numCard;
        placed->_options = options;
        placed->gameObject()->SetActive(true);
        placed->OnShow();
    } else {
        InitUISelectDecor(ID, numCard, options, std::move(nextstep));
    }
    decor::Overlay(false);
}

void DecorateController::InitUISelectDecor(int ID, int numCard, int options, std::function<void()> nextstep) {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The callback fills in the popup's fields and ignores a null popup or one without a
    // SelectOptionController. It owns its own nextstep, so it does not depend on this call's
    // locals.
    opener->InitUISelectDecor([ID, numCard, options, nextstep = std::move(nextstep)](PopWindowsBase* popup) {
        if (auto* select = popup ? popup->gameObject()->GetComponent<SelectOptionController>() : nullptr) {
            select->IDItem = ID;
            select->numCard = numCard;
            select->_options = options;
            select->nextstep = nextstep;
        }
    });
}

// Announces a decoration only at the exact level that opens it: at level 5 a row for level 5
// qualifies, one for level 4 no longer does. ShowOption 1 marks it as announced, so coming back at
// the same level does not repeat it.
void DecorateController::CheckShowNewItem(std::function<void()> nextstep) {
    const int level = decor::Level();
    DataHospital* store = decor::HospitalStore(decor::Hospital());
    const ItemDecorCfg* found = nullptr;
    if (store && level >= kOfferLevel)
        for (const auto& [id, row] : ConnectDB::dictDecorate)
            if (row.LevelUnlock == level && !decor::OldShown(row.ID) &&
                store->dataDecorate.GetDecorateData(row.ID).ShowOption != 1) {
                found = &row;
                break;
            }
    UIController* opener = UIController::Instance();
    if (!found || !opener) {
        // With nothing to announce or no way to show it, the queue has to be continued from here.
        if (nextstep) nextstep();
        return;
    }
    const ItemDecorCfg row = *found;
    opener->InitNewItemDecor(row, std::move(nextstep));
    ModelDecorateData record = store->dataDecorate.GetDecorateData(row.ID);
    record.id = row.ID;
    record.ShowOption = 1;
    store->dataDecorate.SetData(record);
}

// CheckShowNewItem starts at level 2 and wants an exact match, so it never reaches a row that
// opens at level 1. This announces decoration 2 directly in that case and marks it the same way.
void DecorateController::CheckShowNewItemDecor2(std::function<void()> nextstep) {
    const ItemDecorCfg* row = ConnectDB::dictDecorate.Find(2);
    UIController* opener = UIController::Instance();
    if (!row || row->LevelUnlock != 1 || !opener) return;
    opener->InitNewItemDecor(*row, std::move(nextstep));
    if (DataHospital* store = decor::HospitalStore(decor::Hospital())) {
        ModelDecorateData record = store->dataDecorate.GetDecorateData(row->ID);
        record.id = row->ID;
        record.ShowOption = 1;
        store->dataDecorate.SetData(record);
    }
}

void DecorateController::SetActiveAnimMap(bool active) {
    // The handle is empty in a hospital without a walkers template.
    if (engine::GameObject* group = groupAnim.Get()) group->SetActive(active);
}

// The hospital and scene name are stored before the loading screen is created, as the screen is
// given that stored name.
void DecorateController::MoveUnlockHos(int hospital) {
    GameSetting::IDHospital(hospital);
    GameSetting::CurrentSceneMap = MapScene::SceneName(hospital);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(
            GameSetting::CurrentSceneMap, [] {}, true);
}

// --- level-1 tutorial hooks ---

void DecorateController::InitDecorTutLv1() {
    decor::Overlay(true);
    if (const ItemDecorCfg* first = ConnectDB::dictDecorate.Find(1))
        if (engine::GameObject* marker = _itemPos.Get())
            marker->transform().SetLocalPosition(decor::ParsePosition(first->Pos_options_1));
    if (SelectOptionController* select = SelectOptionController::Instance()) {
        if (engine::GameObject* buttons = select->objButton.Get()) buttons->SetActive(false);
        select->ChangeDecor();
    }
}

// Sets up the card that FlyCardTutlv1 later sends to the top bar. The 0 here and the 1 on arrival
// are display texts only; the card balance is not changed.
void DecorateController::InitCardTutLv1() {
    EffectController* effects = EffectController::Instance();
    if (effects) iconItem = IconOnCanvas(effects->cardProp);
    decor::TopbarCardView();
    decor::TopbarCardText("0");
    decor::TopbarSortingLayer("Tutorial");
}

void DecorateController::FlyCardTutlv1(std::function<void()> act) {
    if (isCheckAction) return;
    engine::GameObject* icon = iconItem.Get();
    EffectController* effects = EffectController::Instance();
    engine::GameObject* anchor = decor::CardAnchor();
    // Runs when the card lands: updates the count, opens the choice for decoration 1 at a price of
    // 1 and removes the icon before the caller's step.
    auto arrive = [this, act = std::move(act)] {
        decor::TopbarCardText("1");
        decor::TopbarSortingLayer("Tutorial");
        StartRoutine(IEInitDecor(1, 1, 1, nullptr));
        if (engine::GameObject* flown = iconItem.Get()) engine::Destroy(flown);
        if (act) act();
    };
    // If any part of the flight is missing, the arrival runs immediately, so the tutorial still
    // moves on.
    if (!icon || !effects || !anchor) {
        arrive();
        return;
    }
    icon->SetActive(false);
    effects->MoveObjectGameWin(icon, icon->transform().position(), anchor->transform().position(), 1, 0.3f, 0,
                               std::move(arrive), false);
}

void DecorateController::InitSmileTutLv1() {
    if (EffectController* effects = EffectController::Instance())
        iconItem1 = IconOnCanvas(effects->smileProp);
    decor::TopbarSortingLayer("Tutorial");
}

void DecorateController::DisSmileTutLv1(std::function<void()> action) {
    // Works once per layer: a repeated call returns here without running its action.
    if (isCheckActionSmile) return;
    isCheckActionSmile = true;
    if (engine::GameObject* icon = iconItem1.Get()) {
        icon->SetActive(false);
        engine::Destroy(icon);
    }
    // The overlay and the top bar's sorting layer are put back before the action, so the next step
    // starts from the normal view.
    decor::Overlay(false);
    decor::TopbarSortingLayer("Popup");
    if (action) action();
}

}  // namespace game
