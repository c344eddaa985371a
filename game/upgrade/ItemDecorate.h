#pragma once
// One decoration of the hospital map: its building-site look until it is finished, its finished look
// after, the unlock animation between them and the smile it grows once finished. On the decoration's
// object, made by the decoration layer from the decoration's template; routines on game time.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/Enums.h"
#include "game/upgrade/AnimUnlockDeco.h"

namespace game {

class ItemDecorate final : public engine::ComponentOf<ItemDecorate> {
public:
    const char* TypeName() const override { return "ItemDecorate"; }

    int ID = 0;
    int _option = 0;
    int card = 0;
    engine::Handle<engine::GameObject> optionLock, option1;
    engine::Handle<AnimUnlockDeco> _aniOptionLock, _aniOption1;
    engine::Handle<engine::GameObject> efUpgrade, animCus;
    std::function<void()> nextstep;
    engine::Handle<engine::GameObject> objSmile;

    void UpdateUI(int id);
    void ShowOptionSelect(int IDOption);
    void EffectUpgrade();
    void ShowAniUnlock();
    engine::Routine IEShowAniUnlock();
    void InitSmile(bool fly);
    void EventSmile(EventName, std::any);
    // Which looks show, from the saved record.
    void ShowLooks();

protected:
    void Start() override { ShowLooks(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace game
