// What a patient's bubble shows, its layouts, and the coin labels with their payments.
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/devices/DoctorController.h"
#include "game/level/ManagerHospital.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/LevelDriverCalls.h"
#include "game/patients/OrderIds.h"

namespace game {
namespace {

// The size is reset from whatever sprite the image holds at this moment, even when hiding, so a
// layout must set the sprite first and call this afterwards.
void ShowImage(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) {
        i->gameObject()->SetActive(shown);
        i->SetNativeSize();
    }
}

// Reads only the image object's own flag and counts a missing image as not shown.
bool Shown(const engine::Handle<engine::Image>& image) {
    const engine::Image* i = image.Get();
    return i && i->gameObject()->activeSelf();
}

// `list` selects which of the manager's name lists to read, so one bounds check serves the bubbles
// and the icons. With no manager or an index outside the list the result is an empty sprite, which
// SetSprite below ignores.
engine::Sprite HospitalSprite(const std::vector<std::string> ManagerHospital::*list, int index) {
    ManagerHospital* manager = ManagerHospital::Instance();
    if (!manager) return {};
    const auto& names = manager->*list;
    return index >= 0 && index < static_cast<int>(names.size())
               ? engine::Sprite::Named(names[static_cast<std::size_t>(index)])
               : engine::Sprite{};
}

// An empty sprite is skipped, so a failed lookup leaves the old picture in place instead of
// blanking it. Pass `native` as false to keep the size the layout gave the image, as the doctor's
// face does.
void SetSprite(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite, bool native = true) {
    engine::Image* i = image.Get();
    if (!i || !sprite) return;
    i->SetSprite(sprite);
    if (native) i->SetNativeSize();
}

}  // namespace

int CusOrder::DoubleRevenue(int coins) {
    if (!GameSetting::isUsingDoubleRevenue) return coins;
    const BoostItemData* row = ConnectDB::dictBooster.Find(9);
    return row ? coins * static_cast<int>(row->Effect) : coins;
}

// Switches the object this component sits on, so hiding it also ends the bubble's own running
// routines. A routine that hides the canvas has to do so as its last step.
void CusOrder::ShowCanvas(bool shown) { gameObject()->SetActive(shown); }

// Sets the complete state of the bubble: each call decides all six parts, so a part passed as
// false disappears even if an earlier call had shown it. Callers that want two parts together,
// such as the doctor and the coin, must name both in one call.
void CusOrder::SetShowObj(bool isObjStick, bool isObjDoctor, bool isObjOrder, bool isObjOrderCheckup,
                          bool isShowObjCoin, bool isShowObjCoinWin) {
    if (isObjStick) Sound(&AudioManager::PlaySoundShowBubble);
    // The order here must match the Part enum, because the position in this array is used as the
    // index into both showParts and _ObjOrder.
    const bool shown[6] = {isObjStick,        isObjDoctor,   isObjOrder,
                           isObjOrderCheckup, isShowObjCoin, isShowObjCoinWin};
    // Follows the sickness part alone, so showing any other part without it clears the patient's
    // flag.
    if (CusObject* cus = _cus.Get()) cus->isShowOrderProcess = isObjStick;
    // The smile is only switched on here; showing other parts later doesn't take it away.
    if (isObjStick && GameSetting::Type == 3) ShowSmile(true);
    for (int part = 0; part < 6; ++part) {
        // The mirror is written before the size check, so it's right even for a layout with fewer
        // than six parts.
        showParts[part] = shown[part];
        if (part < static_cast<int>(_ObjOrder.size()))
            Show(_ObjOrder[static_cast<std::size_t>(part)], shown[part]);
    }
    // Played after the loop, when the part holding the button has already been switched on.
    if (isObjOrder) PlayButton(Button::Service, "ShowBubbleObjOrderOn");
    if (isObjOrderCheckup) PlayButton(Button::CheckUp, "ShowBubbleObjOrderOn-CheckUp");
}

// Does nothing when the layout lacks the button or the button has no clip component, so callers
// needn't check first.
void CusOrder::PlayButton(Button button, const std::string& clip) {
    const engine::Handle<engine::Button>& handle = button == Button::Doctor    ? _btnOrder_Doctor
                                                   : button == Button::Service ? _btnOrder_Service
                                                                               : _btnOrder_CheckUp;
    if (engine::Button* b = handle.Get())
        if (auto* animation = b->gameObject()->GetComponent<engine::ClipAnimation>()) animation->Play(clip);
}

