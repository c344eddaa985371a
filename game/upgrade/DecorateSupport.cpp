/*
 * Gives the decoration screens null-tolerant access to the data stores, the input overlay, the top
 * bar and the map HUD. Each helper looks its singleton up again on every call and keeps nothing,
 * so it follows whatever is alive at that moment. Without the object it needs, a setter does
 * nothing and a getter returns null or false. The record queries at the end go through the same
 * store lookups as outside callers do.
 */
#include "game/upgrade/DecorateSupport.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"

namespace game::decor {

int Hospital() { return GameSetting::IDHospital(); }
int Level() { return GameData::OnGetLevel(); }

// The pointer refers to a store held by the data manager, so callers must not delete it.
DataWorldmap* World() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataWorldmap(GameSetting::IDWorldMap) : nullptr;
}

DataHospital* HospitalStore(int hospital) {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataHospital(hospital) : nullptr;
}

DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

void Overlay(bool shown) {
    if (UIController* opener = UIController::Instance())
        if (engine::GameObject* overlay = opener->imgOverlay.Get()) overlay->SetActive(shown);
}

// False without an opener or overlay, and otherwise the overlay's own active flag, which does not
// take its parents into account.
bool OverlayShown() {
    UIController* opener = UIController::Instance();
    engine::GameObject* overlay = opener ? opener->imgOverlay.Get() : nullptr;
    return overlay && overlay->activeSelf();
}

// Reads up to three comma-separated parts, each into its own slot. "1.5, 2,3" gives {1.5, 2, 3},
// "4,,7" gives {4, 0, 7} and "8" gives {8, 0, 0}; a fourth part is ignored.
engine::Vec3 ParsePosition(const std::string& text) {
    float v[3] = {0, 0, 0};
    std::string_view rest = text;
    for (float& out : v) {
        // Without a further comma this is npos, and substr then takes the whole remainder as the
        // last part.
        const std::size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        // from_chars ignores the locale and does not skip spaces, hence the trimming above. When
        // it finds no number it leaves out untouched, so the slot keeps its 0.
        std::from_chars(part.data(), part.data() + part.size(), out);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return {v[0], v[1], v[2]};
}

namespace {
// Looked up from the bar on each call; null when there is no bar or the bar carries no layout
// component.
TopbarLayout* Layout() {
    engine::GameObject* bar = TopbarManager::Bar();
    return bar ? bar->GetComponent<TopbarLayout>() : nullptr;
}
}  // namespace

engine::GameObject* CardAnchor() {
    TopbarLayout* layout = Layout();
    return layout ? layout->groupCard.Get() : nullptr;
}

engine::GameObject* SmileAnchor() {
    TopbarLayout* layout = Layout();
    return layout ? layout->groupSmile.Get() : nullptr;
}

void RefreshSmiles() {
    TopbarLayout* layout = Layout();
    DataCurrency* currency = Currency();
    // The text is null when the layout or its handle is, so this one test covers bar, counter and
    // store.
    if (engine::Text* text = layout ? layout->txtSmile.Get() : nullptr; text && currency)
        text->SetText(std::to_string(currency->TotalSmiles()));
}

void RefreshCards() {
    if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateCard();
}

void TopbarCardView() {
    if (TopbarLayout* layout = Layout()) layout->showTopbarStars();
}

void TopbarCardText(const std::string& text) {
    if (TopbarMapController* bar = TopbarMapController::Instance())
        if (engine::Text* card = bar->txtCard.Get()) card->SetText(text);
}

void TopbarSortingLayer(const std::string& layer) {
    if (engine::GameObject* bar = TopbarManager::Bar())
        if (auto* canvas = bar->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName(layer);
}

void TopbarOrder(int order) {
    if (TopbarLayout* layout = Layout()) layout->OnSetLayerTopbar(order);
}

void HudNoticeDot(bool shown) {
    if (MapButtonController* hud = MapButtonController::Instance())
        if (engine::GameObject* dot = hud->imgNoticeDevice.Get()) dot->SetActive(shown);
}

void HudCheckNoticeDevice() {
    if (MapButtonController* hud = MapButtonController::Instance()) hud->CheckShowNoticeDevice();
}

void HudPlay() {
    if (MapButtonController* hud = MapButtonController::Instance()) hud->ClickBtnPlay();
}

// The stored state of both offers is reset even when no HUD is alive; only the button updates
// below need one.
void ResetOffers() {
    StarterPackManager::ResetData();
    NewBeginningManager::ResetData();
    MapButtonController* hud = MapButtonController::Instance();
    if (!hud) return;
    hud->CheckShowBtnStarterPack();
    if (MapButtonBase* button = hud->btnNewBeginning.Get())
        hud->SetActiveRightButton(button->gameObject(), false);
}

// Reads the hospital's record, while OldShown reads the world map's. Without a store both answer
// false, so a missing data model looks the same as an unfinished decoration.
bool IsFinished(int hospital, int id) {
    DataHospital* store = HospitalStore(hospital);
    return store && store->dataDecorate.GetDecorateData(id).Unlock == 1;
}

bool OldShown(int id) {
    DataWorldmap* world = World();
    return world && world->dataDecorate.GetDecorateData(id).ShowOption == 1;
}

}  // namespace game::decor
