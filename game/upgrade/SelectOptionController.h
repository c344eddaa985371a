#pragma once
// The decoration choice popup ("Moulds/UI/Map/UISelectDecor"): the offered decoration's icon, name and
// card cost; its unlock button zooms onto the decoration, pays the cards, finishes it, adds a star and
// plays the unlock before handing back to the arrival chain. Single: a second copy destroys itself.
// Opened by the decoration layer through the popup opener; its sequence runs on game time.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class SelectOptionController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SelectOptionController"; }
    static SelectOptionController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Image> imgBlack;
    int IDItem = 0;
    int numCard = 0;
    int _options = 0;
    engine::Handle<engine::Button> btnChange, btnBack;
    engine::Handle<engine::GameObject> objEffect, objButton, objMCDeco;
    bool isChangeDecor = false;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtStar, txtName;
    engine::Handle<engine::GameObject> _selectOneOptions;
    std::function<void()> nextstep;

    void LoadShowItem();
    void ChangeDecor();
    void ChangeDecorOption();
    void OnClickBackUnlock();
    // A world point seen by `camera` as a point of `canvas`'s rectangle.
    static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                              const engine::Camera& camera, engine::Vec3 position);

    void OnShow() override;
    void OnHide(bool close) override;
    void OnClickBtnOutside() override {}
    void OnShowAnimation() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Closing();
    void Celebrate(engine::GameObject* item);
    void Close();

    static inline SceneInstance<SelectOptionController> instance_;
};

}  // namespace game
