#include "game/profile/McFashions.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

// A stand-in figure until the wardrobe's own skeleton data exists.
std::shared_ptr<const engine::SkeletonData> StandInData() {
    static auto data = engine::SkeletonDataCache::From(engine::Json::parse(R"({
        "name": "McFashions", "size": [1.2, 2.2], "color": "E8A0B0",
        "bones": ["root", "body", "head"],
        "animations": {"Idle": {"duration": 1.0}, "Happy": {"duration": 1.0}, "Idle_popup": {"duration": 1.0}}
    })"));
    return data;
}

const bool kRegistered = [] {
    engine::TypeRegistry::Register<McFashions>("McFashions")
        .Field("loadSkinMcFashion", &McFashions::loadSkinMcFashion);
    return true;
}();

}  // namespace

void McFashions::Awake() {
    if (!loadSkinMcFashion)
        loadSkinMcFashion = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void McFashions::LoadIndexSkin(bool isCheckSet, int mask, int IDSet) {
    checkSet = isCheckSet;
    setId = IDSet;
    maskShown = mask;
    if (!isCheckSet) {
        if (DataModel* model = DataManager::GetDataModel()) {
            DataFashion& fashion = model->fashion;
            head = fashion.currentHead();
            body = fashion.currentBody();
            shoes = fashion.currentShoes();
            accessory = fashion.currentAccessory();
        }
    }
    ++dressCount;
}

McFashions* McFashions::Create(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("McFashions", parent);
    object->SetActive(false);
    auto* figure = object->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(StandInData());
    figure->SetAnimationName("Idle");
    auto* model = object->AddComponent<McFashions>();
    model->Park(parent);
    return model;
}

void McFashions::Park(engine::GameObject* holder) {
    gameObject()->SetParent(holder);
    gameObject()->transform().SetLocalPosition({0, -100000, 0});
}

}  // namespace game
