#pragma once
// The decoration layer of a hospital's map: one object per decoration of the hospital's table, each
// in its building-site or finished look; affordable decorations finished on arrival; the layer dragged
// by a finger within bounds that follow the camera; the arrival chain's offer of the next decoration
// and its new-decoration teaser; the smiles of finished decorations; the level-1 tutorial hooks. One
// per map scene, on the map root's "Decorate" child, which also carries the grounds, the walkers and
// the smile template; it puts the camera's controller on the scene camera. Game time.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene2d/Camera.h"
#include "game/core/SceneInstance.h"

namespace game {

class SelectOptionController;
struct ItemDecorCfg;

class DecorateController final : public engine::ComponentOf<DecorateController> {
public:
    const char* TypeName() const override { return "DecorateController"; }
    static DecorateController* Instance() { return instance_.Get(); }

    static constexpr const char* kItemTemplates = "Decorate/Prefabs/Hos";  // + hospital + "/" + id
    static constexpr const char* kSmileTemplate = "Decorate/Prefabs/Smile";
    static constexpr const char* kWalkersTemplate = "Decorate/Prefabs/Walkers";  // + hospital
    static constexpr const char* kSelectDecor = "Moulds/UI/Map/UISelectDecor";

    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> _itemPos;
    engine::Handle<engine::GameObject> currentObject;
    engine::Handle<engine::GameObject> objSmile;
    engine::Handle<engine::GameObject> groupAnim;
    engine::Vec3 posInit;
    bool isInitSmile = false;
    bool isClaimSmile = false;
    std::vector<engine::Handle<engine::GameObject>> lstSmile;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<SelectOptionController> _selectOption;
    float minX = 0, maxX = 0;
    float minY = -0.4f, maxY = 0.f;
    float tdZ = 0;
    float minXDefault = 0, maxXDefault = 0, minYDefault = 0, maxYDefault = 0;
    engine::Vec3 prevFingerPosition;
    std::vector<engine::Handle<engine::GameObject>> lstItemDeco;
    engine::Handle<engine::GameObject> iconItem, iconItem1;
    bool isCheckAction = false;
    bool isCheckPanCamera = false;
    bool isCheckActionSmile = false;

    // --- building (DecorateController.cpp) ---
    void InitObjectBundle();
    void DecoAllStart();
    void InitSceneItem(int id, float x, float y, float z, int Card, int option,
                       std::function<void()> nextstep);
    // The object of a decoration by its table id, made again when a back-out removed it.
    engine::GameObject* ItemObject(int id);
    // The old world-map records of the current hospital's decorations, carried over to its own store.
    static void MigrateDecorate(int hospital);

    // --- dragging ---
    // The bounds for the camera's current view: the sideways room of its size and aspect, shifted by
    // its position; the layer is kept inside them.
    void FollowCamera(const engine::Camera& camera);
    void UpdateSize(const engine::Transform& cameraTransform);
    void PanCamera();
    engine::Vec3 GetMouseOnPositionInWorldSpace();
    void BoundaryCheck();

    // --- offers and teaser (DecorateOffer.cpp) ---
    void ClickChooseDecor(std::function<void()> nextstep);
    void InitDecor(int ID, int numCard, int options, std::function<void()> nextstep);
    void InitUISelectDecor(int ID, int numCard, int options, std::function<void()> nextstep);
    void CheckShowNewItem(std::function<void()> nextstep);
    void CheckShowNewItemDecor2(std::function<void()> nextstep);
    void SetActiveAnimMap(bool active);
    void MoveUnlockHos2() { MoveUnlockHos(2); }
    void MoveUnlockHos3() { MoveUnlockHos(3); }
    void MoveUnlockHos4() { MoveUnlockHos(4); }

    // --- level-1 tutorial hooks (DecorateOffer.cpp) ---
    void InitDecorTutLv1();
    void InitCardTutLv1();
    void FlyCardTutlv1(std::function<void()> act);
    void InitSmileTutLv1();
    void DisSmileTutLv1(std::function<void()> action);

    // --- smiles (DecorateSmile.cpp) ---
    void InitSmile();
    void ClickCollectSmile();
    // Asks every shown decoration to grow its missing smile.
    void RequestSmiles();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildLayer();
    void PlaceScenery();
    void MoveUnlockHos(int hospital);
    engine::Routine IEInitDecor(int ID, int numCard, int options, std::function<void()> nextstep);
    engine::Routine IECheckSmileTime();
    int IndexOf(int id) const;

    bool built_ = false;
    static inline SceneInstance<DecorateController> instance_;
};

}  // namespace game
