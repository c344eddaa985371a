#include "game/profile/NurseFashions.h"

#include "engine/fields/TypeRegistry.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::TypeRegistry::Register<NurseFashions>("NurseFashions")
        .Field("skeletonAnimation", &NurseFashions::skeletonAnimation);
    return true;
}();

}  // namespace

void NurseFashions::LoadIndexSkin(int numTray) {
    numTrayShown = numTray;
    if (DataModel* model = DataManager::GetDataModel()) {
        DataFashion& fashion = model->fashion;
        head = fashion.currentHead();
        body = fashion.currentBody();
        shoes = fashion.currentShoes();
        accessory = fashion.currentAccessory();
    }
}

}  // namespace game
