#pragma once
// Least form of a hospital's map screen ("MapHos" + hospital id): it shows the current level and a
// Play button that loads the level's tables, builds the hospital and starts the level through the
// level driver; nothing else of the map is there. One per map scene; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class MapLevelView final : public engine::ComponentOf<MapLevelView> {
public:
    const char* TypeName() const override { return "MapLevelView"; }
    static MapLevelView* Instance() { return instance_.Get(); }

    static constexpr const char* kScenePrefix = "MapHos";
    static constexpr const char* kNoLives = "No lives left";

    engine::Handle<engine::GameObject> mapRoot;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txtNotice;
    engine::Handle<engine::Button> btnPlay;

    static std::string SceneName(int hospital) { return kScenePrefix + std::to_string(hospital); }
    static void BuildScene(engine::Scene& scene);

    // The first level of a hospital of the current world map (1 when the table has no such row).
    static int FirstLevel(int hospital);
    // Shows the current level and the map again.
    void ShowMap();
    // What the Play button does; false (with a notice) when no level can start.
    bool OnClickPlay();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Puts the player at the current hospital's first level when its levels lie ahead, and loads the
    // hospital's bundle when it needs one.
    static void ArriveAtHospital();
    static engine::Routine StartLevel();
    static inline engine::Handle<MapLevelView> instance_;
};

}  // namespace game
