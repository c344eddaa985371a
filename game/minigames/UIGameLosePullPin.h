#pragma once
// The pull-pin lose popup: retry the level for free, or leave to the map. Opened by the host one
// second after a loss; Instance() from its enabling to its destruction.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIGameLosePullPin final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIGameLosePullPin"; }
    static UIGameLosePullPin* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnRetry, btnSkip;
    engine::Handle<engine::Image> imgHeader;
    std::vector<std::string> lstText;
    engine::Handle<engine::Text> txtHeader;

    void ClickRetry();
    void ClickSkip();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    // The title: a picture for the five languages that have one, the text title for the others.
    static void LoadImgHeader(engine::Image* picture, const std::vector<std::string>& pictures,
                              engine::Text* text);

protected:
    void OnEnable() override;
    void Start() override;

private:
    static inline SceneInstance<UIGameLosePullPin> instance_;
};

}  // namespace game
