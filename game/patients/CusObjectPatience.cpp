// A patient's patience meter: the drain, the chair doubling, drinks, the colour bands and running out.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DevicesWaterVending.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/services/ByteBrewTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

Devices* Device(int id) {
    DevicesController* registry = DevicesController::Instance();
    return registry ? registry->GetDevice(id) : nullptr;
}

// A missing device 14 or a failed cast counts as no weather, so the meter then drains at its
// normal rate.
bool WeatherOn() {
    auto* machine = engine::ComponentCast<DevicesHarmonic>(Device(14));
    return machine && machine->isWeather;
}

}  // namespace

// Advances the meter by one frame, since the drain is scaled by deltaTime. The order is freeze,
// stop conditions, drain, drink, fill, running out, and then the colour band, which reads the fill
// worked out before it. A frame that returns early leaves the band as it was.
void CusObject::StartTimeWait() {
    if (isOutCusWin) return;
    if (GameSetting::isUsingFreeze) {
        if (!isFreeze && !isCheckup && !isSleep) {
            // isFreeze makes this count a patient once, however many frames the freeze lasts.
            // Patients in checkup or asleep are not counted.
            GameSetting::countCusFreeze += 1;
            isFreeze = true;
        }
        if (!isLeave) {
            UseBoostFreeze();  // the freeze boost holds the meter
            return;
        }
    } else if (!isLeave) {
        isAnimBoost = false;
        ShowBoostEffect(false);  // also for a patient on a bed, whose meter stops below
    }
    if (!isStartCusTimeWait || isSleep || isCheckup || isDoctor) return;
    if (timeCus >= 0) {
        if (isInChair && !isXtime) {
            // Both values double together so the fill does not jump: 30 of 40 becomes 60 of 80,
            // still 0.75, but takes twice as long to drain. isXtime stops it from doubling again
            // on the next frame.
            timeCus *= 2;
            TimeWait_Cus *= 2;
            isXtime = true;
        }
        TutorialManage* tutorial = TutorialManage::Instance();
        if (!(tutorial && tutorial->isTutorial))
            timeCus -= engine::Time::deltaTime() * (WeatherOn() ? 2.f : 1.f);
        // Runs after the drain and before the fill, so added time shows in the same frame and can
        // lift a meter that has just dropped under zero before the test below.
        SetTimeDevicesWater();
        _fillAmount = TimeWait_Cus > 0 ? timeCus / TimeWait_Cus : 0;
        if (CusOrder* bubble = _CusOrder.Get())
            if (engine::Image* image = bubble->_imgProcess.Get()) image->SetFillAmount(_fillAmount);
    }
    if (timeCus < 0) {
        PatienceOut();
        // PatienceOut can return without a walk-out, or destroy the object of an SOS patient. A
        // patient goes on to the bands when it is leaving and its object still exists.
        if (!isLeave || !gameObject() || gameObject()->IsDestroying()) return;
    }
    ApplyBands();
    ShowBoostEffect(false);
    Weather();
}

void CusObject::ShowBoostEffect(bool shown) {
    if (CusOrder* bubble = _CusOrder.Get())
        if (engine::GameObject* effect = bubble->EffBoot1.Get()) effect->SetActive(shown);
}

void CusObject::PlayWaterIcon(const char* clip) {
    CusOrder* bubble = _CusOrder.Get();
    engine::GameObject* icon = bubble ? bubble->_ShowOrderWater.Get() : nullptr;
    if (!icon) return;
    icon->SetActive(true);
    if (auto* clips = icon->GetComponent<engine::ClipAnimation>()) clips->Play(clip);
}

// The bubble is looked up after the wait, not before it, because it may be gone once the second is
// over.
engine::Routine CusObject::HideWaterIconLater() {
    co_await engine::WaitForSeconds(1);
    if (CusOrder* bubble = _CusOrder.Get())
        if (engine::GameObject* icon = bubble->_ShowOrderWater.Get()) icon->SetActive(false);
}

