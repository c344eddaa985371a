/*
 * Runs the endless event's popup and keeps the record of its free box. A server reply sets the
 * current event id, and that record is keyed by the id. On start the popup clones one cell per
 * table row; ShowCells then lists them and starts Preview, which locks the buttons until the first
 * cell's bubble has opened. Cells call back through Instance(): a finished claim ends in
 * ResetUIItem, which goes through ShowCells and the preview again.
 */
#include "game/events/EventEndLessController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/data/DataManager.h"
#include "game/data/RecordJson.h"
#include "game/events/endless/ItemEventEndless.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "EventEndless";

SceneInstance<EventEndLessController> instance;

// A missing or null member counts as 0, while a value that is no whole number throws, which
// OnAnnouncement catches. So {"id": 7} reads as id 7 with status 0.
int WholeMember(const engine::OrderedJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return 0;
    auto v = RecordJson::Whole(*it);
    if (!v) throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
    return *v;
}

// The event id is part of the key, so a new event has no record yet and offers the free box again,
// while the old record stays under its own key.
std::string FreeBoxKey() {
    return EventEndLessController::kFreeBoxKey + std::to_string(GameSetting::OPEN_EVENT_Endless);
}

}  // namespace

void EventEndLessController::CheckOpenEvent() {
    if (APIServerManager* client = APIServerManager::Instance())
        client->SendPostAPI(
            APIBase::New<APIEventEndless>(), [](APIResultBase& reply) { OnAnnouncement(reply); },
            [](std::int64_t, const std::string&) {});
}

// Both members are read before the id is stored, so a reply that fails halfway changes nothing.
// Status 0 keeps the old id too: with 5 stored, id 7 and status 1 store 7, while id 7 and status 0
// leave 5.
void EventEndLessController::OnAnnouncement(const APIResultBase& reply) {
    if (reply.data == "{}" || reply.data.empty()) return;
    try {
        if (!reply.dataResponse) throw std::invalid_argument("the announcement is not an object");
        EventEndless record;
        record.id = WholeMember(*reply.dataResponse, "id");
        record.status = WholeMember(*reply.dataResponse, "status");
        if (record.status != 0 && record.id != GameSetting::OPEN_EVENT_Endless)
            GameSetting::OPEN_EVENT_Endless = record.id;
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "announcement not read: {}", e.what());
    }
}

bool EventEndLessController::CheckOpenEventEndlessTrain() {
    (void)GameData::OnGetLevel();
    return false;
}

bool EventEndLessController::CanAutoShow() {
    (void)CheckOpenEventEndlessTrain();
    return false;
}

bool EventEndLessController::FreeBoxTaken() {
    DataModel* model = DataManager::GetDataModel();
    return model && model->iap.GetInt(FreeBoxKey()) != 0;
}

void EventEndLessController::RecordFreeBox() {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt(FreeBoxKey(), 1);
}

EventEndLessController* EventEndLessController::Instance() { return instance.Get(); }