// Passing false empties the whole bubble, not just the service order, because the other five parts
// are false either way. The check-up version below behaves the same.
void CusOrder::ShowBubbleOrder(bool shown) { SetShowObj(false, false, shown, false, false, false); }

void CusOrder::ShowBubbleOrderCheckup(bool shown) { SetShowObj(false, false, false, shown, false, false); }

void CusOrder::SetShowImg(bool a, bool b, bool c) {
    ShowImage(_imgOrder, a);
    ShowImage(_imgOrder2, b);
    ShowImage(_imgOrder3, c);
}

void CusOrder::SetShowImgCheckUp(bool a, bool b, bool c) {
    ShowImage(_imgOrderCheckup, a);
    ShowImage(_imgOrderCheckup2, b);
    ShowImage(_imgOrderCheckup3, c);
}

// The order id at `index` is itself the index into the service pictures. An id with no picture
// keeps the old sprite but still gets the scale, while an index past the end of the order list
// changes nothing. The native size isn't set here; the SetShowImg call that follows in the layouts
// does that.
void CusOrder::SetSpriteOrder(engine::Image* image, int index, float scale) {
    CusObject* cus = _cus.Get();
    CusController* spawner = CusController::Instance();
    if (!image || !cus || index < 0 || index >= static_cast<int>(cus->Lst_IdOrder->size())) return;
    const int id = (*cus->Lst_IdOrder)[static_cast<std::size_t>(index)];
    if (spawner && id >= 0 && id < static_cast<int>(spawner->_SpritesService.size()))
        image->SetSprite(spawner->_SpritesService[static_cast<std::size_t>(id)]);
    image->transform().SetLocalScale({scale, scale, scale});
}

// The picture is found by a name built from the hospital and the sickness: hospital 3 with id_Sick
// 2 loads "Res3/Item/Stick2".
void CusOrder::ShowSick() {
    Sound(&AudioManager::PlaySoundAppearGreenCircle);
    SetShowObj(true, false, false, false, false, false);
    if (CusObject* cus = _cus.Get())
        if (engine::Image* icon = _imgSick.Get())
            icon->SetSprite("Res" + std::to_string(GameSetting::IDHospital()) + "/Item/Stick" +
                            std::to_string(cus->id_Sick));
}

// Same display as ShowSick, but with the fixed picture 6 in place of the patient's id_Sick, so it
// doesn't need the patient to pick the icon.
void CusOrder::ShowNotSick() {
    Sound(&AudioManager::PlaySoundAppearGreenCircle);
    SetShowObj(true, false, false, false, false, false);
    if (engine::Image* icon = _imgSick.Get())
        icon->SetSprite("Res" + std::to_string(GameSetting::IDHospital()) + "/Item/Stick6");
}

// The flag is set even when the layout has no clip, so the mood can be read from isAngry alone.
void CusOrder::AnimAngry() {
    isAngry = true;
    if (engine::ClipAnimation* clip = aniBGObjSick.Get()) clip->Play();
}

void CusOrder::StopAnimAngry() {
    isAngry = false;
    if (engine::ClipAnimation* clip = aniBGObjSick.Get()) clip->Stop();
}

// The colour text is remembered even without a progress image; the fill is not.
void CusOrder::SetProcess(float fill, const std::string& colorHex) {
    processColor = colorHex;
    if (engine::Image* image = _imgProcess.Get()) {
        image->SetFillAmount(fill);
        image->SetColor(UIUtils::HexToColor(colorHex));
    }
}

void CusOrder::ShowSmile(bool show) {
    isSmileShown = show;
    Show(objSmile, show);
}

void CusOrder::ShowWeather(bool show) {
    isWeatherShown = show;
    if (engine::Image* image = _imgWeather.Get()) image->gameObject()->SetActive(show);
}

void CusOrder::SetImgOderDoctor() {
    DoctorController* doctors = DoctorController::Instance();
    CusObject* cus = _cus.Get();
    if (!doctors || !cus) return;
    // While GetMin is below GetMax the sickness picks the face, otherwise it is face 0. With 1 and
    // 2 and id_Sick 3 the picture is number 3; with 2 and 2 it is number 0.
    const int index = GetMin() < GetMax() ? cus->id_Sick : 0;
    if (index >= 0 && index < static_cast<int>(doctors->_SpritesDoctor.size()))
        SetSprite(_imgDoctor, doctors->_SpritesDoctor[static_cast<std::size_t>(index)], false);
}

