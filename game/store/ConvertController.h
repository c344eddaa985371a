#pragma once
// Least form of the currency conversion popup: the data its opener hands it.
#include <functional>

#include "game/popups/LeastPopup.h"

namespace game {

class ConvertController final : public LeastPopupOf<ConvertController> {
public:
    const char* TypeName() const override { return "ConvertController"; }
    void SetUIAndData(int insufficientType, int insufficientCurrency, std::function<void()> onConvert,
                      bool showAtShop) {
        this->insufficientType = insufficientType;
        this->insufficientCurrency = insufficientCurrency;
        this->onConvert = std::move(onConvert);
        this->showAtShop = showAtShop;
    }
    int insufficientType = 0;
    int insufficientCurrency = 0;
    std::function<void()> onConvert;
    bool showAtShop = false;
};

}  // namespace game
