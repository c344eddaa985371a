#pragma once
// Controller of the menu scene ("SceneMainMenu"), the second stage of start-up: it offers an app
// update when the version file asks for one, otherwise starts one service per frame and then asks the
// scene router for the current hospital's map, moving the start-up bar while that loads. A scene
// component; the start sequence is a routine of it, paced by frames.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"
#include "game/services/NotificationListener.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class UIUpdateVersion;

class MenuController final : public engine::Component {
public:
    static constexpr const char* kCurrentDayActive = "CurrentDayActive";
    static constexpr const char* kUpdatePopup = "Moulds/UI/Map/UIUpdateApp";

    const char* TypeName() const override { return "MenuController"; }

    static MenuController* Instance() { return instance_.Get(); }
    static void BuildScene(engine::Scene& scene);

    engine::Handle<engine::GameObject> parent;
    engine::Handle<UIUpdateVersion> ObjUpdate;
    bool isPauseChangeOutline = false;

    void StartGame();
    // The staged loading, after the privacy consent on an install that has not agreed yet.
    void StartGameAfterPrivacy();
    void UpdateProgress(float percent);
    void Initialize();
    static void CheckNextDay();
    // The bar's forward-only move, also used while no menu scene exists; `outlineSwitched` records the
    // percent text's change of colours at half way.
    static void MoveBar(float percent, bool* outlineSwitched = nullptr);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine LoadGame();
    static void DecideTypeUser();
    std::unique_ptr<INotificationListener> notificationListener_;
    static inline SceneInstance<MenuController> instance_;
};

}  // namespace game
