#pragma once
// The wardrobe popup: four tabs of item cells built once each, the purchase view with the score token
// that flies to the rank button, the rank button's stars and claim notice, and a second camera placed
// by the screen's ratio. One live instance; owned by the popup opener. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"
#include "game/profile/fashion/ItemFashion.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// The token that flies from the purchase view to the rank button.
class FashionScore final : public engine::ComponentOf<FashionScore> {
public:
    const char* TypeName() const override { return "FashionScore"; }
    void MoveTopbar(float timeMove);
};

// The collection's information popup: its header picture in the five languages that have one, else its
// title text. The progress widgets are left as the art has them.
class InforFashion final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "InforFashion"; }
    static InforFashion* Instance();
    engine::Handle<engine::Text> txtHeader, txtProgress;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;  // 0 English, 1 Japanese, 2 Korean, 3 Chinese, 4 Thai
    void LoadImgHeader();
    void UpdateUILevel() {}

protected:
    void Awake() override;
};

class FashionController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "FashionController"; }
    static constexpr const char* kScoreTemplate = "Moulds/UI/Map/FashionScore";
    static constexpr float kTokenDelay = 0.5f;

    static FashionController* Instance();

    engine::Handle<engine::Button> btnHair, btnBody, btnShoer, btnAccessory, btnFashionQuest;
    engine::Handle<engine::GameObject> objHair, objBody, objShoer, objAccessory;
    engine::Handle<engine::ScrollRect> scroll;
    std::vector<engine::Sprite> spButtonV, spButtonH;  // 0 not selected, 1 selected
    engine::Handle<engine::GameObject> itemClone;
    std::vector<engine::Handle<ItemFashion>> lstItemHead, lstItemBody, lstItemShoer, lstItemAccessory;
    engine::Handle<engine::GameObject> objBuyDone;
    engine::Handle<engine::Image> imgItem;
    engine::Handle<engine::Text> txtNameItem;
    engine::Handle<engine::GameObject> objFly;  // the token in flight
    engine::Handle<engine::Image> imgFasQuest;
    std::vector<engine::Sprite> _sprRank;
    std::vector<engine::Handle<engine::Image>> GrStart;
    std::vector<engine::Sprite> _SprStart;
    engine::Handle<engine::GameObject> noti, effect, _camera;
    engine::Handle<engine::SkeletonAnimation> McFashion;
    float scrollPos = 0;
    bool isCheckAni = false;
    float ratioScreen = 0;
    std::vector<GameRewardItem> Rewards;

    void ClickHair();
    void ClickBody();
    void ClickShoer();
    void ClickAccessory();
    void LoadButton(bool isHair, bool isBody, bool isShoer, bool isAccessory, int intHair, int intBody,
                    int intShoer, int intAccessory);
    static void LoadLocation(std::vector<engine::Handle<ItemFashion>>& list, int index);
    void LoadRankButton();
    void ShowItemBuyDone(const engine::Sprite& sprite, const std::string& nameItem);
    void ActiveObj();
    void CloseBuyComplete();
    void OnClickFashionQuest();
    void StartAni();
    // Hides without the hide callback.
    void Close();
    void OnClickBtnClose() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

    // The cells of a slot's tab.
    std::vector<engine::Handle<ItemFashion>>& List(TYPE_FASHION slot);
    // The pose of a put-on item, unless one is playing.
    void PlayPose(const std::string& pose);
    // The select effect at the popup's anchor, or nothing.
    engine::GameObject* SpawnSelectEffect();
    // The second camera's viewport for a screen ratio; false when it is hidden.
    static bool CameraViewport(float ratio, engine::Rect& viewport);
    // The star fill of the current step (0 < f < 0.3 drawn 0.3) and whether a claim is waiting.
    static float StepFraction();
    static bool ClaimWaiting();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenTab(TYPE_FASHION slot);
    engine::Routine ShowTokenLater();
    engine::Routine Pose(std::string pose);

    std::shared_ptr<const engine::Template> scoreTemplate_;
    engine::Tween scrollTween_;
};

}  // namespace game