// Called again on later frames while the meter stays below zero, so the steps that must happen
// once sit behind isNotOrder. Below LevelCusNoTime it does nothing, and the patient stays with an
// empty meter.
void CusObject::PatienceOut() {
    GameConfigManager* config = GameConfigManager::Instance();
    const int noTimeLevel = config ? config->tableGameConfig.LevelCusNoTime : 0;
    if (GameData::OnGetLevel() < noTimeLevel) return;
    GameSetting::hadCusOut = GameSetting::_CusOut = true;
    if (GameSetting::Condition1 == 1) return;
    CusController* spawner = CusController::Instance();
    if (isSoS) {
        if (DevicesSOS* bay = DevicesSOS::Instance()) bay->FinishSoS(id_Bed);
        if (spawner) spawner->RemoveListCusOut(this);
        GameSetting::_CusOutOrder += 1;
        engine::Destroy(gameObject());
        return;
    }
    CusMoveOut();
    isLeave = true;
    // CusMoveOut repeats on later calls, but what follows runs once. Without this test the
    // spawner's count would drop on every frame of the walk-out.
    if (isNotOrder) return;
    isNotOrder = true;
    SetCollider(false);
    if (CusOrder* bubble = _CusOrder.Get()) bubble->gameObject()->SetActive(false);
    // One report per walk-out rather than one per frame of it.
    ByteBrewTracking::Instance()->TrackCusOut({{"StateMove", "EndTimeWait"}});
    if (isCusCheckup) {
        ResetCheckupStation();
    } else if (spawner) {
        spawner->MinCusInit -= 1;
        spawner->SetNextPoint(id_Point);
    }
}

// The isAcsion flags start an animation and its sounds on entering a colour, while the fill and
// colour are sent on repeated calls too. The reward falls with the band: with CoinBed at 10,
// _CoinBed is 10, then 5, then 0, and the smile check keeps its value in the first band alone.
void CusObject::ApplyBands() {
    CusOrder* bubble = _CusOrder.Get();
    const int band = BandOf(_fillAmount);
    if (band == 0) {
        if (!isAcsionBlue) {
            isAcsionBlue = true;
            isAcsionYellow = isAcsionRed = false;
            if (isSoS)
                SetAnim(0, "lay", true, 1);
            else if (!isInChair)
                SetAnim(0, "order2", true, 1);
            if (GameSetting::Type == 3 && bubble) bubble->ShowSmile(true);
        }
        if (bubble) {
            bubble->StopAnimAngry();
            bubble->SetProcess(_fillAmount, "74ff29");
        }
        _CoinBed = GameSetting::CoinBed;
        _SmileBedvCheck = GameSetting::SmileBedvCheck;
    } else if (band == 1) {
        if (bubble) {
            bubble->SetProcess(_fillAmount, "ffdf30");
            bubble->StopAnimAngry();
        }
        if (!isAcsionYellow) {
            SetAnim(0, isSoS ? "laywaiting" : isInChair ? "sitwaiting" : "waiting2", true, 1);
            SetAudioYellow();
            isAcsionYellow = true;
            _SmileBedvCheck = 0;
            _CoinBed = GameSetting::CoinBed / 2;
            if (bubble) bubble->ShowSmile(false);
        }
    } else if (band == 2) {
        if (bubble) bubble->SetProcess(_fillAmount, "f10600");
        if (!isAcsionRed) {
            SetAnim(0, isSoS ? "layangry" : isInChair ? "sitangry" : "angry2", true, 1);
            SetAudioRed();
            Sound(&AudioManager::PlaySoundCircleRunningOutTime);
            Sound(&AudioManager::PlaySoundCircleRunningPatientLeft);
            isAcsionRed = true;
            if (bubble) {
                bubble->AnimAngry();
                bubble->ShowSmile(false);
            }
            _CoinBed = 0;
            _SmileBedvCheck = 0;
        }
    }
}

void CusObject::Weather() {
    if (CusOrder* bubble = _CusOrder.Get()) bubble->ShowWeather(WeatherOn());
}

void CusObject::SetTimeDevicesWater() {
    if (!HospitalTraits::HasWaterVending()) return;
    if (timeWaterVending > 0) {
        timeWaterVending -= engine::Time::deltaTime();
        return;
    }
    Devices* machine = Device(26);
    if (GameSetting::StateWaterAuto != 1 || !machine || !machine->isUnlock) return;
    // A refusal leaves timeWaterVending as it is, so the machine is asked again on the next frame
    // and serves once it is ready.
    if (!machine->_isReady) {
        PlayWaterIcon(kWaterRefused);
        return;
    }
    timeWaterVending = GameSetting::TimeWaterAutor.size() > 1 ? GameSetting::TimeWaterAutor[1] : 0;
    // The total stays the same, so the fill rises: 20 of 40 plus 10 gives 30 of 40, or 0.75.
    // Nothing here caps the sum, so the fill can pass 1.
    timeCus += GameSetting::TimeMachineWaterAuto;
    if (auto* vending = dynamic_cast<DevicesWaterVending*>(machine)) vending->ServerCus();
    PlayWaterIcon(kWaterServed);
    StartRoutine(HideWaterIconLater());
}

}  // namespace game
