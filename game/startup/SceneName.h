#pragma once
// Names of the game's scenes; a hospital's map scene is SCENE_MAP followed by its id 1..7.
namespace game {

struct SceneName {
    static constexpr const char* SCENE_DOWNLOAD = "SceneDownload";
    static constexpr const char* SCENE_MAP = "MapHos";
    static constexpr const char* SCENE_GAMEPLAY = "SceneGameplay";
    static constexpr const char* SCENE_MAINMENU = "SceneMainMenu";
    static constexpr const char* SCENE_MiniGameRun = "MiniGameRun";
    static constexpr const char* SCENE_MiniGame = "MiniGame";
};

}  // namespace game
