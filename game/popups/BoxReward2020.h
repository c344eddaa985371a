#pragma once
// Least form of the decoration rank reward box ("Moulds/BoxReward", a PopupBase built straight under
// the canvas): its presence, while which the back key waits, and its data; its close runs the
// completion callback. The animated box comes with the reward effects.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/popups/PopupBase.h"

namespace game {

class BoxReward2020 final : public PopupBase {
public:
    const char* TypeName() const override { return "BoxReward2020"; }
    static BoxReward2020* Instance() { return instance_.Get(); }

    int Rank = 0;
    std::vector<int> lstIdReward, lstReward;
    bool isNewStar = false;

    void SetData(int Rank, const std::vector<int>& lstIdReward, const std::vector<int>& lstReward,
                 bool isNewStar, std::function<void()> callBack);
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Handle<BoxReward2020> instance_;
};

}  // namespace game
