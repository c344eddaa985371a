#include "game/patients/CusOrder.h"

#include "game/core/UIUtils.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* g = object.Get()) g->SetActive(show);
}

}  // namespace

void CusOrder::SetShowObj(bool sick, bool doctor, bool order, bool checkup, bool coin, bool coinWin) {
    showSick = sick;
    showDoctor = doctor;
    showOrder = order;
    showCheckup = checkup;
    showCoin = coin;
    showCoinWin = coinWin;
}

void CusOrder::ShowSick() {
    Show(objSick, true);
    Show(objNotSick, false);
}

void CusOrder::ShowNotSick() {
    Show(objSick, false);
    Show(objNotSick, true);
}

void CusOrder::SetProcess(float fill, const std::string& colorHex) {
    processColor = colorHex;
    if (engine::Image* image = ImgProcess.Get()) {
        image->SetFillAmount(fill);
        image->SetColor(UIUtils::HexToColor(colorHex));
    }
}

void CusOrder::SetAngry(bool angry) { isAngry = angry; }

void CusOrder::ShowSmile(bool show) {
    isSmileShown = show;
    Show(objSmile, show);
}

void CusOrder::ShowWeather(bool show) {
    isWeatherShown = show;
    Show(objWeather, show);
}

}  // namespace game
