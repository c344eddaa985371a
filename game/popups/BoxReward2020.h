#pragma once
// The animated reward box of the hospital map (the key box and the hospital star reward): the box
// opens, the rewards pop out as small icons, and a tap flies coins and gems to the top bar and the rest
// into a booster box before the box closes itself. Built straight under the UI canvas (not pooled or
// listed by the opener); it destroys itself. The rewards are granted in SetData; the flights only show
// them. Game time; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopupBase.h"
#include "game/popups/effects/ItemReward.h"

namespace game {

class BoxReward2020 : public PopupBase {
public:
    const char* TypeName() const override { return "BoxReward2020"; }
    // The first box created while none is present; reads absent once that box is gone.
    static BoxReward2020* Instance() { return instance_.Get(); }

    engine::Handle<engine::SkeletonGraphic> animBoxReward;
    engine::Handle<engine::Button> btnTaptocontinue;
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Image> imgReward;
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffect;
    std::vector<engine::Handle<engine::ParticleSystem>> LstPaper;
    engine::Handle<engine::ParticleSystem> EffectSpawItem;
    engine::Handle<ItemReward> item;  // template of one reward icon
    engine::Handle<engine::GameObject> Parent;
    engine::Handle<engine::GameObject> icon;
    std::vector<engine::Handle<ItemReward>> Clones;
    engine::Handle<engine::Text> txtContent;
    std::vector<engine::Handle<engine::Image>> imgStar;
    std::vector<engine::Sprite> sprStar;
    engine::Handle<engine::GameObject> boxBoost;
    std::vector<engine::Sprite> lstRewardSpr;
    std::vector<int> lstIDReward, lstReward;
    bool isRewardNomal = false;
    bool isShowBoxBoost = false;
    std::function<void()> hideCallback;
    std::string nameAni = "ViewPort";
    bool isClaim = false;
    std::vector<engine::Handle<engine::GameObject>> lstObjetBoost;

    void Show() override;
    // Fills the box and grants its rewards; called once, right after the box is created and enabled.
    void SetData(int Rank, const std::vector<int>& lstIdReward, const std::vector<int>& lstReward,
                 bool isNewStar, std::function<void()> callBack);
    virtual void CheckShowImgReward(bool isNewStar, int rank);
    virtual void CreateOneItems(REWARD_TYPE type, int value);
    virtual void ClickBox();
    void OnClaim();

    // Steps the box's clip animations may call as timed events.
    void RunEffectBox();
    void RunEffectSpawItem();
    void FireCannonPaper();
    void DoClose();
    void DelayShowIcon();

    virtual engine::Routine PlayAnimBox();
    engine::Routine IEHideFake(float time, engine::GameObject* item);
    engine::Routine scaleTextReward(float time);
    engine::Routine IEDelauSpaw(float timeDelay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    engine::Routine ItemStep();
    engine::Routine Settle(engine::Handle<ItemReward> clone);
    engine::Routine ButtonRoutine();
    engine::Routine Closing();
    void StartClosing();
    void SetStars(int earned);
    engine::Vec3 IconPosition(std::size_t i) const;

    bool latchOpen_ = false;
    static inline SceneInstance<BoxReward2020> instance_;
};

}  // namespace game
