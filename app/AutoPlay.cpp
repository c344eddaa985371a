#include "app/AutoPlay.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/autoplay/PullPinPlayer.h"

namespace app {
namespace {

// Lives across scenes and goes round the loop by taps: map, level popup, goal popup, level, end popup;
// in a pull-pin level it plays the pins.
class AutoPlayDriver final : public engine::ComponentOf<AutoPlayDriver> {
public:
    const char* TypeName() const override { return "AutoPlayDriver"; }

protected:
    void Update() override {
        if (testsupport::PullPinPlayer::Playing())
            pullPin_.Step();
        else
            player_.Step();
    }

private:
    testsupport::LoopPlayer player_;
    testsupport::PullPinPlayer pullPin_;
};

}  // namespace

void InstallAutoPlay() {
    auto* object = engine::GameObject::Create("AutoPlay");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<AutoPlayDriver>();
}

}  // namespace app
