#include "game/map/InfoStar.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"

namespace game {

void InfoStar::SetData(const StarDecor& value, int starRank, engine::Vec3, engine::Vec3,
                       std::function<void()> onHideCallBack) {
    data = value;
    rank = starRank;
    onHideCallBack_ = std::move(onHideCallBack);
}

void InfoStar::Hide() {
    if (auto callback = std::move(onHideCallBack_)) {
        onHideCallBack_ = nullptr;
        callback();
    }
    engine::Destroy(gameObject());
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<InfoStar>("InfoStar");
    return true;
}();
}  // namespace

}  // namespace game