// Shows the doctor together with the coin label. A caller that wants the doctor alone must call
// SetShowObj again afterwards, as IEDelayShowObjCoinBed does. The canvas is switched on before the
// parts and the button clip, since it may have been hidden by an earlier step.
void CusOrder::ShowOrderDoctor() {
    Sound(&AudioManager::PlaySoundPopupDoctorFace);
    SetImgOderDoctor();
    ShowCanvas(true);
    SetShowObj(false, true, false, false, true, false);
    PlayButton(Button::Doctor, "aniShowObjDoctorOn");
    if (engine::Button* b = _btnOrder_Doctor.Get()) b->SetInteractable(true);
    isOderDoctor = true;
}

void CusOrder::SetGroupSize(float w, float h) {
    if (engine::GameObject* group = GrOrder.Get())
        if (auto* rect = engine::RectTransform::Of(group)) rect->SetSizeDelta({w, h});
}

// Chooses the bubble by the first order id and only then by the number of orders, so a device,
// record or tube order shows a single image however long the list is. The small bubble and the 80
// by 120 group are set up front as the default, and the wider cases override them.
void CusOrder::LayoutService() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    const std::vector<int>& order = *cus->Lst_IdOrder;
    SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 1));
    if (engine::Image* bubble = _imgBubble.Get())
        if (auto* rect = engine::RectTransform::Of(bubble->gameObject())) rect->SetAnchoredPosition({0, 80});
    SetGroupSize(80, 120);
    // An empty list is read as id 0, which avoids calling front() on an empty vector.
    const int first = order.empty() ? 0 : order.front();
    if (OrderIds::IsDeviceOrder(first)) {
        SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 2));
        SetGroupSize(180, 120);
        SetSpriteOrder(_imgOrder.Get(), 0, 1.3f);
        SetShowImg(true, false, false);
    } else if (first == OrderIds::kMedicalRecord || (first >= 71 && first <= 75)) {
        // Only the scale is set here, so the image keeps the sprite it already has.
        if (engine::Image* image = _imgOrder.Get()) image->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        SetShowImg(true, false, false);
    } else if (OrderIds::IsTubeOrder(first)) {
        SetSpriteOrder(_imgOrder.Get(), 0, 1.5f);
        SetShowImg(true, false, false);
        SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 1));
    } else if (order.size() == 1) {
        SetSpriteOrder(_imgOrder.Get(), 0, 1.5f);
        SetShowImg(true, false, false);
    } else if (order.size() == 2) {
        SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 2));
        SetGroupSize(180, 120);
        SetSpriteOrder(_imgOrder.Get(), 0, 1.5f);
        SetSpriteOrder(_imgOrder2.Get(), 1, 1.5f);
        SetShowImg(true, true, false);
    } else if (order.size() >= 3) {
        // Covers longer lists too: with four orders the first three are shown and the fourth has
        // no image.
        SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 3));
        SetGroupSize(200, 120);
        SetSpriteOrder(_imgOrder.Get(), 0, 1.5f);
        SetSpriteOrder(_imgOrder2.Get(), 1, 1.5f);
        SetSpriteOrder(_imgOrder3.Get(), 2, 1.3f);
        SetShowImg(true, true, true);
    } else {
        SetShowImg(false, false, false);
    }
}

