#pragma once
// The hospital's decoration progress ("Moulds/UI/Map/ProgressDeco"): the stars earned out of the
// hospital's star total as a counted-up percentage and a bar, shown for a moment before it destroys
// itself. Placed straight on the UI canvas; its count and bar run on real time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class DataHospital;

class ProgressDecoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "ProgressDecoController"; }
    static ProgressDecoController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Image> imgicon, imgProgress, imgBlur;
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::ProgressBar> progressBar;
    std::vector<engine::Sprite> lstIconRes;
    DataHospital* _dataHosp = nullptr;
    float percent = 0;
    int index = 0;

    // The share of stars earned: 0 for a hospital whose star total is 0.
    static float Percent(int stars, int total);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IEShow();
    void PlayClip(const char* name);

    static inline SceneInstance<ProgressDecoController> instance_;
};

}  // namespace game
