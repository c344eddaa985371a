/*
 * Builds a hospital's decoration objects from its table and lets a finger drag the whole layer.
 * Awake registers the instance and places the scenery; Start finds the camera and runs BuildLayer,
 * which settles the saved records before it creates any object. Objects land in lstItemDeco, where
 * ItemObject later looks them up by id. Dragging turns the finger's screen point into a world
 * point, shifts the layer by the difference and clamps it to bounds that FollowCamera recomputes
 * from the camera.
 */
#include "game/upgrade/DecorateController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/startup/DownloadBundle.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/ItemDecorate.h"
#include "game/upgrade/SelectOptionController.h"

namespace game {
namespace {

constexpr const char* kCategory = "Decorate";
constexpr const char* kGrounds = "Grounds";

// Old per-world-map ids of each hospital's decorations and the offset to the hospital's own ids.
struct OldRange {
    int first, last, offset;
};
// Old ids 31 to 62 become 1 to 32 in hospital 2, and 63 to 94 become 1 to 32 in hospital 3;
// hospitals 1 and 4 keep their numbers. Other hospitals get null, which MigrateDecorate takes as
// nothing to carry over.
const OldRange* OldRangeOf(int hospital) {
    static const OldRange ranges[] = {{1, 30, 0}, {31, 62, 30}, {63, 94, 62}, {95, 226, 0}};
    return hospital >= 1 && hospital <= 4 ? &ranges[hospital - 1] : nullptr;
}

// Hospital 4's table ids start after the old ids of the first three hospitals.
int FirstId(int hospital) { return hospital == 4 ? 95 : 1; }

}  // namespace

void DecorateController::Awake() {
    instance_.Take(this);
    PlaceScenery();
}

// Fills only the handles that are still empty, so objects already assigned are kept. The smile is
// created inactive because it serves as a template, and the walkers are made only when this
// hospital has a template for them.
void DecorateController::PlaceScenery() {
    engine::GameObject* self = gameObject();
    if (!parent) parent = self;
    // The map's grounds ride on the layer, so a drag moves the whole map.
    if (engine::GameObject* root = self->parent())
        if (engine::GameObject* grounds = root->Find(kGrounds); grounds && grounds->parent() != self) {
            grounds->SetParent(self, false);
            grounds->SetSiblingIndex(0);
        }
    if (!_itemPos) _itemPos = engine::GameObject::Create("ItemPos", self);
    if (!objSmile) {
        if (engine::GameObject* smile = engine::Templates::Instantiate(kSmileTemplate, self)) {
            smile->SetActive(false);
            objSmile = smile;
        }
    }
    if (!groupAnim) {
        const std::string walkers = kWalkersTemplate + std::to_string(decor::Hospital());
        if (engine::Templates::Exists(walkers)) groupAnim = engine::Templates::Instantiate(walkers, self);
    }
}

void DecorateController::Start() {
    if (!_camera) _camera = engine::Camera::main();
    if (engine::Camera* camera = _camera.Get();
        camera && !camera->gameObject()->GetComponent<CameraController>())
        camera->gameObject()->AddComponent<CameraController>();
    BuildLayer();
}

void DecorateController::OnEnable() { StartRoutine(IECheckSmileTime()); }

void DecorateController::OnDestroy() {}

void DecorateController::BuildLayer() {
    // A second build would add every object to lstItemDeco again and break the lookup by position.
    if (built_) return;
    built_ = true;
    const int hospital = decor::Hospital();
    // The first map of a run can come before any loading screen: the table follows the hospital.
    ConnectDB::LoadDataDecorate();
    InitObjectBundle();
    // The carried-over records count as finished before anything is finished (and paid for) again.
    MigrateDecorate(hospital);
    DecoAllStart();
    tdZ = transform().localPosition().z;
    lstSmile.clear();
    // Without a camera the sideways room stays 0, which holds the layer at x 0 until FollowCamera
    // sets real bounds.
    float w = 0;
    if (engine::Camera* camera = _camera.Get())
        w = CameraController::SideRoom(camera->orthographicSize(), camera->aspect());
    minX = minXDefault = -w;
    maxX = maxXDefault = w;
    // The unshifted bounds are kept apart because UpdateSize overwrites minY and maxY with values
    // moved by the camera; shifting those again would add up with every call.
    minYDefault = minY;
    maxYDefault = maxY;
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    for (const auto& [id, row] : ConnectDB::dictDecorate) {
        posInit = decor::ParsePosition(row.Pos_options_1);
        InitSceneItem(row.ID, posInit.x, posInit.y, posInit.z, row.Star, row.Options, nullptr);
    }
    ENGINE_LOG_INFO(kCategory, "hospital {} decoration layer: {} objects", hospital, lstItemDeco.size());
}

void DecorateController::InitObjectBundle() {
    if (!HospitalTraits::IsBundled(decor::Hospital())) return;
    std::shared_ptr<const engine::Template> background;
    if (DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                 TypeFileAsset::Prefab, background, "Background") &&
        background)
        if (engine::GameObject* object = background->Instantiate(gameObject())) {
            object->transform().SetLocalScale(engine::Vec3::One());
            object->transform().SetLocalPosition({0, 0, 0});
        }
}

