#pragma once
// The base of the game's popups: sorting on the "Popup" layer at the opener's growing order, the fade
// of the backdrop (the outside-click button's image), buttons held disabled for the first half second
// of the show, close and outside-click handling, the hand-over to the opener when hiding (pooled
// popups are only deactivated), the popup-shown report, and shared display steps: the borrowed main
// character, skeleton animations and the level caption. A component on a popup template's root,
// owned with its object by the opener (UIController). The show delay and the fade run on game time.
//
// Order when a popup opens from its template: creation and enable steps (InitButtonEvents, UpdateUI,
// the report) run at instantiation, then Init, OnShow, the opener's loaded callback. A pooled popup
// opening again: Init, OnShow (which reactivates it, so the enable step runs after Init), the loaded
// callback. Closing: OnHide(close) -> opener deactivates or releases (disable step) -> navigation
// event -> hide callback when close -> UpdateTopbar.
#include <any>
#include <functional>
#include <string>

#include "engine/anim/SkeletonHost.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/popups/PopupBase.h"

namespace game {

class PopWindowsBase : public PopupBase {
public:
    static constexpr float kButtonDelay = 0.5f;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr const char* kShowClip = "aniShowPopup";
    static constexpr const char* kPreInitParent = "ParentPreInit";

    int orderInLayer = 0;
    bool isShow = false;
    float m_FadeBlur = 200.f / 255.f;
    bool m_PoolUI = false;
    engine::Tween tween1, tween2, tween3, tween4, tween5;
    engine::Handle<engine::GameObject> objMcFashions;
    engine::Handle<engine::GameObject> pointMove;
    engine::Handle<engine::GameObject> _imageFashions;
    bool isHeartTopbar = false;
    GROUP_POPUP groupPopup = GROUP_POPUP::NORMAL;
    bool isReleased = false;

    // A popup is enabled (parents named ParentPreInit excepted), and the name of the last one enabled.
    static inline bool isShowPopup = false;
    static inline std::string nameObject;
    // The popup object that holds the shared main character; empty when none does.
    static inline std::string popupMCCurrent;

    virtual bool poolUI() const { return m_PoolUI; }
    virtual void poolUI(bool value) { m_PoolUI = value; }
    virtual float fadeBlur() const { return m_FadeBlur; }
    virtual void fadeBlur(float value) { m_FadeBlur = value; }

    virtual void Init(const std::string& popupName, std::any args, std::function<void()> onShowCallBack,
                      std::function<void()> onHideCallBack);
    virtual void OnShow();
    virtual void InitButtonEvents();
    virtual void UpdateUI() {}
    // close: run the hide callback; false hands it on to the next popup of a chain.
    virtual void OnHide(bool close);
    virtual void OnClickBtnClose();
    virtual void OnClickBtnOutside();
    virtual void OnShowAnimation();
    virtual void OnHideAnimation(bool close, bool showNavi);
    virtual void RemoveButtonEvents();
    virtual void UpdateTopbar() {}
    virtual void OnFadeBlurShow();
    virtual bool IsPoolUI() { return poolUI(); }
    virtual void Release();

    void SetEnableButton(bool enable);
    void SetEnableShow();

    // The shared main character (held by the opener), borrowed into objMcFashions and given back.
    void LoadMcFashions(bool isCheckSet, int iDSet, int layer, const std::string& nameAni);
    void LoadCLoseFashions();
    // A copy of the shared model of the popup's own, dressed in the fashion store's random outfit.
    void InitMCFashions(bool isCheckSet, int layer, const std::string& nameAni, engine::GameObject* parent,
                        engine::Vec3 position);

    // Refuse an animation whose bones do not fit the skeleton; runtime errors leave the pose as it was.
    static void PlaySkeletonAnimation(engine::SkeletonHost* skeleton, const std::string& animationName,
                                      bool loop);
    static void PlaySkeletonGraphic(engine::SkeletonHost* skeleton, const std::string& animationName,
                                    bool loop);

    // The caption of the level being played.
    void LoadTextLevel(engine::Text* text);

protected:
    PopWindowsBase() = default;
    void Awake() override;
    void OnEnable() override;
    void Start() override {}
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool CanPlay(engine::SkeletonHost* skeleton, const std::string& animationName);
};

}  // namespace game
