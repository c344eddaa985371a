#pragma once
// The mega-deals popup: one layout of the great deals that sells the tier's pack 1 alone, its coins,
// gems, nurse speed and patient patience written into fixed texts. Owned by the popup opener.
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class MegaDealsController final : public OfferPopup {
public:
    const char* TypeName() const override { return "MegaDealsController"; }
    static MegaDealsController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtCoinPack, txtGemPack, txtMoveSpeed, txtPatientPatience;
    int typeOffer = 0;

    void OnClickBtnClose() override;
    void HidePopup() { PopWindowsBase::OnHide(false); }

protected:
    void Awake() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;
    bool HandsOverToMoreGems() const override { return !isBuy; }

private:
    static inline SceneInstance<MegaDealsController> instance_;
};

}  // namespace game
