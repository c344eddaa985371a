#pragma once
// Builds the hospital object a level is played in (the one carrying the level driver) from the
// current hospital's template, scaled for the screen's shape, and counts the whole seconds of real
// time a level has been played. A component of the hospital scene's gameplay side, reachable as
// Instance() while it lives; the counter is a real-time repeater that ends with it. Its object also
// carries the lives clock of the scene (HeartClock). Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"

namespace game {

class ManagerHospital final : public engine::ComponentOf<ManagerHospital> {
public:
    const char* TypeName() const override { return "ManagerHospital"; }
    static ManagerHospital* Instance() { return instance_.Get(); }

    static constexpr const char* kHospitalPath = "Prefabs/Hospital/Hospital";

    static inline int timePlayLevel = 0;

    // The scene's art for the actors (templates by resource path, sprites by name).
    std::vector<std::string> _cusInit;
    std::vector<std::string> doctorTemplates;
    std::string nurseTemplate = "Prefabs/Hospital/Nurse";
    // The bubbles' art (tools/art draws it): backgrounds for 1, 2 and 3 orders (entry 0 unused), the
    // coin-label icons by mood band, the device-busy suggestion.
    std::vector<std::string> _SprBubble{"Sprites/Bubbles/bubble_1", "Sprites/Bubbles/bubble_1",
                                        "Sprites/Bubbles/bubble_2", "Sprites/Bubbles/bubble_3"};
    std::vector<std::string> _SpritesIcon{"Sprites/Bubbles/coin_red", "Sprites/Bubbles/coin_yellow",
                                          "Sprites/Bubbles/coin_blue", "Sprites/Bubbles/smile_blue"};
    std::vector<std::string> _SprSuggest{"Sprites/Bubbles/suggest"};

    // The built hospital, or null when its template is missing (logged).
    engine::GameObject* InsHos();
    void CountTimePlayLevel();
    void StopCountTimePlay();
    static engine::Vec3 GetHospitalScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::RoutineId counter_;
    static inline SceneInstance<ManagerHospital> instance_;
};

}  // namespace game
