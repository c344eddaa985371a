#pragma once
// Carried by every patient and shop-customer object: `Instance` names the one enabled last and switches
// its scripts. The revenue lookup is the level's (it reads the device registry), so it is static and
// works with no patient left; `_CoinServer` is the scratch value a server reads right after
// LoadRevenue. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CusManager final : public engine::ComponentOf<CusManager> {
public:
    const char* TypeName() const override { return "CusManager"; }

    static inline int _CoinServer = 0;

    static CusManager* Instance() { return instance_.Get(); }

    // `_CoinServer` becomes the `_Revenue` of the device paid for the id, or 0.
    static void LoadRevenue(int IDOrder);
    // Switches the object between its patient script and its shop-customer script.
    void SetCusScript(bool Script_1, bool Script_2);

protected:
    void OnEnable() override;

private:
    static inline engine::Handle<CusManager> instance_;
};

}  // namespace game