// The check-up counterpart of LayoutService. It reads Lst_OrderCheck instead of Lst_IdOrder and
// leaves the bubble picture and the group size alone.
void CusOrder::LayoutCheckUp() {
    CusObject* cus = _cus.Get();
    CusController* spawner = CusController::Instance();
    if (!cus) return;
    const std::vector<int>& order = cus->Lst_OrderCheck;
    // A scale of 0 means keep the image's current scale, and `sprite` false means keep its current
    // picture. An index past the end of the list is skipped.
    auto setImage = [&](const engine::Handle<engine::Image>& image, std::size_t index, float scale,
                        bool sprite) {
        engine::Image* i = image.Get();
        if (!i || index >= order.size()) return;
        const int id = order[index];
        if (sprite && spawner && id >= 0 && id < static_cast<int>(spawner->_SpritesService.size()))
            i->SetSprite(spawner->_SpritesService[static_cast<std::size_t>(id)]);
        if (scale > 0) i->transform().SetLocalScale({scale, scale, scale});
    };
    const int first = order.empty() ? 0 : order.front();
    // These ids take the single-image layout whatever follows them: {2, 5} shows only the picture
    // of 2, at scale 1.3.
    if (first == 2 || first == 11) {
        setImage(_imgOrderCheckup, 0, 1.3f, true);
        SetShowImgCheckUp(true, false, false);
    } else if (first == 7 || first == 10) {
        // Id 10 takes its picture from the service sprites, while id 7 keeps the one already on
        // the image.
        setImage(_imgOrderCheckup, 0, 1.5f, first == 10);
        SetShowImgCheckUp(true, false, false);
    } else if (order.size() == 1) {
        setImage(_imgOrderCheckup, 0, 1.5f, true);
        SetShowImgCheckUp(true, false, false);
    } else if (order.size() == 2) {
        setImage(_imgOrderCheckup, 0, 1.5f, true);
        setImage(_imgOrderCheckup2, 1, 1.5f, true);
        SetShowImgCheckUp(true, true, false);
    } else if (order.size() >= 3) {
        // With scale 0 the three images keep the scale they had, including one left by an earlier
        // layout.
        setImage(_imgOrderCheckup, 0, 0, true);
        setImage(_imgOrderCheckup2, 1, 0, true);
        setImage(_imgOrderCheckup3, 2, 0, true);
        SetShowImgCheckUp(true, true, true);
    } else {
        SetShowImgCheckUp(false, false, false);
    }
}

// Shows the finished tube for the first order that falls in either id range; later orders are not
// looked at. The service part and the bubble are switched before the checks, so they appear even
// when no order matches.
void CusOrder::OrderTubeTest() {
    CusObject* cus = _cus.Get();
    CusController* spawner = CusController::Instance();
    SetShowObj(false, false, true, false, false, false);
    SetSprite(_imgBubble, HospitalSprite(&ManagerHospital::_SprBubble, 1));
    if (!cus || !spawner) return;
    for (int id : *cus->Lst_IdOrder) {
        int index = -1;
        // Both ranges map onto pictures 1 to 5: 103 gives 3 and 352 gives 2. Picture 0 is never
        // chosen here.
        if (id >= 101 && id <= 105) index = id - 100;
        if (id >= 351 && id <= 355) index = id - 350;
        if (index < 0) continue;
        if (index < static_cast<int>(spawner->_SpritesTubeFinish.size()))
            SetSprite(_imgOrder, spawner->_SpritesTubeFinish[static_cast<std::size_t>(index)]);
        return;
    }
}

// Ids outside 0 to 2 are ignored, since they would index past the table of images.
void CusOrder::HideServed(bool checkup, int id) {
    const engine::Handle<engine::Image>* images[2][3] = {
        {&_imgOrder, &_imgOrder2, &_imgOrder3}, {&_imgOrderCheckup, &_imgOrderCheckup2, &_imgOrderCheckup3}};
    if (id < 0 || id > 2) return;
    if (engine::Image* image = images[checkup ? 1 : 0][id]->Get()) {
        // Goes to the image directly because the SetSprite helper ignores an empty sprite and
        // would leave the served picture behind.
        image->SetSprite(engine::Sprite{});
        image->gameObject()->SetActive(false);
    }
}

// Looks at the service and check-up images together, so after HideServed it tells whether anything
// is still waiting in either order. It reads the images themselves, not showParts.
bool CusOrder::AnyOrderImageShown() const {
    for (const auto* image :
         {&_imgOrder, &_imgOrder2, &_imgOrder3, &_imgOrderCheckup, &_imgOrderCheckup2, &_imgOrderCheckup3})
        if (Shown(*image)) return true;
    return false;
}

// The tests overwrite one another, so red wins over yellow and yellow over blue when several flags
// are set. With none set the icon stays empty and SetSprite keeps the previous one.
void CusOrder::SetCoinIconByMood() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    engine::Sprite icon;
    if (cus->isAcsionBlue)
        icon = HospitalSprite(&ManagerHospital::_SpritesIcon, GameSetting::Type == 3 ? 3 : 2);
    if (cus->isAcsionYellow) icon = HospitalSprite(&ManagerHospital::_SpritesIcon, 1);
    if (cus->isAcsionRed) icon = HospitalSprite(&ManagerHospital::_SpritesIcon, 0);
    SetSprite(_imgICoin, icon);
}

