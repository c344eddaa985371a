#pragma once
// Controller of the first scene ("SceneDownload"). Least form until the start-up subsystem is built:
// it brings up the persistent data and configuration managers and refuses to go on when a start-up
// table is missing or unreadable, showing the table's name instead of running half-configured.
// Scene component; no clock.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Scene;
class Text;
}

namespace game {

class DataController final : public engine::Component {
public:
    static constexpr const char* SCENE_DOWNLOAD = "SceneDownload";

    const char* TypeName() const override { return "DataController"; }

    // Empty while start-up is healthy; else what stopped it (shown on screen and logged).
    const std::string& StartupError() const { return startupError_; }

    // Builds the scene: this controller and its status label on a canvas.
    static void BuildScene(engine::Scene& scene);

protected:
    void Start() override;

private:
    std::string startupError_;
    engine::Handle<engine::Text> status_;
};

}  // namespace game
