#pragma once
// The win screen of a care scene played from the care-scene list: grants the card's coins and gems
// once (in the minigame state only), marks the scene won, plays its intro on real time (banner,
// fireworks, the nurse's win, the reward cells), shows a hint hand when left alone, and on Continue
// flies the rewards to the top bar and leaves through the minigame host. The first copy is
// Instance(); a second destroys itself.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WinMiniGameController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WinMiniGameController"; }
    static WinMiniGameController* Instance() { return instance_.Get(); }
    // The languages with a picture header, in the order of lstText.
    static constexpr const char* kPictureLanguages[] = {"English", "Japanese", "Korean", "German", "Chinese"};

    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    using Particles = std::vector<engine::Handle<engine::ParticleSystem>>;
    engine::Handle<engine::Button> btnContinue, btnClaim;
    engine::Handle<engine::Text> txtLevel, txtCoin, txtGem;
    Objects Items;  // 0 the coin cell, 2 the gem cell
    Particles EffectItems;
    engine::Handle<engine::GameObject> imgCoin, imggem;
    engine::Handle<engine::ClipAnimation> animStarCongratulation;
    engine::Handle<engine::CanvasGroup> objCanvas;
    engine::Handle<engine::GameObject> canon;
    Objects GroupobjHide, GroupAnimActive;
    engine::Handle<engine::Image> imgHeader, imgTextCongrat;
    std::vector<engine::Sprite> lstText;
    engine::Handle<engine::GameObject> txtWin;
    engine::Handle<engine::GameObject> objHand;
    engine::Handle<engine::SkeletonGraphic> AnimMC;
    Particles EffectStar, EffectCanonPaper;
    int _AddCoin = 0, _AddGem = 0;
    float timeShowHand = 7.5f;

    // Which of lstText a language shows; -1 for the text header.
    static int HeaderIndex(const std::string& language);
    void LoadGameWin();
    void SetKeyWinMiniGame();
    void OnClickBtnContinue();
    void OnClaim() {}
    // The way out: the host's way back to the map, then the screen closes.
    void OnClickBtnClose() override;
    void ShowNextStep();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnShow() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Header();
    engine::GameObject* Cell(size_t index) const;
    engine::Routine DelayAnim();
    engine::Routine DelayEffectPhaoHoa();
    engine::Routine PlayAnim();
    engine::Routine ShowItem();
    engine::Routine ShowCell(size_t index, engine::Text* amount, int value, bool coin);
    engine::Routine ShowEffects();
    engine::Routine WaitQuitGame();
    bool leaving_ = false;
    static inline SceneInstance<WinMiniGameController> instance_;
};

}  // namespace game
