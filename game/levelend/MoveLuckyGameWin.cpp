/*
 * Turns the pointer's trigger contacts into the win popup's ad multiplier. Start plays the clips
 * and enables the collider; a contact with an object tagged Player that carries a cell then
 * overwrites both the multiplier and the remembered cell, so the last one before the stop decides.
 * StarRandomvalue freezes that choice, and its routine raises checkDone once the pause is over.
 */
#include "game/levelend/MoveLuckyGameWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/core/GameConfigManager.h"
#include "game/levelend/GameWinController.h"

namespace game {

void MoveLuckyGameWin::Start() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // A missing config or a speed of zero or less falls back to 1, so the pointer still moves.
    const float speed =
        config && config->tableGameConfig.SpeedLucky > 0 ? config->tableGameConfig.SpeedLucky : 1.f;
    if (engine::ClipAnimation* clips = _ani.Get()) {
        for (const std::string& name : clips->ClipNames()) clips->SetSpeed(name, speed);
        clips->Play();
    }
    if (engine::BoxCollider2D* box = collider2D.Get()) box->SetEnabled(true);
    checkDone = false;
}

void MoveLuckyGameWin::OnTriggerEnter2D(engine::Collider2D* other) {
    if (stopped_ || !other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return;
    ItemLuckyGameWin* cell = other->gameObject()->GetComponent<ItemLuckyGameWin>();
    if (!cell) return;
    id = cell->id;
    entered_ = cell;
    const float multiplier = cell->Multiplier();
    if (GameWinController* popup = GameWinController::Instance()) popup->_AddCoinAds = multiplier;
    engine::Log::Error("Levelend", "lucky multiplier " + engine::FloatToString(multiplier));
}

void MoveLuckyGameWin::StarRandomvalue() {
    if (engine::ClipAnimation* clips = _ani.Get()) clips->Stop();
    // From here OnTriggerEnter2D ignores contacts, so entered_ and the popup's multiplier keep
    // matching each other.
    stopped_ = true;
    StartRoutine(StopSequence());
    if (engine::BoxCollider2D* box = collider2D.Get()) box->SetEnabled(false);
}

// If no cell was ever entered, entered_ is empty and the loop hides every cell in the list.
engine::Routine MoveLuckyGameWin::StopSequence() {
    // The cell kept is the one entered, whatever its id says of its place in the list.
    for (const auto& entry : weightedValues)
        if (ItemLuckyGameWin* cell = entry.Get(); cell && cell != entered_.Get())
            cell->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    checkDone = true;
}

namespace {
// The lambda runs while kRegistered is initialised, so nothing has to call it. stopped_ and
// entered_ are run-time state and are not registered.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MoveLuckyGameWin>("MoveLuckyGameWin")
        .Field("weightedValues", &MoveLuckyGameWin::weightedValues)
        .Field("_ani", &MoveLuckyGameWin::_ani)
        .Field("collider2D", &MoveLuckyGameWin::collider2D)
        .Field("id", &MoveLuckyGameWin::id)
        .Field("checkDone", &MoveLuckyGameWin::checkDone);
    return true;
}();
}  // namespace

}  // namespace game
