#pragma once
// The hospital picker: one card per hospital of the current world map in a horizontal scroll list,
// the scroll to a newly unlocked hospital or to the tutorial's card, the help button and the lock
// over the whole picker while a download starts. A popup opened by the popup opener from
// "UIMapNavigation"; one at a time (a second copy destroys itself). Main thread only; its scroll runs
// on real time.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SceneInstance.h"
#include "game/map/TableHospitals.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class MapNaviItemController;

class MapNavigationController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "MapNavigationController"; }
    static MapNavigationController* Instance() { return instance_.Get(); }

    // The tutorial's scroll: the levels it happens at and the hospital (list position) it shows.
    static constexpr int kTutorialLevels[] = {101, 161, 221, 281, 341};

    std::vector<HospitalItemData> data;
    std::vector<engine::Handle<MapNaviItemController>> lstHos;
    int IDNewHos = 0;
    engine::Handle<engine::GameObject> objLock;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> parentItem;
    engine::Handle<engine::Button> btnHelp;

    void SetAnimNewHos(int id) { IDNewHos = id; }
    // The picker closes without running its hide callback (a hospital is being entered).
    void DeleteNextStep() { onHideCallBack = nullptr; }
    void OnClickBtnClose() override;
    void TutOnClickBtnClose() { OnClickBtnClose(); }
    void UpdateTopbar() override;
    void OnClickHelp();
    // Scrolls the list (at once, or sliding over `seconds` of real time) so the card at list position
    // `index` stands as near the middle as the list's ends allow; `ByCards` moves that many cards from
    // the one in the middle.
    void CentreOnCard(int index, float seconds = 0);
    void ScrollByCards(int cards);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CreateCards();
    void ScrollForTutorial();
    bool PlaceNewHospital();
    int CardInMiddle() const;
    float CardCentre(int index) const;

    engine::ConnectionId reloadConnection_ = 0;
    static inline SceneInstance<MapNavigationController> instance_;
};

}  // namespace game
