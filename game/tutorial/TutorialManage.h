#pragma once
// The tutorial lists the loaders fill: the map list (once, from "TutorialsMap") and the current
// hospital's level list (at every level choice, from "Tutorials" + hospital id). Least form: the two
// static lists, the running-tutorial flag the back key and the pause test read, the done test, and a
// step start that has no steps to run yet. A component on the tutorial's object in a scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneInstance.h"
#include "game/tutorial/DataTutorialGamePlay.h"

namespace game {

class TutorialManage final : public engine::ComponentOf<TutorialManage> {
public:
    const char* TypeName() const override { return "TutorialManage"; }
    static TutorialManage* Instance() { return instance_.Get(); }

    static inline std::vector<DataTutorialGamePlay> TutorialGamePlay;
    static inline std::vector<DataTutorialMap> TutorialMap;

    // A tutorial runs (the back key does nothing).
    bool hasTutorial = false;
    // A scripted level step runs: patients are neither spawned nor lose patience meanwhile.
    bool isTutorial = false;
    // The running step allows the automatic hint hand.
    bool isCanShowAutoHand = false;
    // Some tutorial is running (the weather delay waits meanwhile).
    static inline bool HaveTutorials = false;

    // The tutorial store holds a non-zero flag for the key (that tutorial is done).
    static bool HasTutorial(const std::string& key);
    // Least form: no step runs, so the finish callback runs at once. The request is recorded.
    void InitStepTutorial(bool isMap, int typeShow, std::function<void()> finishCallBack = nullptr);
    struct StepRequest {
        bool isMap;
        int typeShow;
    };
    // The same for the map-side sequences (the level's rescue explanations among them).
    void InitStepTutorialMap(bool isMap, int typeShow, std::function<void()> finishCallBack = nullptr);
    // Ends any running tutorial.
    void StopOnTutorials() { hasTutorial = false; }
    std::vector<StepRequest> requests;
    // The tutorial's blocking overlay while it shows.
    engine::Handle<engine::GameObject> objBlock;

protected:
    void Awake() override {
        instance_.Claim(this);
    }

private:
    static inline SceneInstance<TutorialManage> instance_;
};

}  // namespace game