// Only fills in the label and, for type 1, the HUD. The payment itself must already be in
// _CoinCusFinish when this is called, otherwise the HUD shows the old total. A type outside 1 to 3
// leaves the label as it was.
void CusOrder::FillCoinLabel(int coins) {
    const int type = GameSetting::Type;
    if (type < 1 || type > 3) return;
    SetCoinIconByMood();
    ShowImage(_imgIconOrder, true);
    // Type 3 gets a leading space: 25 coins read " +25" there and "+25" elsewhere.
    coinText = (type == 3 ? " +" : "+") + std::to_string(coins);
    if (engine::Text* text = _txtCoin.Get()) text->SetText(coinText);
    if (type == 1) HudSetTextComplete(GameSetting::_CoinCusFinish, true);
}

// Pays for the bed stay, then moves on to the doctor order, or for an SOS patient just shows the
// coin and closes the bubble. The patient is not used after the first wait, so the pointer needn't
// be fetched again.
engine::Routine CusOrder::IEDelayShowObjCoinBed() {
    CusObject* cus = _cus.Get();
    if (!cus) co_return;
    // IEDelayShowObjCoinMedicalRobot sets this flag when it has already paid the bed, so only the
    // doctor order is left to show. The second call removes the coin that ShowOrderDoctor switches
    // on.
    if (_isCheckAddCoin) {
        ShowOrderDoctor();
        SetShowObj(false, true, false, false, false, false);
        co_return;
    }
    // The boosted amount is stored back, so this must run once per payment: with a factor of 2, 30
    // becomes 60, and a second pass would make it 120.
    cus->_CoinBed = DoubleRevenue(cus->_CoinBed);
    GameSetting::_CoinCusFinish += cus->_CoinBed;
    FillCoinLabel(cus->_CoinBed);
    ShowCanvas(true);
    if (part(kCoin)) part(kCoin)->transform().SetLocalEulerAngles({0, 0, -4});
    if (cus->isSoS) {
        Sound(&AudioManager::PlaySoundCoin);
        SetShowObj(false, false, false, false, true, false);
        co_await engine::WaitForSeconds(1.f);
        SetShowObj(false, false, false, false, false, false);
        // Hiding the canvas ends this routine, so everything else has to be done before it.
        ShowCanvas(false);
        co_return;
    }
    // The bubble is empty for 0.1 seconds, then doctor and coin show together for 0.8 seconds, and
    // the doctor stays.
    SetShowObj(false, false, false, false, false, false);
    co_await engine::WaitForSeconds(0.1f);
    Sound(&AudioManager::PlaySoundCoin);
    ShowOrderDoctor();
    SetShowObj(false, true, false, false, true, false);
    co_await engine::WaitForSeconds(0.8f);
    SetShowObj(false, true, false, false, false, false);
}

// Makes the same bed payment as IEDelayShowObjCoinBed, but at once and without waits, and leaves
// the coin label showing.
void CusOrder::IEDelayShowObjCoinMedicalRobot() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    cus->_CoinBed = DoubleRevenue(cus->_CoinBed);
    GameSetting::_CoinCusFinish += cus->_CoinBed;
    FillCoinLabel(cus->_CoinBed);
    // Keeps IEDelayShowObjCoinBed from paying the same bed a second time.
    _isCheckAddCoin = true;
    ShowCanvas(true);
    if (part(kCoin)) part(kCoin)->transform().SetLocalEulerAngles({0, 0, -4});
    Sound(&AudioManager::PlaySoundCoin);
    SetShowObj(false, false, false, false, true, false);
}

// Borrows the coin label to show the check-up's smiles for one second. Nothing is added to the
// coin totals here.
engine::Routine CusOrder::IEDelayShowObjCoinCheckup(bool isCheckOrder) {
    CusObject* cus = _cus.Get();
    CusController* spawner = CusController::Instance();
    if (!cus) co_return;
    if (spawner && spawner->_SpritesIconFinishOrder.size() > 1)
        SetSprite(_imgICoin, spawner->_SpritesIconFinishOrder[1]);
    ShowImage(_imgIconOrder, false);
    coinText = "+" + std::to_string(cus->_SmileBedvCheck);
    if (engine::Text* text = _txtCoin.Get()) text->SetText(coinText);
    // Undoes the tilt of -4 degrees that the bed payments leave on the same label.
    if (part(kCoin)) part(kCoin)->transform().SetLocalEulerAngles({0, 0, 0});
    SetShowObj(false, false, false, false, true, false);
    co_await engine::WaitForSeconds(1.f);
    // With a check-up order the order replaces the label. Without one the bubble is emptied,
    // except under the super machine, where the parts stay as they are.
    if (isCheckOrder || !GameSetting::isUsingSuperMachine)
        SetShowObj(false, false, false, isCheckOrder, false, false);
}