void EventEndLessController::Start() {
    PopWindowsBase::Start();
    // Claimed before the cells are built, because they find the popup through Instance() for their
    // taps, their bubbles and the end of the preview.
    instance.Claim(this);
    if (engine::GameObject* prototype = item.Get()) prototype->SetActive(false);
    if (engine::GameObject* soon = objComingSoon.Get()) soon->SetActive(false);
    // The base's show has run the show callback; the bar shows coins, gems and lives.
    TopbarManager::ShowTopbarCustom(true, true, true, false, false, true, true, true, false, false, false);
    InitItem();
    // The check keeps the ticker single. It first runs without delay, then each second of real
    // time, so a paused game clock does not hold it.
    if (countdown_ == engine::RoutineId{})
        countdown_ = MonoExtensions::InvokeRepeatingSafe(
            this,
            [this] {
                if (engine::Text* t = txtTime.Get()) t->SetText(GameUtils::GetTimeStringUIMap(-1));
            },
            engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
    if (engine::ClipAnimation* bg = animBg.Get()) bg->Play();
}

// Old cells are destroyed first, so no row shows twice. Without the prototype or the holder the
// list stays empty and ShowCells is not reached, so no preview starts.
void EventEndLessController::InitItem() {
    for (const auto& cell : lstItem)
        if (ItemEventEndless* c = cell.Get()) engine::Destroy(c->gameObject());
    lstItem.clear();
    engine::GameObject* prototype = item.Get();
    engine::RectTransform* holder = viewPort.Get();
    if (!prototype || !holder) return;
    for (const ItemEndlessData& row : TableItemEndless::Item) {
        data = row;
        engine::GameObject* copy = engine::Instantiate(prototype, holder->gameObject());
        copy->SetActive(true);
        auto* cell = copy->GetComponent<ItemEventEndless>();
        if (!cell) continue;
        cell->SetUIItem(row);
        lstItem.emplace_back(cell);
    }
    ShowCells();
}

void EventEndLessController::ShowCells() {
    lstObjITem.clear();
    for (const auto& handle : lstItem) {
        ItemEventEndless* cell = handle.Get();
        if (!cell) continue;
        cell->gameObject()->transform().SetLocalScale({1, 1, 1});
        cell->gameObject()->SetActive(true);
        (void)HasKey("ClaimedTask" + std::to_string(cell->IDTask));
        lstObjITem.push_back(handle);
    }
    engine::GameObject* soon = objComingSoon.Get();
    engine::RectTransform* holder = viewPort.Get();
    if (soon && holder) {
        if (engine::GameObject* old = comingSoon_.Get()) engine::Destroy(old);
        engine::GameObject* copy = engine::Instantiate(soon, holder->gameObject());
        copy->SetActive(true);
        comingSoon_ = copy;
    }
    StartRoutine(Preview());
}

// Opens the first cell's bubble after a short wait. The lock set here is lifted elsewhere:
// showReward starts the cell's UnlockAfterBubble, which calls LoadAnim(false).
engine::Routine EventEndLessController::Preview() {
    if (lstObjITem.empty() || !lstObjITem.front().Get()) co_return;
    const int task = lstObjITem.front()->IDTask;
    for (const ItemEndlessData& row : TableItemEndless::Item)
        if (row.IDTask == task) {
            data = row;
            break;
        }
    LoadAnim(true);
    co_await engine::WaitForSeconds(kPreviewDelay);
    // Looked up again, because the list may have been rebuilt or the cell destroyed during the
    // wait.
    if (!lstObjITem.empty())
        if (ItemEventEndless* first = lstObjITem.front().Get()) first->showReward(data);
}

void EventEndLessController::LoadAnim(bool lock) {
    for (const auto& handle : lstObjITem) {
        ItemEventEndless* cell = handle.Get();
        if (!cell) continue;
        for (engine::Button* b : {cell->btnInforReward.Get(), cell->btnClaim.Get()}) {
            if (!b) continue;
            if (lock)
                if (auto* clip = b->gameObject()->GetComponent<engine::ClipAnimation>())
                    clip->Play("Hide1122");
            // Unlocking must not revive a box already taken: with lock false and taken() true, the
            // claim button gets true && !(true && true), which is false, while the same cell's
            // info button gets true.
            b->SetInteractable(!lock && !(cell->taken() && b == cell->btnClaim.Get()));
        }
    }
}

// Called by a cell once its claim has played out. ShowCells fills the emptied list again, so the
// preview runs once more and the buttons are locked meanwhile.
void EventEndLessController::ResetUIItem() {
    ++rebuilds;
    lstObjITem.clear();
    for (const auto& handle : lstItem)
        if (ItemEventEndless* cell = handle.Get()) cell->ResetUIITem();
    ShowCells();
}

void EventEndLessController::ShowTut() {
    isShowTut = true;
    if (engine::GameObject* tut = objTut.Get()) tut->SetActive(true);
    if (engine::ClipAnimation* clip = animTut.Get()) clip->Play("Showtut");
    // HideTut leaves the timer running when a tap closes the hint. Unless it is stopped here, that
    // old timer would close the new showing too soon.
    if (hintHide_ != engine::RoutineId{}) StopRoutine(hintHide_);
    hintHide_ = StartRoutine(HideTutLater());
}

void EventEndLessController::HideTut() {
    isShowTut = false;
    if (engine::ClipAnimation* clip = animTut.Get()) clip->Play("HideTut");
    if (engine::GameObject* tut = objTut.Get()) tut->SetActive(false);
}

engine::Routine EventEndLessController::HideTutLater() {
    co_await engine::WaitForSeconds(kHintSeconds);
    hintHide_ = {};
    HideTut();
}

void EventEndLessController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void EventEndLessController::OnDisable() {
    instance.Release(this);
    PopWindowsBase::OnDisable();
}

void EventEndLessController::OnDestroy() {
    instance.Release(this);
    PopWindowsBase::OnDestroy();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<EventEndLessController>("EventEndLessController")
        .Base<PopWindowsBase>()
        .Field("item", &EventEndLessController::item)
        .Field("viewPort", &EventEndLessController::viewPort)
        .Field("txtTime", &EventEndLessController::txtTime)
        .Field("objComingSoon", &EventEndLessController::objComingSoon)
        .Field("objTut", &EventEndLessController::objTut)
        .Field("objTime", &EventEndLessController::objTime)
        .Field("Mc", &EventEndLessController::Mc)
        .Field("objHand", &EventEndLessController::objHand)
        .Field("animTut", &EventEndLessController::animTut)
        .Field("animBg", &EventEndLessController::animBg);
    return true;
}();
}  // namespace

}  // namespace game
