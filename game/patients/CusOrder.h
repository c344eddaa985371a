#pragma once
// A patient's bubble: the sickness or check-up icon, the patience progress with its band colour, the
// smile, weather and water icons and the angry shake. One per patient, on a child of the patient's
// object; `_cus` points back. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class CusObject;

class CusOrder : public engine::ComponentOf<CusOrder> {
public:
    const char* TypeName() const override { return "CusOrder"; }

    engine::Handle<CusObject> _cus;
    engine::Handle<engine::Image> ImgProcess;
    engine::Handle<engine::GameObject> objSick;
    engine::Handle<engine::GameObject> objNotSick;
    engine::Handle<engine::GameObject> objSmile;
    engine::Handle<engine::GameObject> objWeather;
    engine::Handle<engine::GameObject> _ShowOrderWater;

    // The shown parts, in the order SetShowObj takes them.
    bool showSick = false, showDoctor = false, showOrder = false, showCheckup = false, showCoin = false,
         showCoinWin = false;
    bool isAngry = false;
    bool isSmileShown = false;
    bool isWeatherShown = false;
    std::string processColor;

    void SetShowObj(bool sick, bool doctor, bool order, bool checkup, bool coin, bool coinWin);
    void ShowSick();
    void ShowNotSick();
    // The patience fill and its band colour ("74ff29" green, "ffdf30" yellow, "f10600" red).
    void SetProcess(float fill, const std::string& colorHex);
    void SetAngry(bool angry);
    void ShowSmile(bool show);
    void ShowWeather(bool show);
};

}  // namespace game
