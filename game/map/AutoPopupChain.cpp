/*
 * Builds one chain of steps per map arrival and runs its head; each step then leads to the next,
 * at once or when a popup hands control on. Init waits for the loading screen to go, then calls
 * CanAutoShowPopupList, which sets the per-arrival flag, numbers the queue and puts a wait in
 * front of it while a win popup exists. The file-level generation, running flag, start map and
 * arrival count are shared state: the end step checks and clears part of it, and Running and
 * Arriving read it.
 */
#include "game/map/AutoPopupChain.h"

#include <any>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapController.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/LoadingController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

constexpr const char* kCategory = "Map";

struct RowInfo {
    const char* name;
    ChainBuilder builder;
};

// The table comes from the same macro list as ChainRow, so a row's enum value is its index here
// and in Overrides. A name added to the list also needs a builder of that name in AutoPopupSteps.
const std::array<RowInfo, static_cast<int>(ChainRow::Count)>& Rows() {
    static const std::array<RowInfo, static_cast<int>(ChainRow::Count)> rows = {{
#define AUTO_POPUP_ROW_INFO(name) {#name, &AutoPopupSteps::name},
        AUTO_POPUP_ROWS(AUTO_POPUP_ROW_INFO)
#undef AUTO_POPUP_ROW_INFO
    }};
    return rows;
}

// The queue last started and whether it has yet to run past its last row. A queue ends with the map
// it started on (none without one); one dropped by a popup that never handed it on runs until the
// next one starts.
int generation = 0;
bool running = false;
engine::Handle<MapController> startedOn;
// Arrival routines not yet through; one that ends with its map stops counting with it.
int arrivals = 0;
// Counts by lifetime. Copying is deleted because an implicit copy would skip the counting
// constructor yet still decrement when destroyed.
struct PendingArrival {
    PendingArrival() { ++arrivals; }
    ~PendingArrival() { --arrivals; }
    PendingArrival(const PendingArrival&) = delete;
    PendingArrival& operator=(const PendingArrival&) = delete;
};

void ShowNaviOnMap() {
    if (GameUtils::InSceneMap()) EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
}

// After the last row: the arrival hid the navigation, and whatever showed since may have left it so.
ChainStep ChainEnd() {
    // The number is captured when the queue is built. If queue 3 reaches its end after queue 4 has
    // started, 3 differs from 4 and the step returns, leaving the newer queue marked as running.
    return [own = generation] {
        if (own != generation) return;
        running = false;
        ShowNaviOnMap();
    };
}

void SetBlock(bool active) {
    if (TutorialManage* tutorial = TutorialManage::Instance())
        if (engine::GameObject* block = tutorial->objBlock.Get()) block->SetActive(active);
}

}  // namespace

const char* AutoPopupChain::Name(ChainRow row) { return Rows()[static_cast<std::size_t>(row)].name; }

// Hospital 4 drops one row and keeps the two Hos4 rows, giving Count - 1 rows; any other hospital
// drops those two, giving Count - 2.
std::vector<ChainRow> AutoPopupChain::Order(int hospital) {
    std::vector<ChainRow> order;
    for (int i = 0; i < static_cast<int>(ChainRow::Count); ++i) {
        const auto row = static_cast<ChainRow>(i);
        const bool hos4Row =
            row == ChainRow::CheckShowChooseDoctor1Hos4 || row == ChainRow::CheckShowChooseDoctor2Hos4;
        if (row == ChainRow::CheckShowChooseDoctor && hospital == 4) continue;
        if (hos4Row && hospital != 4) continue;
        order.push_back(row);
    }
    return order;
}

std::array<ChainBuilder, static_cast<int>(ChainRow::Count)>& AutoPopupChain::Overrides() {
    static std::array<ChainBuilder, static_cast<int>(ChainRow::Count)> overrides;
    return overrides;
}

ChainBuilder AutoPopupChain::Builder(ChainRow row) {
    const auto index = static_cast<std::size_t>(row);
    // An empty function tests false, so setting a row's builder to null has the same effect as
    // resetting that row.
    if (const ChainBuilder& own = Overrides()[index]) return own;
    return Rows()[index].builder;
}

void AutoPopupChain::SetBuilder(ChainRow row, ChainBuilder builder) {
    Overrides()[static_cast<std::size_t>(row)] = std::move(builder);
}

void AutoPopupChain::ResetBuilders() {
    for (ChainBuilder& own : Overrides()) own = nullptr;
}

ChainStep AutoPopupChain::Build(int hospital, ChainStep next) {
    const std::vector<ChainRow> order = Order(hospital);
    // For rows A, B and end step E this makes B(E), then A(B(E)). A builder must keep the step it
    // is given: one that returns an empty step cuts off everything behind it, the end step
    // included.
    for (auto it = order.rbegin(); it != order.rend(); ++it) next = Builder(*it)(std::move(next));
    return next;
}