// Finishes decorations in table order and pays their Star price from the player's cards, stopping
// at the first row that costs too much or does not open below the current level. With 5 cards and
// prices 2, 2 and 3, the first two are finished and 1 card is left. A row that opens exactly at
// this level is left for ClickChooseDecor to offer.
void DecorateController::DecoAllStart() {
    DataWorldmap* world = decor::World();
    DataHospital* store = decor::HospitalStore(decor::Hospital());
    if (!world || !store) return;
    const int level = decor::Level();
    for (const auto& [id, row] : ConnectDB::dictDecorate) {
        if (world->TotalCard() < row.Star || row.LevelUnlock >= level) break;
        ModelDecorateData record = store->dataDecorate.GetDecorateData(row.ID);
        if (record.Unlock == 1) continue;
        record.id = row.ID;
        record.Unlock = 1;
        // The record is read, changed and written back whole, so its other values survive.
        store->dataDecorate.SetData(record);
        world->TotalCard(world->TotalCard() - row.Star);
        store->TotalStars(store->TotalStars() + 1);
    }
}

// Copies finished marks from the old world-map records to the hospital's own store without
// charging cards. Records already finished are skipped, so it can run repeatedly; DecorateManager
// calls it before each sort.
void DecorateController::MigrateDecorate(int hospital) {
    const OldRange* range = OldRangeOf(hospital);
    DataWorldmap* world = decor::World();
    DataHospital* store = decor::HospitalStore(hospital);
    if (!range || !world || !store) return;
    for (int old = range->first; old <= range->last; ++old) {
        if (world->dataDecorate.GetDecorateData(old).Unlock != 1) continue;
        const int id = old - range->offset;
        ModelDecorateData record = store->dataDecorate.GetDecorateData(id);
        if (record.Unlock == 1) continue;
        record.id = id;
        record.Unlock = 1;
        store->dataDecorate.SetData(record);
    }
}

// Creates the object from a built-in template, such as Decorate/Prefabs/Hos1/5, or from the
// hospital's bundle under the bare id. When no copy can be made it returns with currentObject
// unchanged, and ItemObject relies on that to notice the failure.
void DecorateController::InitSceneItem(int id, float x, float y, float z, int Card, int option,
                                       std::function<void()> nextstep) {
    const int hospital = decor::Hospital();
    engine::GameObject* copy = nullptr;
    if (!HospitalTraits::IsBundled(hospital)) {
        copy = engine::Templates::Instantiate(
            kItemTemplates + std::to_string(hospital) + "/" + std::to_string(id), parent.Get());
    } else {
        std::shared_ptr<const engine::Template> tpl;
        if (DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                     TypeFileAsset::Prefab, tpl, std::to_string(id)) &&
            tpl)
            copy = tpl->Instantiate(parent.Get());
    }
    if (!copy) return;
    copy->transform().SetLocalPosition({x, y, z});
    if (auto* item = copy->GetComponent<ItemDecorate>()) {
        item->UpdateUI(id);
        // The looks its first showing picks, at once, so no frame shows both.
        item->ShowLooks();
        item->card = Card;
        item->_option = option;
        item->nextstep = std::move(nextstep);
    }
    currentObject = copy;
    lstItemDeco.push_back(copy);
}

// Position in lstItemDeco: id 97 gives 2 in hospital 4, and id 3 gives 2 in the others.
int DecorateController::IndexOf(int id) const { return id - FirstId(decor::Hospital()); }

engine::GameObject* DecorateController::ItemObject(int id) {
    const int index = IndexOf(id);
    if (index < 0 || index >= static_cast<int>(lstItemDeco.size())) return nullptr;
    if (engine::GameObject* object = lstItemDeco[static_cast<std::size_t>(index)].Get()) return object;
    // Backing out of an offer removes its object; a later unlock of it needs one to animate.
    const ItemDecorCfg* row = ConnectDB::dictDecorate.Find(id);
    if (!row) return nullptr;
    const engine::Handle<engine::GameObject> before = currentObject;
    const engine::Vec3 p = decor::ParsePosition(row->Pos_options_1);
    InitSceneItem(id, p.x, p.y, p.z, row->Star, row->Options, nullptr);
    // InitSceneItem appends the new object at the end. It is moved into its old slot and the extra
    // entry dropped, so the positions of the other decorations do not shift.
    if (lstItemDeco.back() == currentObject && currentObject != before) {
        lstItemDeco[static_cast<std::size_t>(index)] = currentObject;
        lstItemDeco.pop_back();
        return currentObject.Get();
    }
    return nullptr;
}

