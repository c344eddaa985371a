// The popup framework's components by name, so templates and scenes can place them.
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/UiSystem.h"
#include "game/popups/AnimationTrigger.h"
#include "game/popups/AreYouSure.h"
#include "game/popups/BubbleRewardController.h"
#include "game/popups/DOFadeBlur.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/LoadSocial.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UICComingSoon.h"
#include "game/popups/UIController.h"
#include "game/popups/UISellectLevel.h"
#include "game/popups/UiScaler.h"
#include "game/popups/WarningController.h"

namespace game {

namespace {

using engine::TypeRegistry;

// The two abstract bases come before the classes that name them with Base. Being abstract, they
// supply fields to popups but are not placed themselves. The quoted strings are the names the
// registry knows, so they must stay in step with the data that uses them, even if a member is
// renamed.
void RegisterBases() {
    TypeRegistry::RegisterAbstract<PopupBase>("PopupBase")
        .Field("btnClose", &PopupBase::btnClose)
        .Field("btnOutside", &PopupBase::btnOutside)
        .Field("root", &PopupBase::root)
        .Field("Priority", &PopupBase::Priority);
    // Lists only the fields this class adds; the buttons, root and Priority come through Base.
    // Run-time state such as orderInLayer, isShow, isReleased and the tweens is left out, since it
    // is not template data.
    TypeRegistry::RegisterAbstract<PopWindowsBase>("PopWindowsBase")
        .Base<PopupBase>()
        .Field("m_FadeBlur", &PopWindowsBase::m_FadeBlur)
        .Field("m_PoolUI", &PopWindowsBase::m_PoolUI)
        .Field("objMcFashions", &PopWindowsBase::objMcFashions)
        .Field("pointMove", &PopWindowsBase::pointMove)
        .Field("_imageFashions", &PopWindowsBase::_imageFashions)
        .Field("isHeartTopbar", &PopWindowsBase::isHeartTopbar)
        .Field("groupPopup", &PopWindowsBase::groupPopup);
    // A concrete popup, so it uses Register; through the chain of bases it also takes the fields
    // of PopWindowsBase and PopupBase.
    TypeRegistry::Register<LeastPopup>("LeastPopup")
        .Base<PopWindowsBase>()
        .Field("className", &LeastPopup::className)
        .Field("txtName", &LeastPopup::txtName);
}

// These classes build on the bases, so RegisterBases has to run first. A new popup class needs its
// entry here, with Base<PopWindowsBase>() if it derives from it.
void RegisterDialogs() {
    TypeRegistry::Register<WarningController>("WarningController")
        .Base<PopWindowsBase>()
        .Field("btnOK", &WarningController::btnOK)
        .Field("btnHelp", &WarningController::btnHelp)
        .Field("btnPurchar", &WarningController::btnPurchar)
        .Field("btnMailBox", &WarningController::btnMailBox)
        .Field("txtOK", &WarningController::txtOK)
        .Field("txtContent", &WarningController::txtContent)
        .Field("sprBtnRed", &WarningController::sprBtnRed)
        .Field("objMessage", &WarningController::objMessage)
        .Field("objPurcharfail", &WarningController::objPurcharfail)
        .Field("objWarning", &WarningController::objWarning);
    // Only the two answer buttons are its own; the close and outside-click buttons are inherited
    // entries.
    TypeRegistry::Register<AreYouSure>("AreYouSure")
        .Base<PopWindowsBase>()
        .Field("btnYes", &AreYouSure::btnYes)
        .Field("btnNo", &AreYouSure::btnNo);
    TypeRegistry::Register<UICComingSoon>("UICComingSoon")
        .Base<PopWindowsBase>()
        .Field("btnComingSoon", &UICComingSoon::btnComingSoon);
    // No fields of its own, but the Base link is still needed for its inherited buttons and root.
    TypeRegistry::Register<UISellectLevel>("UISellectLevel").Base<PopWindowsBase>();
    // Registered without a base, so nothing is inherited in the registry and even root has to be
    // listed here.
    TypeRegistry::Register<BubbleRewardController>("BubbleRewardController")
        .Field("canvas", &BubbleRewardController::canvas)
        .Field("groupReward", &BubbleRewardController::groupReward)
        .Field("root", &BubbleRewardController::root)
        .Field("rtBubble1", &BubbleRewardController::rtBubble1)
        .Field("rtBubble2", &BubbleRewardController::rtBubble2)
        .Field("imgIconReward", &BubbleRewardController::imgIconReward)
        .Field("imgBubbleTail", &BubbleRewardController::imgBubbleTail)
        .Field("txtQuantity", &BubbleRewardController::txtQuantity)
        .Field("txtContent", &BubbleRewardController::txtContent)
        .Field("goLayout", &BubbleRewardController::goLayout)
        .Field("glgReward", &BubbleRewardController::glgReward);
    // The name alone is enough to place the component; it offers no fields to set.
    TypeRegistry::Register<LoadSocial>("LoadSocial");
}

// Components that are registered without the popup bases. Their order is free except that
// AnimationTrigger must precede AnimBoxTrigger.
void RegisterHelpers() {
    TypeRegistry::Register<UiScaler>("UiScaler")
        .Field("baseWidth", &UiScaler::baseWidth)
        .Field("baseHeight", &UiScaler::baseHeight)
        .Field("scaler", &UiScaler::scaler);
    // The colours, distances and has-flags are starting values: TextStyle::LoadStyle overwrites
    // them when typeText names a row of its table. The text handle is not listed because TextStyle
    // looks the label up itself.
    TypeRegistry::Register<TextStyle>("TextStyle")
        .Field("typeText", &TextStyle::typeText)
        .Field("hasFont", &TextStyle::hasFont)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("outline", &TextStyle::outline)
        .Field("customOutline", &TextStyle::customOutline)
        .Field("effectDistanceOutline", &TextStyle::effectDistanceOutline)
        .Field("shadow", &TextStyle::shadow)
        .Field("customShadow", &TextStyle::customShadow)
        .Field("usingBitMap", &TextStyle::usingBitMap)
        .Field("hasBestFit", &TextStyle::hasBestFit)
        .Field("effectDistanceShadow", &TextStyle::effectDistanceShadow)
        .Field("isYellowText", &TextStyle::isYellowText)
        .Field("resizeTextMinSize", &TextStyle::resizeTextMinSize)
        .Field("resizeTextMaxSize", &TextStyle::resizeTextMaxSize)
        .Field("colorText", &TextStyle::colorText)
        .Field("hasOutline", &TextStyle::hasOutline)
        .Field("effectColorOutline", &TextStyle::effectColorOutline)
        .Field("hasShadow", &TextStyle::hasShadow)
        .Field("effectColorShadow", &TextStyle::effectColorShadow);
    TypeRegistry::Register<DOFadeBlur>("DOFadeBlur");
    TypeRegistry::Register<AnimationTrigger>("AnimationTrigger")
        .Field("SpineAni", &AnimationTrigger::SpineAni);
    // SpineAni comes from AnimationTrigger through Base, so only the added field is listed.
    TypeRegistry::Register<AnimBoxTrigger>("AnimBoxTrigger")
        .Base<AnimationTrigger>()
        .Field("CannonPaper", &AnimBoxTrigger::CannonPaper);
    TypeRegistry::Register<changeFont>("changeFont");
    TypeRegistry::Register<UIFocusHelper>("UIFocusHelper");
    // The opener is a component too, but not a popup: its uiCanvas is a field of its own,
    // unrelated to the one in PopupBase.
    TypeRegistry::Register<UIController>("UIController")
        .Field("uiCanvas", &UIController::uiCanvas)
        .Field("imgOverlay", &UIController::imgOverlay)
        .Field("parentPreInit", &UIController::parentPreInit)
        .Field("bubbleReward", &UIController::bubbleReward)
        .Field("infoStar", &UIController::infoStar);
}

// Runs the registration during static initialisation; the comma expression only provides a value
// to store. A linker may drop an object file from a static library when nothing refers to it, and
// then only an explicit call to RegisterPopupTypes does the work.
const bool kRegistered = (RegisterPopupTypes(), true);

}  // namespace

// May be called any number of times, by kRegistered or explicitly; only the first call registers.
// The flag is a local with a constant initial value, so it is valid even during static
// initialisation.
void RegisterPopupTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call arriving while registration is under way returns at once
    // instead of registering twice.
    done = true;
    engine::RegisterUiTypes();  // Text, Button and the other widgets the popups name
    // Bases first: the dialogs refer to PopWindowsBase by type.
    RegisterBases();
    RegisterDialogs();
    RegisterHelpers();
}

}  // namespace game