bool LoadingScreenGone::operator()() {
    // The claimed screen, live and active, is one the search would find.
    if (LoadingController* claimed = LoadingController::Instance();
        claimed && claimed->gameObject()->activeInHierarchy())
        return false;
    if (const std::uint64_t now = engine::World::TreeVersion(); now != seenAt_) {
        // The search also covers a loading screen other than the claimed instance.
        gone_ = engine::FindObjectOfType<LoadingController>() == nullptr;
        seenAt_ = now;
    }
    return gone_;
}

bool AutoPopupChain::Running() { return running && startedOn.Get() != nullptr; }

bool AutoPopupChain::Arriving() { return arrivals > 0 || Running(); }

engine::Routine AutoPopupChain::Init() {
    // Lives in the coroutine's frame, so it counts across every wait below and is released when
    // the routine finishes or its frame is destroyed.
    const PendingArrival pending;
    co_await engine::EndOfFrame();
    SetBlock(true);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    co_await engine::WaitForSeconds(0.1f);
    SetBlock(false);
    co_await engine::WaitUntil(LoadingScreenGone{});
    // An arrival that builds no queue of its own gives back the navigation it hid, unless a queue is
    // still on its way (its popups keep it hidden until they close).
    if (GameSetting::isCheckAutoShowPopup && !Running()) ShowNaviOnMap();
    // Returns at once when the flag is already set. The flag test above must come first, because
    // this call sets it.
    CanAutoShowPopupList();
    if (MapController* map = MapController::Instance()) map->autoPopupListCalled = true;
}

void AutoPopupChain::CanAutoShowPopupList() {
    if (GameSetting::isCheckAutoShowPopup) return;
    GameSetting::isCheckAutoShowPopup = true;
    MapController* map = MapController::Instance();
    if (map) map->isShowReward = false;
    // The number must rise before ChainEnd captures it, and running must be set before Run: if no
    // step waits, the whole queue finishes inside Run and clears it again.
    ++generation;
    running = true;
    startedOn = map;
    ChainStep first = Build(GameSetting::IDHospital(), ChainEnd());
    if (GameWinController::Instance()) first = CanAutoShowGameWin(std::move(first));
    ENGINE_LOG_INFO(kCategory, "arrival queue of hospital {} starts", GameSetting::IDHospital());
    Run(first);
}

ChainStep AutoPopupChain::CanAutoShowGameWin(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] { StartOnMap(IeDeLayGameWin(nextStep), nextStep); };
}

// The step is taken by value so that the coroutine's frame owns it while it waits.
engine::Routine AutoPopupChain::IeDeLayGameWin(ChainStep nextStep) {
    co_await engine::WaitUntil([] { return GameWinController::Instance() == nullptr; });
    Run(nextStep);
}

ChainStep AutoPopupChain::PopupStep(std::function<bool()> due,
                                    std::function<void(UIController&, ChainStep)> open, ChainStep nextStep) {
    // The condition is asked when the step runs, not when the queue is built, so it sees what
    // earlier popups changed. Once a popup opens, the queue goes on only when the callback given
    // to it is called.
    return [due = std::move(due), open = std::move(open), nextStep = std::move(nextStep)] {
        UIController* opener = UIController::Instance();
        if (opener && due()) {
            open(*opener, Once(nextStep));
            return;
        }
        Run(nextStep);
    };
}

ChainStep AutoPopupChain::Once(ChainStep step) {
    if (!step) return nullptr;
    // Copies of the returned function share this one slot, so a call through any copy uses up the
    // step for all of them.
    auto held = std::make_shared<ChainStep>(std::move(step));
    return [held] {
        if (!*held) return;
        // The step leaves the slot before it runs, so a call made from inside it finds the slot
        // empty and does nothing.
        ChainStep run = std::move(*held);
        *held = nullptr;
        run();
    };
}

std::function<void(PopWindowsBase*)> AutoPopupChain::Loaded(std::string location) {
    return [location = std::move(location)](PopWindowsBase* popup) {
        // A popup that does not derive from AutoShownPopup yields null here and is left unchanged.
        if (auto* shown = dynamic_cast<AutoShownPopup*>(popup)) {
            shown->locationInit = location;
            shown->typeShow = kTypeAutoShow;
        }
    };
}

void AutoPopupChain::Report(const std::string& popup, int type, const std::string& location) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow(popup, type, location);
}

// When a map exists, orElse is not run here, so the routine itself must run the following step, as
// IeDeLayGameWin does.
void AutoPopupChain::StartOnMap(engine::Routine routine, const ChainStep& orElse) {
    if (MapController* map = MapController::Instance()) {
        map->StartRoutine(std::move(routine));
        return;
    }
    Run(orElse);
}

}  // namespace game
