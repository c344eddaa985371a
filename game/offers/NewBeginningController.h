#pragma once
// The new beginning's popup: header term (or its drawn header in languages that have one), coins and
// gems in fixed texts, the other rewards as small cells, the live countdown and the buy button. Owned
// by the popup opener.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class NewBeginningController final : public OfferPopup {
public:
    const char* TypeName() const override { return "NewBeginningController"; }
    static NewBeginningController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoin, txtGem, txtBoost;
    engine::Handle<engine::Image> imgBoost, imgHeart;
    engine::Handle<engine::GameObject> groupBoost, groupReward2;
    std::vector<engine::Sprite> lstText;  // header sprites by language

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;

private:
    static inline SceneInstance<NewBeginningController> instance_;
};

}  // namespace game