// Picks the amount, the icon and the HUD figure by level type. Type 1 reports the coin total,
// types 2 and 3 the number of finished patients. In type 2, mode 1 and mode 5 in hospital 1 show
// "+1" with icon 2 instead of coins, and a mode not listed shows no new label.
void CusOrder::FinishLabel() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    const int type = GameSetting::Type, mode = GameSetting::Mode, hospital = GameSetting::IDHospital();
    const int coins = cus->_CountCoinCus;
    if (type == 1) {
        ShowUICoinFinish(coins, 0, GameSetting::_CoinCusFinish);
    } else if (type == 2) {
        if (mode == 0 || (mode == 5 && (hospital == 2 || hospital == 3)))
            ShowUICoinFinish(coins, 0, GameSetting::_CusFinishOrder);
        else if (mode == 1 || (mode == 5 && hospital == 1))
            ShowUICoinFinish(1, 2, GameSetting::_CusFinishOrder);
    } else if (type == 3) {
        ShowUICoinFinish(coins, 0, GameSetting::_CusFinishOrder);
    }
}

void CusOrder::ShowObjCoinFinishOrder() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    Sound(&AudioManager::PlaySoundCoin);
    GameSetting::_CusFinishOrder += 1;
    cus->_CountCoinCus += GameSetting::CoinCusFinishBed;
    if (cus->isSoS) cus->_CountCoinCus += GameSetting::CoinCusFinishSos;
    // The boost covers everything gathered in _CountCoinCus, not just the finishing reward: 10
    // already there plus 5 for the bed and 5 for SOS makes 20, and a factor of 2 pays 40.
    cus->_CountCoinCus = DoubleRevenue(cus->_CountCoinCus);
    ShowCanvas(true);
    SetShowObj(false, false, false, false, false, true);
    // Added before FinishLabel, which hands the running totals to the HUD.
    GameSetting::_CoinCusFinish += cus->_CountCoinCus;
    FinishLabel();
}

// With isObjSick true the sickness shows beside the coins, and the patient is neither counted as
// finished nor given the robot revenue. The coins already gathered are boosted and paid in both
// cases.
void CusOrder::ShowObjCoinMedicalRobot(bool isObjSick) {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    Sound(&AudioManager::PlaySoundCoin);
    if (!isObjSick) {
        GameSetting::_CusFinishOrder += 1;
        if (const GameConfigManager* config = GameConfigManager::Instance())
            cus->_CountCoinCus += config->tableGameConfig.RevenueFinishRoBot;
    }
    cus->_CountCoinCus = DoubleRevenue(cus->_CountCoinCus);
    ShowCanvas(true);
    SetShowObj(isObjSick, false, false, false, false, true);
    GameSetting::_CoinCusFinish += cus->_CountCoinCus;
    FinishLabel();
}

// `coinWin` is only the text on the label, and `CoinFinish` is the running figure passed to the
// HUD; neither is added to a total here. An icon index outside the list keeps the previous icon.
void CusOrder::ShowUICoinFinish(int coinWin, int idSpriteFinisOrder, int CoinFinish) {
    coinWinText = "+" + std::to_string(coinWin);
    if (engine::Text* text = _txtCoinWin.Get()) text->SetText(coinWinText);
    CusController* spawner = CusController::Instance();
    if (spawner && idSpriteFinisOrder >= 0 &&
        idSpriteFinisOrder < static_cast<int>(spawner->_SpritesIconFinishOrder.size()))
        SetSprite(_imgIconFinishOrder,
                  spawner->_SpritesIconFinishOrder[static_cast<std::size_t>(idSpriteFinisOrder)]);
    HudSetTextComplete(CoinFinish, GameSetting::Type != 3);
}

}  // namespace game
