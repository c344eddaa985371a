#include "game/tutorial/TutorialManage.h"

#include "engine/fields/TypeRegistry.h"
#include "game/data/DataManager.h"

namespace game {

bool TutorialManage::HasTutorial(const std::string& key) {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetTutorial(key) != 0;
}

void TutorialManage::InitStepTutorial(bool isMap, int typeShow, std::function<void()> finishCallBack) {
    requests.push_back({isMap, typeShow});
    if (finishCallBack) finishCallBack();
}

void TutorialManage::InitStepTutorialMap(bool isMap, int typeShow, std::function<void()> finishCallBack) {
    InitStepTutorial(isMap, typeShow, std::move(finishCallBack));
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TutorialManage>("TutorialManage")
        .Field("hasTutorial", &TutorialManage::hasTutorial);
    return true;
}();
}  // namespace

}  // namespace game
