#pragma once
// The top bar's information popup: one panel each for keys, cards and hospital stars, opened on the
// panel of the counter that was tapped. One instance at a time (a second copy destroys itself).
// Owned by the popup opener; main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UiInforKeyCardStar final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UiInforKeyCardStar"; }
    static UiInforKeyCardStar* Instance() { return instance_.Get(); }

    static constexpr int kKeys = 1, kCards = 2, kStars = 3;

    // Panels by kind; entry 0 is unused.
    std::vector<engine::Handle<engine::GameObject>> objtypeInfo;
    engine::Handle<engine::Button> btnHide;

    // Shows the panel of that kind; panels are only ever shown here.
    void SetObjtypeInfo(int index);
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<UiInforKeyCardStar> instance_;
};

}  // namespace game
