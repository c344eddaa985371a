#pragma once
// Least form of a hospital's map scene ("MapHos" + hospital id) until the map scene controller is
// built: it builds the scene (camera, hospital manager, the map root, the popup
// opener when none lives) and does what the root switch is relied on for: when the game state turns
// to level play it hides the map HUD and builds the hospital (or reloads its driver); when it turns to
// the map it shows the map root and the HUD (made from its template the first time), which re-tests
// its buttons, and the finished level's hospital goes. It also puts a player shown a hospital before
// reaching its levels at that hospital's first level. One per map scene; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/Enums.h"

namespace game {

class MapSceneLeast final : public engine::ComponentOf<MapSceneLeast> {
public:
    const char* TypeName() const override { return "MapSceneLeast"; }
    static MapSceneLeast* Instance() { return instance_.Get(); }

    static constexpr const char* kScenePrefix = "MapHos";
    static std::string SceneName(int hospital) { return kScenePrefix + std::to_string(hospital); }
    static void BuildScene(engine::Scene& scene);
    // The first level of a hospital of the current world map (1 when the table has no such row).
    static int FirstLevel(int hospital);

    engine::Handle<engine::GameObject> mapRoot;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ArriveAtHospital();
    void ShowMap();
    void ShowGameplay();

    StateGame shown_ = StateGame::None;
    static inline engine::Handle<MapSceneLeast> instance_;
};

}  // namespace game
