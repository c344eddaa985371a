#pragma once
// The wardrobe's collection popup: five ranks of three steps as a horizontal strip of rows, the row in
// focus enlarged with its progress, stars, reward preview and claim button. One live instance, opened
// from the wardrobe's rank button and owned by the popup opener; the fashion store moves the strip when
// a claim starts a new rank. Main thread only.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ItemFashionQuest final : public engine::ComponentOf<ItemFashionQuest> {
public:
    const char* TypeName() const override { return "ItemFashionQuest"; }
    static constexpr int kLastClaimedStep = 11;  // steps 12 to 15 are never offered

    std::vector<int> id;                // its three step numbers
    int idRank = 0;                     // its first step
    std::vector<engine::Color> colors;  // 0 unfocused, 1 focused
    engine::Handle<engine::Image> objBg;
    engine::Handle<engine::GameObject> objProgress, objReward;
    std::vector<engine::Handle<engine::Image>> GrStart, GrStart2;
    engine::Handle<engine::Button> btnClaim, btnShowReward;
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::ProgressBar> progressBar;
    int piece = 0;
    bool ischeckOn = false;
    std::vector<GameRewardItem> Dataewards;

    void SetData(int Id);
    void LoadScrollON();
    void LoadScrollOFF();
    void DataRewardFashion();
    void LoadStart();
    void LoadShow();
    void OnClickShowReward();
    void OnClickBtnAddReward();
    // Whether this row holds the current step (the only row that claims).
    bool HoldsCurrentStep() const;
    // The stars of this row for the current step: (f, 0, 0), (1, f, 0) or (1, 1, f).
    bool Stars(float out[3]) const;

protected:
    void OnDestroy() override;

private:
    void Marks();
};

class FashionQuest final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "FashionQuest"; }
    FashionQuest() = default;
    static constexpr int kRanks = 5;

    // The open quest screen, or null.
    static FashionQuest* Instance() { return instance_; }
    static void SetInstance(FashionQuest* quest) { instance_ = quest; }

    engine::Handle<engine::GameObject> itemFashionQuest;
    engine::Handle<engine::RectTransform> Content;
    std::vector<engine::Handle<ItemFashionQuest>> lstItemFashionQuest;
    engine::Handle<engine::Button> btninfo;
    engine::Handle<engine::ScrollRect> scroll;
    float ItemMax[kRanks] = {}, ItemMin[kRanks] = {};

    void LoadFashionQuest();
    // Centres the strip on the row before `index` (the rank shown after a claim), in 0.5 s.
    void SetPos(int index);
    int Pos() const { return pos_; }
    void ShowInfor();
    void UpdateTabUIOnScrolling();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline FashionQuest* instance_ = nullptr;
    int pos_ = -1;
    engine::Tween tween_;
};

}  // namespace game
