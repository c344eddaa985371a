#pragma once
// One hospital card of the picker: its state (coming soon, locked, playable, complete, needs its
// bundle), the levels done, the download button with its progress, and its taps (enter the hospital
// or its endless play, download, a locked card's bubble). Built from the picker's card template and
// owned by the picker's list. Main thread only.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/map/TableHospitals.h"

namespace game {

class MapNaviItemController final : public engine::ComponentOf<MapNaviItemController> {
public:
    const char* TypeName() const override { return "MapNaviItemController"; }

    static constexpr const char* kIcons = "HospitalIcon/";
    static constexpr const char* kLockClip = "LockNaviMap";
    static constexpr const char* kNewHosClip = "LoopZoom";

    HospitalItemData data;
    int Id_itemHos = 0;
    bool isUnlocked = false;
    // The card's last text bubble has gone (a tap while it shows only resets this).
    bool ishowBB = false;

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Image> imgHeader, imgHos, imgBlur, imgFlag, imgLevel, imgDownload, imgDownloadBg,
        imgPath;
    engine::Handle<engine::Text> txtName, txtPlayName, txtPercent, txtLevel, txtEndless, txtCard;
    engine::Handle<engine::GameObject> objLock, objProgress, objEffect;
    engine::Handle<engine::Button> btnSelect, btnDownload, btnLock, btnEndless, btnPlay, btnComingSoon,
        btnLockPicture;
    engine::Handle<engine::ClipAnimation> animLock, animRoot;

    void SetUI(const HospitalItemData& row);
    void OnClickBtnSelect();
    void OnClickDownload();
    void PlayEndLessLevel();
    static bool CheckHaveFile(int id) { return TableHospitals::CheckHaveFile(id); }
    void SetPosRoot(int id);
    void SetScale(float scale);

    // The downloader's answers, for the card of that id in the open picker.
    static void ReloadUI(int id);
    static void DownloadError(int id);

    // What the card shows, for the picker's tests.
    enum class CardState { ComingSoon, Locked, Unlocked, Complete, NeedsDownload };
    CardState state = CardState::Locked;
    // A bubble of this card is on screen.
    bool bubbleShowing = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsCurrentHospital() const;
    bool IsComplete() const;
    void BindButtons();
    void ShowLockBubble();
    void SetUIComingSoon(const char* term);
    void SetUIDownload();
};

}  // namespace game
