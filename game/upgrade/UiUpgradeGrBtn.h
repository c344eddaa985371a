#pragma once
// A bar of four tab buttons over a scroll view: the pressed tab takes its selected shape and colour,
// the others their idle ones, and the last tab also glides the view to its object. The last one
// enabled is Instance(). A scene component; the glide runs on real time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"

namespace game {

class UiUpgradeGrBtn final : public engine::ComponentOf<UiUpgradeGrBtn> {
public:
    const char* TypeName() const override { return "UiUpgradeGrBtn"; }
    static UiUpgradeGrBtn* Instance() { return instance_.Get(); }

    // 0, 1, 2: selected first, middle, last; 3, 4, 5: idle first, middle, last.
    std::vector<std::string> _Sprimg;
    std::vector<engine::Handle<engine::Button>> _Btn;
    std::vector<engine::Handle<engine::Text>> txtNameTab;
    float duration = 1;
    bool isHss = false;
    std::string colorSelect = "0F5CC6";
    std::string colorDeselect = "0E4CA2";
    std::vector<engine::Handle<engine::RectTransform>> lstObj;
    engine::Handle<engine::ScrollRect> scrollRect;

    void Scroll(int Page);
    void ShowGrBtn(int Page);

protected:
    void OnEnable() override { instance_.Take(this); }

private:
    engine::Routine GlideTo(engine::RectTransform* target);
    void SetSprite(int button, int sprite);
    static inline SceneInstance<UiUpgradeGrBtn> instance_;
};

}  // namespace game