// --- dragging ---

void DecorateController::Update() {
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    const bool selected = engine::EventSystem::currentSelectedGameObject() != nullptr;
    // Exactly one touch is required, so a two-finger gesture does not drag the layer, nor does a
    // touch while the choice popup exists.
    if (engine::Input::touchCount() == 1 && !SelectOptionController::Instance() && !selected) PanCamera();
    if (engine::Input::GetMouseButtonDown(0) && !selected)
        EventDispatcher::Instance().Dispatch(EventName::HideHandPlay, std::any{});
    DataCurrency* currency = decor::Currency();
    // Smiles are requested only once decoration 1 of hospital 1 is finished and no collect time is
    // stored.
    if (!SelectOptionController::Instance() && decor::IsFinished(1, 1) && currency &&
        currency->TimeCollectSmiles().empty())
        RequestSmiles();
}

// Moves the layer, not the camera. The frame of the press only records the starting point; without
// it the first move would jump by the distance from the previous drag.
void DecorateController::PanCamera() {
    if (TutorialManage* tutorial = TutorialManage::Instance(); tutorial && tutorial->isTutorial) return;
    if (isCheckPanCamera) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        prevFingerPosition = GetMouseOnPositionInWorldSpace();
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vec3 now = GetMouseOnPositionInWorldSpace();
        if (now == prevFingerPosition) return;
        engine::Vec3 p = transform().position();
        transform().SetPosition(
            {p.x + now.x - prevFingerPosition.x, p.y + now.y - prevFingerPosition.y, p.z});
        // The finger's point is stored even when BoundaryCheck then holds the layer back, so
        // dragging the other way moves it at once instead of first making up the overshoot.
        prevFingerPosition = GetMouseOnPositionInWorldSpace();
        BoundaryCheck();
    }
}

// Intersects the pointer's ray with the plane z = tdZ. From an origin at z -10 with tdZ 0 and
// direction (0.1, 0, 1), t is 10 and the point lies 1 to the right of the origin. With no camera,
// a ray parallel to the plane or a plane behind the origin, it returns the previous point, which
// PanCamera reads as no movement.
engine::Vec3 DecorateController::GetMouseOnPositionInWorldSpace() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return prevFingerPosition;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const engine::Vec3 forward{0, 0, 1};
    const engine::Vec3 point{transform().position().x, transform().position().y, tdZ};
    const float facing =
        ray.direction.x * forward.x + ray.direction.y * forward.y + ray.direction.z * forward.z;
    if (std::fabs(facing) <= std::numeric_limits<float>::epsilon()) return prevFingerPosition;
    const engine::Vec3 to = point - ray.origin;
    const float t = (to.x * forward.x + to.y * forward.y + to.z * forward.z) / facing;
    if (t < 0) return prevFingerPosition;
    return ray.origin + ray.direction * t;
}

void DecorateController::BoundaryCheck() {
    engine::Vec3 p = transform().localPosition();
    // std::clamp needs its lower bound not above the upper one. Should the bounds cross, the inner
    // max makes them equal and the layer is pinned to the minimum.
    p.x = std::clamp(p.x, minX, std::max(minX, maxX));
    p.y = std::clamp(p.y, minY, std::max(minY, maxY));
    transform().SetLocalPosition(p);
}

void DecorateController::FollowCamera(const engine::Camera& camera) {
    // The sideways room shrinks as the view widens: a zoom changes it, not only the build.
    const float w = CameraController::SideRoom(camera.orthographicSize(), camera.aspect());
    minXDefault = -w;
    maxXDefault = w;
    // The defaults have to be fresh before this call, and the clamp comes last so that a zoom or
    // camera move pulls the layer back inside at once.
    UpdateSize(camera.transform());
    BoundaryCheck();
}

// Always starts from the defaults: with a sideways room of 3 and the camera at x 2, the layer may
// move between -1 and 5.
void DecorateController::UpdateSize(const engine::Transform& cameraTransform) {
    const engine::Vec3 c = cameraTransform.localPosition();
    minX = minXDefault + c.x;
    maxX = maxXDefault + c.x;
    minY = minYDefault + c.y;
    maxY = maxYDefault + c.y;
}

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<DecorateController>("DecorateController")
        .Field("minY", &DecorateController::minY)
        .Field("maxY", &DecorateController::maxY);
    return true;
}();
}  // namespace

}  // namespace game
