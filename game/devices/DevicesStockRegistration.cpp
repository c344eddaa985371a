// Lets hospital templates place the stock stations, the bin, the medicine shelves and the drugstore.
#include "engine/fields/TypeRegistry.h"
#include "game/devices/DevicesConverters.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesTools.h"
#include "game/devices/DevicesTrashCan.h"
#include "game/devices/DevicesWater.h"
#include "game/devices/TypeMedicine.h"

namespace game {
namespace {

// Registers T with the four fields the converter stations share and returns the builder, so a
// caller can add its own fields. Naming an inherited member as &T::_animation yields a pointer to
// member of the class that declares it; the locals typed T::* convert it to the form for T.
template <class T>
engine::TypeRegistry::Builder<T> Converter(const char* name) {
    engine::Handle<engine::SkeletonAnimation> T::*animation = &T::_animation;
    engine::Handle<engine::SkeletonAnimation> T::*unlock = &T::_aniUnlock;
    std::string T::*lock = &T::Ani_Lock;
    std::string T::*unlockName = &T::Ani_Unlock;
    auto builder = engine::TypeRegistry::Register<T>(name);
    // The template keyword is needed because the builder's type depends on T; without it the
    // compiler reads the < after Base as less-than.
    builder.template Base<Devices>()
        .Field("_animation", animation)
        .Field("_aniUnlock", unlock)
        .Field("Ani_Lock", lock)
        .Field("Ani_Unlock", unlockName);
    return builder;
}

// The lambda runs while this constant is initialised at program start; the bool is only there to
// carry it. RegisterDeviceTypes() goes ahead of the registrations that name Devices as their base.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    using engine::TypeRegistry;
    TypeRegistry::Register<DevicesTools>("DevicesTools")
        .Base<Devices>()
        .Field("_animation", &DevicesTools::_animation)
        .Field("_aniUnlock", &DevicesTools::_aniUnlock)
        .Field("Ani_Lock", &DevicesTools::Ani_Lock)
        .Field("Ani_Unlock", &DevicesTools::Ani_Unlock);
    TypeRegistry::Register<DevicesWater>("DevicesWater")
        .Base<Devices>()
        .Field("_Water", &DevicesWater::_Water)
        .Field("_heartTime", &DevicesWater::_heartTime)
        .Field("_imgLevel", &DevicesWater::_imgLevel)
        .Field("_sprite", &DevicesWater::_sprite)
        .Field("_PointWater", &DevicesWater::_PointWater)
        .Field("_Light", &DevicesWater::_Light);
    Converter<DevicesNeedlesPasteurize>("DevicesNeedlesPasteurize");
    Converter<DevicesOxi>("DevicesOxi").Field("_heartTime", &DevicesOxi::_heartTime);
    // The call has already added the shared fields, so just the station's own follow.
    Converter<DevicesSepara>("DevicesSepara")
        .Field("_aniFake", &DevicesSepara::_aniFake)
        .Field("_heartTime", &DevicesSepara::_heartTime)
        .Field("_item", &DevicesSepara::_item);
    TypeRegistry::Register<DevicesTrashCan>("DevicesTrashCan")
        .Base<Devices>()
        .Field("animator", &DevicesTrashCan::animator);
    TypeRegistry::Register<TypeMedicine>("TypeMedicine")
        .Base<Devices>()
        .Field("_heartTime", &TypeMedicine::_heartTime)
        .Field("_TypeMedicine", &TypeMedicine::_TypeMedicine)
        .Field("_point1", &TypeMedicine::_point1)
        .Field("_point2", &TypeMedicine::_point2)
        .Field("_point3", &TypeMedicine::_point3);
    // Registered without Base<Devices>(), unlike the other types in this block; _animation and the
    // rest are named directly.
    TypeRegistry::Register<DevicesDrugstores>("DevicesDrugstores")
        .Field("_animation", &DevicesDrugstores::_animation)
        .Field("_Tuyp", &DevicesDrugstores::_Tuyp)
        .Field("_LoThuoc", &DevicesDrugstores::_LoThuoc)
        .Field("_Vi", &DevicesDrugstores::_Vi)
        .Field("_Vi2", &DevicesDrugstores::_Vi2)
        .Field("Point", &DevicesDrugstores::Point)
        .Field("_SprLvQuay", &DevicesDrugstores::_SprLvQuay)
        .Field("_SprShelf", &DevicesDrugstores::_SprShelf)
        .Field("_Quay", &DevicesDrugstores::_Quay)
        .Field("Eff_Buff", &DevicesDrugstores::Eff_Buff);
    return true;
}();

}  // namespace
}  // namespace game
