// The upgrade rows under their names, so row templates can carry them.
#include "engine/fields/TypeRegistry.h"
#include "game/upgrade/UpgradeItems.h"

namespace game {
namespace {

using engine::TypeRegistry;

// The lambda runs once during static initialisation, before anything can build a row from a
// template. The constant exists only to make that happen.
const bool kRegistered = [] {
    // Lists what a template may set. State filled at run time stays out: id, data and
    // currentUpgradeData come from a refresh, unlocked and maxedRank from the display state, and
    // scaleDefaul from OnEnable.
    TypeRegistry::Register<UpgradeItemBase>("UpgradeItemBase")
        .Field("root", &UpgradeItemBase::root)
        .Field("imgBg", &UpgradeItemBase::imgBg)
        .Field("imgItemIcon", &UpgradeItemBase::imgItemIcon)
        .Field("imgPriceIcon", &UpgradeItemBase::imgPriceIcon)
        .Field("imgRecommend", &UpgradeItemBase::imgRecommend)
        .Field("imgBGLock", &UpgradeItemBase::imgBGLock)
        .Field("imgArrow", &UpgradeItemBase::imgArrow)
        .Field("txtHeader", &UpgradeItemBase::txtHeader)
        .Field("txtPrice", &UpgradeItemBase::txtPrice)
        .Field("txtUpgradeInfo1", &UpgradeItemBase::txtUpgradeInfo1)
        .Field("txtUpgradeInfo2", &UpgradeItemBase::txtUpgradeInfo2)
        .Field("txtUnlock", &UpgradeItemBase::txtUnlock)
        .Field("txtRecommend", &UpgradeItemBase::txtRecommend)
        .Field("btnUpgrade", &UpgradeItemBase::btnUpgrade)
        .Field("btnInfo", &UpgradeItemBase::btnInfo)
        .Field("objUnlock", &UpgradeItemBase::objUnlock)
        .Field("objLock", &UpgradeItemBase::objLock)
        .Field("objRank", &UpgradeItemBase::objRank)
        .Field("objFully", &UpgradeItemBase::objFully)
        .Field("objInfoUpgrade", &UpgradeItemBase::objInfoUpgrade)
        .Field("imgRank", &UpgradeItemBase::imgRank)
        .Field("IsGemPrice", &UpgradeItemBase::IsGemPrice)
        .Field("reverse", &UpgradeItemBase::reverse)
        .Field("NameSpriteBg", &UpgradeItemBase::NameSpriteBg)
        .Field("NameSpriteBgLock", &UpgradeItemBase::NameSpriteBgLock)
        .Field("DevicesIDUpgradeImage", &UpgradeItemBase::DevicesIDUpgradeImage);
    // The kinds name the base instead of repeating its fields, and add their own id. currentPrice
    // is left out, as in the other kinds that have it.
    TypeRegistry::Register<UpgradeNurseItem>("UpgradeNurseItem")
        .Base<UpgradeItemBase>()
        .Field("nurseID", &UpgradeNurseItem::nurseID);
    TypeRegistry::Register<UpgradeDoctorItem>("UpgradeDoctorItem")
        .Base<UpgradeItemBase>()
        .Field("doctorID", &UpgradeDoctorItem::doctorID)
        .Field("txtDoctorRank", &UpgradeDoctorItem::txtDoctorRank)
        .Field("imgRankBg", &UpgradeDoctorItem::imgRankBg)
        .Field("imgSickness", &UpgradeDoctorItem::imgSickness)
        .Field("Ani_Doctor", &UpgradeDoctorItem::Ani_Doctor)
        .Field("_Color", &UpgradeDoctorItem::_Color);
    // IsGemPrice needs no entry here: the constructor turns it on, and the field is registered
    // with the base.
    TypeRegistry::Register<UpgradeAutoDeviceItem>("UpgradeAutoDeviceItem")
        .Base<UpgradeItemBase>()
        .Field("autoDeviceID", &UpgradeAutoDeviceItem::autoDeviceID);
    // deviceID is the row's number in its own list; the base's DevicesIDUpgradeImage is a separate
    // id, the one OnDeviceUpgraded compares with the event.
    TypeRegistry::Register<UpgradeDeviceItem>("UpgradeDeviceItem")
        .Base<UpgradeItemBase>()
        .Field("deviceID", &UpgradeDeviceItem::deviceID);
    TypeRegistry::Register<UpgradeRevenueItem>("UpgradeRevenueItem")
        .Base<UpgradeItemBase>()
        .Field("revenueID", &UpgradeRevenueItem::revenueID);
    // onlyRank1 is false unless a template sets it.
    TypeRegistry::Register<UpgradePatienceItem>("UpgradePatienceItem")
        .Base<UpgradeItemBase>()
        .Field("patienceID", &UpgradePatienceItem::patienceID)
        .Field("onlyRank1", &UpgradePatienceItem::onlyRank1);
    // The value carries no result; it only gives the constant something to hold.
    return true;
}();

}  // namespace
}  // namespace game
