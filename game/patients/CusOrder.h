#pragma once
// A patient's bubble canvas: the doctor order and the free-doctor count, the check-up orders at the
// counter and at a medical robot, the service orders of the bed stay, test and record conversions,
// the taps on its buttons, and what it shows: sickness, doctor, service and check-up orders, the
// coin labels and their payments into the level's totals. One per patient, on a child of the
// patient's object; `_cus` points back. Game time, main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CusObject;
class DevicesBed;

class CusOrder : public engine::ComponentOf<CusOrder> {
public:
    const char* TypeName() const override { return "CusOrder"; }

    enum class Button { Doctor, Service, CheckUp };
    enum Part { kSick = 0, kDoctor = 1, kService = 2, kCheckUp = 3, kCoin = 4, kCoinWin = 5 };

    engine::Handle<CusObject> _cus;
    bool isOderDoctor = false;
    bool isClickOderDoctor = false;
    bool _isCheckAddCoin = false;
    bool isCheckShowSuggest = false;
    engine::Handle<engine::Button> _btnOrder_Doctor, _btnOrder_Service, _btnOrder_CheckUp, _btnOnBed;

    std::vector<engine::Handle<engine::GameObject>> _ObjOrder;
    engine::Handle<engine::Image> _imgSick, _imgDoctor, _imgBubble, _imgOrder, _imgOrder2, _imgOrder3;
    engine::Handle<engine::Image> _imgOrderCheckup, _imgOrderCheckup2, _imgOrderCheckup3;
    engine::Handle<engine::Image> _imgICoin, _imgIconOrder, _imgIconFinishOrder, _imgProcess, _imgWeather,
        _imgSuggest;
    engine::Handle<engine::Text> _txtCoin, _txtCoinWin;
    engine::Handle<engine::GameObject> GrOrder, objSmile, effBGObj, EffBoot1, _ShowOrderWater, _ShowOBJ;
    engine::Handle<engine::ClipAnimation> aniBGObjSick;

    // Mirrors of what shows, for parts and images a layout may not have.
    bool showParts[6] = {};
    bool isAngry = false;
    bool isSmileShown = false;
    bool isWeatherShown = false;
    std::string processColor;
    std::string coinText, coinWinText;

    // --- Orders ---
    int GetMin() const;
    int GetMax() const;
    void AddMin();
    void InsDoctor(bool Idlight);
    void ClickOderDoctor();
    void ClickOderDoctorTutorials();
    void ShowOrderDoctor();
    void SetImgOderDoctor();
    void DoctorCheckup();
    void OrderCheck();
    int RobotCheckUp(bool isShowObjCoin, std::vector<int>& lst_random);
    void OrderService(int type);
    void ClickOderDevices();
    // Sends the patient onto the imaging machine (orders 2, 18), the ECG (11) or the order machine (23),
    // or shows the device-busy suggestion.
    void ClickDevicesNoOrder(int IDDevices, DevicesBed* devicesBed);
    void ClickDevicesYesOrder(int IDDevices, DevicesBed* devicesBed);
    void ClickDevicesNoCardYesOrder(int IDDevices, DevicesBed* devicesBed);
    engine::Routine SuggestNotDevices(float time);
    void OrderTest();
    void SetIDOrder();
    void OrderTubeTest();
    void OrderOrderMedicalRecords();
    void UIAndIDMedicalRecords();
    void SetClickBBSos();
    void ClickBBCheckUp();
    void CheckAddScoreAchievement();
    void LoadBoolCusOrder();

    // --- Display ---
    void SetShowObj(bool isObjStick, bool isObjDoctor, bool isObjOrder, bool isObjOrderCheckup,
                    bool isShowObjCoin, bool isShowObjCoinWin);
    void ShowBubbleOrder(bool shown);
    void ShowBubbleOrderCheckup(bool shown);
    void SetShowImg(bool a, bool b, bool c);
    void SetShowImgCheckUp(bool a, bool b, bool c);
    void SetSpriteOrder(engine::Image* image, int index, float scale);
    void ShowSick();
    void ShowNotSick();
    void AnimAngry();
    void StopAnimAngry();
    void SetProcess(float fill, const std::string& colorHex);
    void ShowSmile(bool show);
    void ShowWeather(bool show);
    engine::Routine IEDelayShowObjCoinBed();
    void IEDelayShowObjCoinMedicalRobot();
    engine::Routine IEDelayShowObjCoinCheckup(bool isCheckOrder);
    void ShowObjCoinFinishOrder();
    void ShowObjCoinMedicalRobot(bool isObjSick);
    void ShowUICoinFinish(int coinWin, int idSpriteFinisOrder, int CoinFinish);
    // A payment under the double-revenue boost: times the boost's factor, truncated to a whole number.
    static int DoubleRevenue(int coins);

    // Hides the served image `id` (0..2) of the service or the check-up order.
    void HideServed(bool checkup, int id);
    bool AnyOrderImageShown() const;
    void PlayButton(Button button, const std::string& clip);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayoutService();
    void LayoutCheckUp();
    void SetCoinIconByMood();
    void FillCoinLabel(int coins);
    void FinishLabel();
    engine::Routine HideAfterDoctorCall();
    void ShowCanvas(bool shown);
    engine::GameObject* part(int index) const {
        return index < static_cast<int>(_ObjOrder.size()) ? _ObjOrder[static_cast<std::size_t>(index)].Get()
                                                          : nullptr;
    }
    void SetGroupSize(float w, float h);
    // Moves the patient towards `target` at `speed` each frame until there; false when `keepGoing` stops
    // it first.
    engine::Routine GlideTo(engine::Vec3 target, float speed, std::function<bool()> keepGoing, bool* arrived);
    engine::Routine ImagingTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed);
    engine::Routine EcgTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed);
    engine::Routine OrderMachineTrip(int IDDevices, engine::Handle<DevicesBed> devicesBed);
};

}  // namespace game
