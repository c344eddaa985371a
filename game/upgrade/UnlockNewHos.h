#pragma once
// Least form of the new-hospital popup ("Moulds/UnlockNewHos", a PopupBase built straight under the
// canvas): its presence, while which the back key waits, its data and its close.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/popups/PopupBase.h"

namespace game {

class UnlockNewHos final : public PopupBase {
public:
    const char* TypeName() const override { return "UnlockNewHos"; }
    static UnlockNewHos* Instance() { return instance_.Get(); }

    int idNewHos = 0;
    std::vector<int> lstIdReward;
    std::vector<int> lstReward;

    // `action` becomes the hide callback.
    void SetData(int idNewHos, const std::vector<int>& lstIdReward, const std::vector<int>& lstReward,
                 std::function<void()> action = nullptr);
    // Runs the hide callback and destroys the popup.
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Handle<UnlockNewHos> instance_;
};

}  // namespace game
