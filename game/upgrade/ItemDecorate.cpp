/*
 * Switches a map decoration between its locked and finished objects according to the hospital's
 * saved record, and plays the timed change from one to the other. While enabled, the component
 * listens for InitSmile, and that event makes it place a smile copied from the decoration layer's
 * template. The handle to that smile doubles as the mark that it exists, so repeated events add no
 * second one.
 */
#include "game/upgrade/ItemDecorate.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {
namespace {

// Smiles come with the upgrade screen before each level, or from level 4 on.
constexpr int kSmileLevel = 4;

}  // namespace

void ItemDecorate::OnEnable() {
    // The flag keeps registration paired: a second enable adds no duplicate handler, and OnDisable
    // removes one only if it was added.
    if (listening_) return;
    EventDispatcher::Instance().AddListener(EventName::InitSmile,
                                            EventDispatcher::Handler(this, &ItemDecorate::EventSmile), 0);
    listening_ = true;
}

void ItemDecorate::OnDisable() {
    if (!listening_) return;
    EventDispatcher::Instance().RemoveListener(EventName::InitSmile,
                                               EventDispatcher::Handler(this, &ItemDecorate::EventSmile));
    listening_ = false;
}

void ItemDecorate::UpdateUI(int id) {
    if (id != ID) return;
    if (const ItemDecorCfg* row = ConnectDB::dictDecorate.Find(id))
        transform().SetLocalPosition(decor::ParsePosition(row->Pos_options_1));
    DataHospital* store = decor::HospitalStore(decor::Hospital());
    // Without a store for the hospital the option counts as 0, the one value for which
    // ShowOptionSelect shows option1.
    ShowOptionSelect(store ? store->dataDecorate.GetDecorateData(ID).IDOption : 0);
}

void ItemDecorate::ShowOptionSelect(int IDOption) { Show(option1, IDOption == 0); }

void ItemDecorate::ShowLooks() {
    const int hospital = decor::Hospital();
    const bool done = decor::IsFinished(hospital, ID);
    Show(optionLock, !done);
    Show(option1, done);
    // Hospital 1's decoration 1 shows animCus even before it is finished; elsewhere it waits for
    // the saved record.
    Show(animCus, done || (hospital == 1 && ID == 1));
}

void ItemDecorate::EffectUpgrade() {
    // The lambda copies the handle and not this, so it touches no member when it fires 0.8 seconds
    // later.
    engine::Handle<engine::GameObject> effect = efUpgrade;
    Invoke(
        "EffectUpgrade", [effect] { Show(effect, true); }, 0.8f);
}

void ItemDecorate::ShowAniUnlock() { StartRoutine(IEShowAniUnlock()); }

engine::Routine ItemDecorate::IEShowAniUnlock() {
    if (!optionLock) {
        Show(option1, true);
        co_return;
    }
    Show(optionLock, true);
    if (AnimUnlockDeco* anim = _aniOptionLock.Get()) anim->UnlockDeco();
    Show(option1, false);
    co_await engine::WaitForSeconds(0.7f);
    if (option1) {
        // The pieces start above and transparent, so the look can be shown at once.
        Show(option1, true);
        if (AnimUnlockDeco* anim = _aniOption1.Get()) anim->DecoOpt();
        // With option1 present the lock goes at 0.7 + 0.1 = 0.8 seconds, so both looks overlap for
        // the last 0.1; without it, the lock goes at 0.7.
        co_await engine::WaitForSeconds(0.1f);
        Show(option1, true);
    }
    Show(optionLock, false);
}

void ItemDecorate::EventSmile(EventName, std::any) { InitSmile(false); }

void ItemDecorate::InitSmile(bool) {
    if (objSmile || !decor::IsFinished(decor::Hospital(), ID)) return;
    // Level 3 passes only when IsControlUpgrade holds; level 4 passes either way.
    if (!GameUtils::IsControlUpgrade() && decor::Level() < kSmileLevel) return;
    DecorateController* layer = DecorateController::Instance();
    engine::GameObject* tpl = layer ? layer->objSmile.Get() : nullptr;
    engine::GameObject* parent = layer ? layer->parent.Get() : nullptr;
    if (!tpl || !parent) return;
    engine::GameObject* smile = engine::Instantiate(tpl, parent);
    const engine::Vec3 p = transform().position();
    smile->transform().SetPosition({p.x, p.y + 1, p.z - 0.1f});
    smile->SetActive(true);
    objSmile = smile;
    layer->lstSmile.push_back(smile);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemDecorate>("ItemDecorate")
        .Field("ID", &ItemDecorate::ID)
        .Field("optionLock", &ItemDecorate::optionLock)
        .Field("option1", &ItemDecorate::option1)
        .Field("_aniOptionLock", &ItemDecorate::_aniOptionLock)
        .Field("_aniOption1", &ItemDecorate::_aniOption1)
        .Field("efUpgrade", &ItemDecorate::efUpgrade)
        .Field("animCus", &ItemDecorate::animCus);
    return true;
}();
}  // namespace

}  // namespace game
