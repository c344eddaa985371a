#include "app/AutoPlay.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/level/GameController.h"
#include "game/map/MapLevelView.h"
#include "tests/support/AutoPlayer.h"

namespace app {
namespace {

// Lives across scenes; waits a moment on the map as a player would, then plays.
class AutoPlayDriver final : public engine::ComponentOf<AutoPlayDriver> {
public:
    const char* TypeName() const override { return "AutoPlayDriver"; }

protected:
    void Update() override {
        if (game::GameController::Instance()) {
            player_.Step();
            return;
        }
        game::MapLevelView* map = game::MapLevelView::Instance();
        if (!map || !map->btnPlay || !map->gameObject()->activeInHierarchy()) {
            onMap_ = 0;
            return;
        }
        onMap_ += engine::Time::unscaledDeltaTime();
        if (onMap_ >= 0.5f) {
            onMap_ = 0;
            map->btnPlay->Press();
        }
    }

private:
    testsupport::AutoPlayer player_;
    float onMap_ = 0;
};

}  // namespace

void InstallAutoPlay() {
    auto* object = engine::GameObject::Create("AutoPlay");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<AutoPlayDriver>();
}

}  // namespace app
