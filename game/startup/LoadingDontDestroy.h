#pragma once
// The start-up loading screen: backdrop, title, tip and the progress bar with its percent text. Made by
// the first scene and kept across scene changes until the first map has been shown; later copies
// remove themselves. The bar is an image filled from the left; its value only ever grows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SingletonPersistent.h"

namespace engine {
class Image;
class Text;
class Outline;
class Shadow;
}  // namespace engine

namespace game {

class LoadingDontDestroy final : public SingletonPersistent<LoadingDontDestroy> {
public:
    static constexpr const char* kBackdrop = "Sprites/Loading/backdrop";
    static constexpr const char* kBarFrame = "Sprites/Loading/bar_frame";
    static constexpr const char* kBarFill = "Sprites/Loading/bar_fill";
    static constexpr const char* kTipPanel = "Sprites/Loading/tip_panel";
    static constexpr const char* kTermLoading = "Loading_process";

    const char* TypeName() const override { return "LoadingDontDestroy"; }

    engine::Handle<engine::Image> _progressBar;
    engine::Handle<engine::Text> _txtPercent;
    engine::Handle<engine::Outline> _outlinePercent;
    engine::Handle<engine::Shadow> _shadowPercent;
    std::string strLoading;

    // Builds the screen on its own canvas above every scene's.
    static LoadingDontDestroy* Create();

    float value() const;
    // Shows `fill` on the bar and `strLoading` + percent + "%" on the text.
    void Show(float fill, int percent);
    void DestroyLoading();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine IEDestroy();
    bool destroying_ = false;
};

}  // namespace game
