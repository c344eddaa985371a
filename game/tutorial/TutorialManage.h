#pragma once
// Runs the tutorials of the map ("TutorialsMap") and of the current hospital's levels ("Tutorials" +
// hospital id): picks the first record of the current level and show type that is not done, then plays
// its steps one by one (prologue, wait for the game, delay, show with bubble, overlay and answer) until
// the last one is answered, the tutorial is stopped or skipped. One per scene that can show tutorials
// (the map scene, shared with its levels); the latest created is Instance(). Its routines run on game
// time and end with it, so a scene change ends a running tutorial silently. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneInstance.h"
#include "game/tutorial/DataTutorialGamePlay.h"

namespace game {

class TutorialTarget;
class TutorialConversation;

class TutorialManage final : public engine::ComponentOf<TutorialManage> {
public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/TutorialManage";
    static constexpr const char* kSkipMiniLevel1 = "SkipMiniLevel1";
    static constexpr const char* kTutorialsMap11 = "TutorialsMap11";
    static constexpr const char* kTutorialsMap12 = "TutorialsMap12";
    static constexpr const char* kRewardBoxTitle = "TutorialGamePlay/Tut_MapNew_Level2DC_3";
    static constexpr float kPatienceSeconds = 7;

    const char* TypeName() const override { return "TutorialManage"; }
    static TutorialManage* Instance() { return instance_.Get(); }

    static inline std::vector<ItemStepTutorial> ListTutorial;
    static inline std::vector<DataTutorialGamePlay> TutorialGamePlay;
    static inline std::vector<DataTutorialMap> TutorialMap;
    // A step has started since the last finish (the weather machine waits meanwhile).
    static inline bool HaveTutorials = false;

    engine::Handle<TutorialTarget> tutorialTarget;
    engine::Handle<TutorialConversation> tutorialConversation;
    // Full-screen blocking cover; a tap on it runs OnClick.
    engine::Handle<engine::GameObject> objBlock;
    engine::Handle<engine::Button> btnSkip;
    // The tutorial holds the game: no regular patients, no patience, no level end, no hints.
    bool isTutorial = false;
    bool isOrder = false;
    bool isMoveNurse = false;
    // A tutorial runs (the back key does nothing).
    bool hasTutorial = false;
    int idStep = 0;
    engine::Handle<engine::Canvas> objCanvas;
    std::string KeySaveTut;
    std::function<void()> action;
    // The running step allows the automatic hint hand.
    bool isCanShowAutoHand = false;
    int _typeShow = 1;
    std::function<void()> FinishAction;
    bool isTutorialsMap = false;

    // Every request, in order (what a screen asked for; read by tests and the QA panel).
    struct StepRequest {
        bool isMap;
        int typeShow;
    };
    std::vector<StepRequest> requests;

    static bool HasTutorial(const std::string& key);
    static void SetTutorial(const std::string& key, int state);
    // The first not-done record of exactly the current level (isMap: the map list, else the level list).
    void InitStepTutorial(bool isMap, int typeShow, std::function<void()> FinshCallBack = nullptr);
    // The same at or below the current level.
    void InitStepTutorialMap(bool isMap, int typeShow, std::function<void()> FinshCallBack = nullptr);

    // The step being played, or null when the index is out of range.
    const ItemStepTutorial* CurrentStep() const;
    // The step is shown and waits for its answer (the autoplayer and tests read it).
    bool IsStepShown() const { return stepShown_; }

    void LoadStep();
    void SetConversation();
    void SetAction();
    void SetTarget();
    void OnClick();
    // Drops the selection when it lies under root (the tutorial's own tap receivers).
    static void ReleaseSelection(const engine::GameObject* root);
    void NextStep();
    void OnFinish();
    void StopOnTutorials();
    void SkipTutorial();
    void InitRewardBox();
    // The callback a tap runs for the current step's idAction, made now (the id is read once).
    std::function<void()> GetAction();

    // Starts the step routine for idStep.
    void StartStep();
    // Ends a run whose step needs an object that is gone: logged, then stopped as a stop does, so the
    // player is never left under the cover.
    void Abandon(const std::string& what);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Selection {
        const std::string* key = nullptr;
        const std::vector<ItemStepTutorial>* steps = nullptr;
    };
    template <class Record>
    Selection Select(const std::vector<Record>& list, int typeShow, bool atOrBelow, bool mapRules);
    void Begin(Selection found, bool isMap, int typeShow, std::function<void()> callBack, bool exact);
    void HideAll();
    void ShowBlock(bool shown);
    void ShowSkip(bool shown);
    void Track(int stepIndex);

    engine::Routine WaitShowStepTutorials();
    engine::Routine WaitFor(const ItemStepTutorial& step, bool& finished);
    engine::Routine DelayAutoNextStep();
    void ApplyLayer(const ItemStepTutorial& step);
    void NurseHold(const ItemStepTutorial& step);
    void ScriptedPatients(const ItemStepTutorial& step);
    void TweakFirstPatient(const ItemStepTutorial& step);
    void AdvanceFromRoutine();

    bool stepShown_ = false;
    // Moves on every started step routine and every stop, so a routine can tell it was replaced.
    int run_ = 0;
    static inline SceneInstance<TutorialManage> instance_;
};

}  // namespace game
